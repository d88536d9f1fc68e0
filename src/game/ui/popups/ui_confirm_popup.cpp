/*
 * Puts a question to the player and passes true or false to the callback that SetCallBack stored;
 * both buttons end in Answer, which calls it first and hides the popup afterwards.
 */
#include "game/ui/popups/ui_confirm_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace plumfall {

void UIConfirmPopup::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  yesButton->onClick.Connect(this, &UIConfirmPopup::Yes);
  noButton->onClick.Connect(this, &UIConfirmPopup::No);
}

void UIConfirmPopup::SetCallBack(std::string title, std::string content, std::function<void(bool)> callBack) {
  titleText->text = std::move(title);
  descText->text = std::move(content);
  callBack_ = std::move(callBack);
}

void UIConfirmPopup::Answer(bool yes) {
  TakeAndCall(callBack_, yes);
  Hide();
}

}  // namespace plumfall

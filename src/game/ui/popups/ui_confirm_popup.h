#pragma once
// A question with a yes and a no.

#include <functional>
#include <string>

#include "game/ui/popup_ui.h"

namespace plumfall {

class Button;
class Text;

class UIConfirmPopup : public PopupUI {
 public:
  void Initialize(UIManager& manager) override;
  // The two texts are shown as they are given.
  void SetCallBack(std::string title, std::string content, std::function<void(bool)> callBack);
  void Yes() { Answer(true); }
  void No() { Answer(false); }

  Handle<Button> yesButton;
  Handle<Button> noButton;
  Handle<Text> titleText;
  Handle<Text> descText;

 private:
  void Answer(bool yes);

  std::function<void(bool)> callBack_;
};

}  // namespace plumfall

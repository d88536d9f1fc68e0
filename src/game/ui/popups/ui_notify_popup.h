#pragma once
// A short notice that rises, fades and closes itself. It never stops the pointer.

#include <string>

#include "game/ui/popup_ui.h"

namespace plumfall {

class Text;

class UiNotifyPopup : public PopupUI {
 public:
  void Show(Action closeCallback) override;
  // Without it the notice reads "No Fruits".
  void SetContent(std::string content) const;

  Handle<CanvasGroup> notify;
  Handle<Text> text;
};

}  // namespace plumfall

#pragma once
// Warns that leaving or restarting a level costs a heart, and then does it.

#include <functional>

#include "game/ui/popup_ui.h"

namespace plumfall {

class Button;
class Text;

class UIDecreaseHeart : public PopupUI {
 public:
  void Initialize(UIManager& manager) override;
  void Hide() override;
  // The callback hears the player's answer before anything else happens.
  void Setup(bool isRestart, std::function<void(bool)> callBack);
  // A restart is logged as a retry; on the last heart it returns to the menu. Restarting a card-sort level is free.
  // Once the attempt has been decided, nothing is charged and nothing is retried (see ActOnDecidedPlay).
  void Confirm();
  void Close();

  // Leaving or restarting an attempt whose outcome is decided, from a popup over it: nothing is charged, as a won level
  // keeps its win and a lost one has paid for its loss. A restart only lets the attempt's own end screen come, which
  // offers what follows; a return to the menu goes there with the result kept.
  static void ActOnDecidedPlay(bool isRestart);

  Handle<Button> confirmButton;
  Handle<Button> closeButton;
  Handle<Text> titleText;
  Handle<Text> confirmText;
  Handle<Text> messageText;
  // The broken heart in its well, shown only when a heart is at stake.
  Handle<GameObject> lostHeart;

 private:
  // A card-sort level restarted with a heart to spare costs nothing, and the warning says so.
  [[nodiscard]] bool IsFreeRestart() const;

  bool restart_ = false;
  std::function<void(bool)> callBack_;
};

}  // namespace plumfall

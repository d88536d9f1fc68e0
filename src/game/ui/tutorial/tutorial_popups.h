#pragma once
// The help pages that open with a level or with a new classic game.

#include "game/ui/popup_ui.h"

namespace plumfall {

class Button;

// Explains the new element of the player's current adventure level.
class UIStartTutorial : public PopupUI {
 public:
  [[nodiscard]] static bool HasPage(int level);

  void Initialize(UIManager& manager) override;
  void Show(Action closeCallback) override;
  void Hide() override;

  // Swipes on the first level's page, which any press closes.
  Handle<GameObject> hand;
  // Absent on that page, and for a level without one.
  Handle<Button> closeButton;

 private:
  void OnUpdate() override;
};

class UIClassicTutorial : public PopupUI {
 public:
  void Initialize(UIManager& manager) override;

  Handle<Button> continueButton;
};

}  // namespace plumfall

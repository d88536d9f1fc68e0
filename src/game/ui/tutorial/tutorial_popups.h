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

  // Lays the first level's guide between the jar's inner walls, given in canvas units from the middle.
  void FitSwipe(float left, float right);

  // Swipes along the track on the first level's page, which any press closes.
  Handle<GameObject> hand;
  Handle<GameObject> track;
  Handle<GameObject> message;
  // Absent on that page, and for a level without one.
  Handle<Button> closeButton;

 private:
  void OnUpdate() override;
  void StartSwipe();
};

class UIClassicTutorial : public PopupUI {
 public:
  void Initialize(UIManager& manager) override;

  Handle<Button> continueButton;
};

}  // namespace plumfall

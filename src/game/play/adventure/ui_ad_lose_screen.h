#pragma once
// The end of a level lost for want of moves, whose heart is already paid: the stars of what was reached, the wallet
// with the heart refill countdown, a restart that needs a heart, and, when no heart is left, the way back to the menu.

#include "game/play/screens/end_screen.h"

namespace plumfall {

class Button;
class Starfiller;

class UIADLoseScreen : public EndScreen {
 public:
  void Initialize(UIManager& manager) override;
  void Active() override;
  // Call it right after showing the screen, with the share of the goals reached, from 0 to 1.
  void SetUp(float reached);

  void Restart();
  void Continue() { BackToMenu(); }

  // Back to the menu; shown only when the player holds no heart.
  Handle<Button> continueButton;
  Handle<Button> restartButton;
  Handle<Starfiller> starFiller;
  // How far the stars fill, from 0 to 1.
  float fillAmount = 0;

 private:
  void OnStart() override;
};

}  // namespace plumfall

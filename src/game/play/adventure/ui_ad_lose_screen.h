#pragma once
// An end screen for a lost level, with a restart that needs a heart. The mode itself ends a loss through its offers.

#include "game/play/screens/end_screen.h"

namespace plumfall {

class Button;
class Starfiller;

class UIADLoseScreen : public EndScreen {
 public:
  void Initialize(UIManager& manager) override;
  void Active() override;
  void SetUp() { FadeIn(); }

  void Restart();
  void Continue() { BackToMenu(); }

  // Back to the menu, for a player without a heart.
  Handle<Button> continueButton;
  Handle<Button> restartButton;
  Handle<Starfiller> starFiller;
  // How far the stars fill, from 0 to 1.
  float fillAmount = 0;

 private:
  void OnStart() override;
};

}  // namespace plumfall

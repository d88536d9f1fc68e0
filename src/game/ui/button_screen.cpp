/*
 * Switches a tab button between its normal and its selected look. A click only plays a sound and
 * runs clickAction; the look changes when OnSelectButton or OnDeselectButton is called. The tweens
 * carry this component as their id, so they can be ended together.
 */
#include "game/ui/button_screen.h"

#include "core/audio/audio_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace plumfall {
namespace {

constexpr float kSelectSeconds = 0.3f;
constexpr float kIconLift = 70;

}  // namespace

void ButtonScreen::OnCreate() {
  btn = Object().Require<Button>();
  btn->onClick.Connect(this, &ButtonScreen::Select);
  OnDeselectButton();
}

// Completed, so that a bar that is hidden in mid-animation comes back whole.
void ButtonScreen::OnDisable() { KillTweens(this, KillMode::Complete); }

void ButtonScreen::Select() {
  PlaySound("Button");
  if (clickAction) clickAction();
}

void ButtonScreen::OnSelectButton() {
  // Back to the normal look first, so that selecting twice replays the animation and does not
  // stack tweens.
  OnDeselectButton();
  btnImg->sprite = spBtn[1];
  textObj->SetActive(true);
  TweenScale(*textObj, 1, kSelectSeconds).From(0).SetId(this);
  TweenAnchoredMove(*IconImage, {0, kIconLift}, kSelectSeconds).SetId(this);
}

void ButtonScreen::OnDeselectButton() {
  KillTweens(this);
  textObj->SetActive(false);
  IconImage->SetAnchoredPosition({});
  btnImg->sprite = spBtn[0];
}

}  // namespace plumfall

/*
 * Turns pointer presses into a scale tween with signals, or into flags that other code polls. Both
 * components change their own state first and emit afterwards.
 */
#include "game/ui/widgets/press_buttons.h"

#include "core/audio/audio_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"

namespace plumfall {
namespace {

constexpr float kScaleSeconds = 0.1f;

}  // namespace

void ButtonScaler::OnStart() {
  Button* button = Object().Get<Button>();
  if (!button) return;
  // Switches off the button's own press scaling, which would compete with the tween here. Without
  // a Button the object still scales but makes no click sound.
  button->pressedScale = 1;
  button->onClick.Connect(this, &ButtonScaler::OnClick);
}

// A button that closes its popup is hidden in mid-release, and must not come back small.
void ButtonScaler::OnDisable() { KillTweens(this, KillMode::Complete); }

void ButtonScaler::OnClick() const {
  if (!clickSound) return PlaySound("Click");
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(clickSound);
}

void ButtonScaler::OnPointerDown(const PointerData&) {
  ScaleTo(endScale);
  eventOnPointDown.Emit();
}

void ButtonScaler::OnPointerUp(const PointerData&) {
  ScaleTo(startScale);
  eventOnPointUp.Emit();
}

void ButtonScaler::ScaleTo(Vec2 scale) {
  // A quick tap releases before the press tween is over, and the two would pull the scale in
  // different directions.
  KillTweens(this);
  TweenScale(Object(), scale, kScaleSeconds).SetEase(Ease::Linear).SetUnscaled().SetId(this);
}

void TouchButton::OnPointerDown(const PointerData& event) {
  buttonPressed_ = buttonHeld_ = true;
  OnPressDown.Emit(event);
}

void TouchButton::OnPointerUp(const PointerData& event) {
  // Comes before the signal, so a listener already finds GetButton false.
  ResetButton();
  OnPressUp.Emit(event);
}

}  // namespace plumfall

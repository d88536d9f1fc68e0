#include "engine/ui/button.h"

#include "engine/scene/templates.h"
#include "engine/scene/time_hold.h"
#include "engine/ui/image.h"

namespace plumfall {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.12f;

}  // namespace

bool Control::IsInteractable() const { return interactable_ && DrawStateOf(Object()).interactable; }

void Control::SetInteractable(bool interactable) {
  interactable_ = interactable;
  OnInteractableChanged();
}

void Button::OnDisable() {
  held_ = false;
  depth_ = 0;
  Object().SetPressScale(1);
}

void Button::OnPointerDown(const PointerData&) {
  held_ = IsInteractable();
  // Even a tap that lasts no frame at all is seen to land.
  if (held_) depth_ = 0.5f;
}

void Button::OnPointerUp(const PointerData&) {
  held_ = false;
  // The release is tested against the full size, or a press near the edge would miss. The next update eases back.
  Object().SetPressScale(1);
}

void Button::OnPointerClick(const PointerData&) {
  if (!IsInteractable()) return;
  OnAnyClick->Emit(*this);
  OnClicked();
  onClick.Emit();
}

void Button::OnUpdate() {
  if (!held_ && depth_ == 0) return;
  depth_ = MoveTowards(depth_, held_ ? 1 : 0, TimeHold::RealDelta() / (held_ ? kPressSeconds : kReleaseSeconds));
  Object().SetPressScale(Lerp(1.0f, pressedScale, depth_));
}

void Button::OnInteractableChanged() {
  if (image) image->disabled = !IsInteractableSelf();
}

void Button::Relink(const CloneMap& map) {
  map.Relink(image);
  held_ = false;
}

}  // namespace plumfall

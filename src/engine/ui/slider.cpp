/*
 * Turns the pointer's place along a track into a value in a range, and shows it through the fill
 * and the knob. Changes pass through SetValueWithoutNotify, which clamps, stores and shows;
 * SetValue adds the signal.
 */
#include "engine/ui/slider.h"

#include "engine/scene/templates.h"
#include "engine/ui/image.h"

namespace plumfall {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compared after rounding and clamping, so dragging on past an end emits nothing.
  if (value_ != before) onValueChanged.Emit(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = std::clamp(wholeNumbers ? std::round(value) : value, min_, max_);
  ShowValue();
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  // std::clamp needs ordered limits; a range of 5 to 2 becomes 5 to 5.
  max_ = std::max(min, max);
  SetValue(value_);
}

void Slider::OnDrag(const PointerData& event) {
  if (!IsInteractable()) return;
  // The knob is anchored within its parent, so the pointer is measured against that same
  // rectangle.
  const GameObject& track = knob ? *knob->Parent() : Object();
  const Rect rect = track.LocalRect();
  SetValue(Lerp(min_, max_, InverseLerp(rect.min.x, rect.max.x, track.InverseTransformPoint(event.position).x)));
}

void Slider::Relink(const CloneMap& map) {
  map.Relink(fill);
  map.Relink(knob);
}

void Slider::ShowValue() const {
  if (fill) fill->fillAmount = NormalizedValue();
  if (knob) knob->SetAnchor({NormalizedValue(), 0.5f});
}

}  // namespace plumfall

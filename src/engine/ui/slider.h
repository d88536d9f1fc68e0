#pragma once
// A value set by dragging a knob from left to right. When not interactable it serves as a gauge.

#include "engine/ui/button.h"

namespace plumfall {

class Slider final : public Control, public DragHandler {
 public:
  [[nodiscard]] float Value() const { return value_; }
  // Clamped to the range. Tells the listeners when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  [[nodiscard]] float NormalizedValue() const { return InverseLerp(min_, max_, value_); }
  void SetRange(float min, float max);

  Signal<float> onValueChanged;
  bool wholeNumbers = false;
  // Its fill amount follows the value. May be absent.
  Handle<Image> fill;
  // Travels across its parent's width. May be absent.
  Handle<GameObject> knob;

 private:
  void OnCreate() override { ShowValue(); }
  void OnPointerDown(const PointerData& event) override { OnDrag(event); }
  void OnDrag(const PointerData& event) override;
  void CloneOnto(GameObject& copy) const override { copy.Add<Slider>(*this); }
  void Relink(const CloneMap& map) override;
  void ShowValue() const;

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace plumfall

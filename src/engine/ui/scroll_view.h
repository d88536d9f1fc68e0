#pragma once
// A window onto longer content, moved by dragging (with inertia and elastic ends) and by the wheel, on unscaled time.

#include <optional>

#include "engine/ui/geometry.h"
#include "engine/ui/pointer.h"

namespace plumfall {

// Its object is the viewport. Disabling the component freezes the view, and leaves the content to other code.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  // How far the view is from the start (the top, or the left end), in the viewport's units.
  [[nodiscard]] float Offset() const;
  [[nodiscard]] float MaxOffset() const;
  // Stops any movement and goes there at once, no further than the ends.
  void SetOffset(float offset);
  // As SetOffset, but eases there.
  void GlideTo(float offset);
  // The offset that brings a descendant of the content to the start of the view.
  [[nodiscard]] float OffsetOf(const GameObject& descendant) const;

  // As everywhere, y is up: 0 is the bottom of a vertical view and the left end of a horizontal one.
  void SetNormalizedPosition(float position);

  [[nodiscard]] float ViewLength() const { return Along(axis, Object().Size()); }
  [[nodiscard]] bool IsDragging() const { return dragging_; }
  void StopMovement();

  // A child of the viewport.
  Handle<GameObject> content;
  Axis axis = Axis::Vertical;
  // After each move of the content that the view makes.
  Signal<> onScrolled;
  Signal<> onBeginDrag;
  Signal<> onEndDrag;

 protected:
  void OnDisable() override;

 private:
  void OnDragPossible(const PointerData& event) override;
  [[nodiscard]] bool WantsDrag(const PointerData& event) const override;
  void OnBeginDrag(const PointerData& event) override;
  void OnDrag(const PointerData& event) override;
  void OnEndDrag(const PointerData& event) override;
  void OnWheel(float notches) override;
  void OnLateUpdate() override;
  void CloneOnto(GameObject& copy) const override { copy.Add<ScrollView>(*this); }
  void Relink(const CloneMap& map) override;

  void MoveTo(float offset);
  void Coast(float seconds);
  [[nodiscard]] float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
  [[nodiscard]] float PointerOffset(Vec2 canvasPoint) const;

  bool dragging_ = false;
  // The offset plus the pointer's place along the view, which a drag keeps constant.
  float grip_ = 0;
  float previousOffset_ = 0;
  // Units per second.
  float velocity_ = 0;
  std::optional<float> glideTarget_;
};

}  // namespace plumfall

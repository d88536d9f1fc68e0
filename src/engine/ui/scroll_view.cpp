/*
 * Scrolls the content along one axis by moving it under the viewport. The offset is not stored but
 * read back from the content's position. While a drag lasts, the content follows the pointer;
 * otherwise a glide heads for its target, and failing that the remaining velocity coasts and
 * springs back from beyond the ends. All of them move the content through MoveTo, which emits
 * onScrolled when the offset changes.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/templates.h"

namespace plumfall {
namespace {

constexpr float kUnitsPerNotch = 160;
// Rates of exponential decay, per second.
constexpr float kFriction = 2.2f;
constexpr float kOvershootFriction = 28;
constexpr float kSpringRate = 13;
constexpr float kGlideRate = 16;
constexpr float kVelocitySmoothing = 24;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
constexpr float kStretchResistance = 0.55f;

// The share left after that time: at a rate of 2.2, one second leaves about 11%. Two short frames
// together decay as much as one long one.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

float Approach(float from, float to, float rate, float seconds) {
  const float gap = (from - to) * Decay(rate, seconds);
  // Decay alone would never arrive. Landing exactly on the target lets callers test for it with
  // ==.
  return std::abs(gap) < kRestDistance ? to : to + gap;
}

// The further past an end the content is pulled, the less it follows; it never leaves the view.
float Stretch(float pull, float viewLength) {
  // In a view of 400, a pull of 400 gives 220 / (1 + 220 / 400), about 142.
  const float resisted = pull * kStretchResistance;
  return resisted / (1 + std::abs(resisted) / std::max(viewLength, 1.0f));
}

Vec2 LeadingCorner(const GameObject& object) { return object.LocalRect().At(kTopLeft); }

}  // namespace

float ScrollView::Offset() const {
  if (!content) return 0;
  const Vec2 contentCorner = content->LocalPosition() + LeadingCorner(*content);
  return Dot(LeadingCorner(Object()) - contentCorner, ReadingDirection(axis));
}

float ScrollView::MaxOffset() const {
  return content ? std::max(0.0f, Along(axis, content->Size()) - ViewLength()) : 0;
}

void ScrollView::SetOffset(float offset) {
  StopMovement();
  MoveTo(Clamped(offset));
}

void ScrollView::GlideTo(float offset) {
  velocity_ = 0;
  glideTarget_ = Clamped(offset);
}

float ScrollView::OffsetOf(const GameObject& descendant) const {
  // Through local positions, so that it also holds while a popup above has scale 0.
  Vec2 corner = LeadingCorner(descendant);
  // Stops below the content, so the corner ends up in the content's own space, whatever the scroll
  // position.
  for (const GameObject* object = &descendant; object && object != content.Get(); object = object->Parent()) {
    corner = corner * object->LocalScale() + object->LocalPosition();
  }
  return Clamped(Dot(corner - LeadingCorner(*content), ReadingDirection(axis)));
}

void ScrollView::SetNormalizedPosition(float position) {
  // In a vertical view 1 is the top, where the offset is 0.
  SetOffset(MaxOffset() * (axis == Axis::Vertical ? 1 - position : position));
}

void ScrollView::StopMovement() {
  velocity_ = 0;
  glideTarget_.reset();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::OnDragPossible(const PointerData&) { StopMovement(); }

bool ScrollView::WantsDrag(const PointerData& event) const {
  const Vec2 travel = event.position - event.pressPosition;
  return std::abs(Along(axis, travel)) >= std::abs(Along(Across(axis), travel));
}

void ScrollView::OnBeginDrag(const PointerData& event) {
  StopMovement();
  dragging_ = true;
  previousOffset_ = Offset();
  // The grip is the offset plus the pointer's place before this step, so the content does not leap
  // by the distance that led up to the threshold. Gripped at 100 + 300 = 400, a pointer now at 270
  // asks for offset 130.
  grip_ = Offset() + PointerOffset(event.position - event.delta);
  onBeginDrag.Emit();
}

void ScrollView::OnDrag(const PointerData& event) {
  if (!dragging_) return;
  const float wanted = grip_ - PointerOffset(event.position);
  MoveTo(Clamped(wanted) + Stretch(wanted - Clamped(wanted), ViewLength()));
}

void ScrollView::OnEndDrag(const PointerData&) {
  // Emits only for a drag that began and was not ended by OnDisable.
  if (std::exchange(dragging_, false)) onEndDrag.Emit();
}

void ScrollView::OnWheel(float notches) {
  // Builds on the pending target, so two quick notches add up to 320 units.
  if (!dragging_) GlideTo(glideTarget_.value_or(Offset()) - notches * kUnitsPerNotch);
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;

  if (dragging_) {
    const float speed = (Offset() - std::exchange(previousOffset_, Offset())) / seconds;
    // Smoothed over recent frames, so one uneven frame does not set the speed of the fling, and a
    // pointer held still lets it fade before the release.
    velocity_ = Lerp(speed, velocity_, Decay(kVelocitySmoothing, seconds));
  } else if (glideTarget_) {
    // Clamped again, because the content may have changed size since the target was set.
    const float target = Clamped(*glideTarget_);
    const float next = Approach(Offset(), target, kGlideRate, seconds);
    if (next == target) glideTarget_.reset();
    MoveTo(next);
  } else {
    Coast(seconds);
  }
}

void ScrollView::Relink(const CloneMap& map) { map.Relink(content); }

void ScrollView::MoveTo(float offset) {
  const float step = offset - Offset();
  if (!content || step == 0) return;
  // Shifts by the difference, so it works whatever the content's anchors are.
  content->SetAnchoredPosition(content->AnchoredPosition() - ReadingDirection(axis) * step);
  onScrolled.Emit();
}

void ScrollView::Coast(float seconds) {
  const float next = Offset() + velocity_ * seconds;
  const float overshoot = std::abs(next - Clamped(next));
  // Content at rest beyond an end, for example after it shrank, does not return here and is still
  // sprung back.
  if (velocity_ == 0 && overshoot < kRestDistance / 2) return;

  // Past an end the much stronger friction uses up the fling while the spring pulls back.
  velocity_ *= Decay(overshoot > 0 ? kOvershootFriction : kFriction, seconds);
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
  MoveTo(Approach(next, Clamped(next), kSpringRate, seconds));
}

float ScrollView::PointerOffset(Vec2 canvasPoint) const {
  return Dot(Object().InverseTransformPoint(canvasPoint), ReadingDirection(axis));
}

}  // namespace plumfall

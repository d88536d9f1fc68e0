/*
 * Flies its object towards a point at constant speed, then hides the figure, tells the listeners
 * and destroys the object a moment later.
 */
#include "game/ui/effects/butterfly.h"

namespace plumfall {
namespace {

constexpr float kLingerSeconds = 0.1f;

}  // namespace

void Butterfly::SetDestination(Vec2 point, Action callback) {
  destination_ = point;
  isActive_ = true;
  onComplete.Clear();
  if (callback) onComplete.Connect(this, std::move(callback));
}

void Butterfly::OnUpdate() {
  if (!isActive_) return;
  const Vec2 before = Object().AnchoredPosition();
  const Vec2 after = MoveTowards(before, destination_, speed * Time::Delta());
  Object().SetAnchoredPosition(after);
  // Mirrors just the figure, so that a score elsewhere on the object stays readable. A purely
  // vertical move faces right.
  display->SetLocalScale({after.x < before.x ? -1.0f : 1.0f, 1});
  if (after != destination_) return;

  // Cleared before the listeners run, so that the arrival is announced once although the object
  // lives on for the linger time.
  isActive_ = false;
  display->SetActive(false);
  onComplete.Emit();
  CallAfter(kLingerSeconds, TimeMode::Scaled, [this] { Object().Destroy(); });
}

}  // namespace plumfall

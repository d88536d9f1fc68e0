/*
 * Takes icons from a pool, spreads them into a ring and flies them to a target with growing waits,
 * so that they land in turn. Each landing hides its icon, which returns it to the pool, then
 * pulses the target and reports to the caller. Disabling completes the running flights before it
 * destroys the pool.
 */
#include "game/ui/effects/item_fly_ui.h"

#include "base/random.h"
#include "core/audio/audio_manager.h"
#include "engine/render/effects/particle_system.h"
#include "engine/tween/tweens.h"

namespace plumfall {
namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr float kPulseScale = 1.1f;

}  // namespace

float ItemFlyUI::Animate(GameObject& target, int amount, Arrival complete) {
  return Burst(target, amount, {spawnMoveTime, delayTime, delayTime / 2}, complete);
}

float ItemFlyUI::AnimateTicket(GameObject& target, int amount, Arrival complete) {
  return Burst(target, amount, {.spread = 0.25f, .stagger = 0.5f, .halfPulse = 0.1f}, complete);
}

float ItemFlyUI::Burst(GameObject& target, int amount, Timing timing, const Arrival& complete) {
  for (int index = 0; index < amount; ++index) {
    const Handle<GameObject> flown = GetImage();
    const float turn = static_cast<float>(index);
    // With four icons, index 1 goes to the top, and 0, 2 and 3 to -90, 90 and 180 degrees from it.
    const float degreesFromTop = (turn - 1) * 360 / static_cast<float>(amount);
    const Vec2 spot = DirectionOf(90 - degreesFromTop) * SharedRandom().Range(radius, 2 * radius);

    // The target is looked up all the way, since a counter may still be sliding into its place.
    const auto fly = [this, flown, spot, goal = Handle(target)](float progress) {
      // If the target goes away the icon stays where it is, but its sequence still runs to the
      // end.
      if (goal) flown->SetPosition(Lerp(Object().TransformPoint(spot), goal->Position(), progress));
    };
    MakeSequence(this)
        .Append(TweenAnchoredMove(*flown, spot, timing.spread))
        .AppendInterval(timing.stagger * turn)
        .Append(TweenNumber(flown.Get(), 0, 1, flyTime, fly).SetEase(Ease::InCubic))
        .OnComplete(this, [=, this, goal = Handle(target)] {
          flown->SetActive(false);
          // OnDisable completes the flights, which also leads here; the sound and the pulse are
          // then skipped, but the caller still gets each arrival and its count comes out right.
          if (goal && IsActiveAndEnabled()) Land(*goal, timing.halfPulse);
          if (complete) complete(index, amount);
        });
  }
  // Does not grow with the amount. With the default times it is 1.5 seconds, while icon 0 lands at
  // 1.1 and each further one 0.1 later.
  return flyTime + kSettleSeconds;
}

void ItemFlyUI::Land(GameObject& target, float halfPulse) {
  PlaySound("Coin");
  if (fx) {
    fx->Object().SetPosition(target.Position());
    fx->Play();
  }
  // Finishes the pulse before, which brings that target back to scale 1, so that quick landings
  // don't leave two pulses working on one scale.
  pulse_.Complete();
  pulse_ =
      MakeSequence(&target).Append(TweenScale(target, kPulseScale, halfPulse)).Append(TweenScale(target, 1, halfPulse));
}

// An inactive icon counts as spare. When there is none the pool grows by one, so its size follows
// the most icons in use at once.
GameObject& ItemFlyUI::GetImage() {
  auto spare = std::ranges::find_if(listIcon_, [](const Handle<GameObject>& pooled) { return !pooled->ActiveSelf(); });
  if (spare == listIcon_.end()) spare = listIcon_.insert(spare, Instantiate(icon, &Object(), "flyingIcon"));
  GameObject& image = **spare;
  image.SetAnchoredPosition({});
  image.SetActive(true);
  return image;
}

void ItemFlyUI::OnDisable() {
  // Must come before the pool is destroyed, because the completions still hide their icons.
  KillTweens(this, KillMode::Complete);
  for (const Handle<GameObject>& pooled : std::exchange(listIcon_, {})) {
    if (pooled) pooled->Destroy();
  }
}

}  // namespace plumfall

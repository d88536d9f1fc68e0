/*
 * Schedules a number of coins at random moments and gives each its own sequence: pop up, scatter,
 * wait, fly to the target. The callbacks travel with the coins, and a counter shared by one shower
 * tells which landing is the last.
 */
#include "game/ui/effects/coins_spawn_hub.h"

#include <memory>

#include "base/random.h"
#include "engine/tween/tweens.h"

namespace plumfall {
namespace {

constexpr float kLongestSpawnDelay = 0.4f;
// Half a world unit, on the canvas.
constexpr float kScatter = 50;

float Between(float low, float high) { return SharedRandom().Range(low, high); }

}  // namespace

void CoinsSpawnHub::SpawnCoins(Action onComplete, Action onCompleteEnd, Action onFirstGoldReachDestination) {
  // Each shower counts its own coins, so two may overlap.
  const auto inFlight = std::make_shared<int>(coinAmount);
  // With a coinAmount of 0 nothing is scheduled and no callback runs, not even onCompleteEnd.
  for (int index = 0; index < coinAmount; ++index) {
    const auto onArrival = [=] {
      if (onComplete) onComplete();
      // The count falls after onComplete, so the last coin reports to both, in that order. Delays
      // are random, so the coin of index 0 may land after others.
      if (--*inFlight == 0 && onCompleteEnd) onCompleteEnd();
      if (index == 0 && onFirstGoldReachDestination) onFirstGoldReachDestination();
    };
    DelayedCall(this, Between(0, kLongestSpawnDelay), TimeMode::Unscaled, [this, onArrival] { SpawnCoin(onArrival); });
  }
}

void CoinsSpawnHub::SpawnCoin(Action onArrival) {
  GameObject& coin = Instantiate(coinPf, &Object(), "coin");
  coin.SetLocalScale(0);
  coin.SetPosition(spawnPosition->Position());

  const Sequence flight = MakeSequence(this);
  // Grows past full size, shrinks below it and settles at 1, which takes 0.3 to 0.6 seconds.
  for (const float scale : {Between(1.05f, 1.3f), Between(0.6f, 0.9f), 1.0f}) {
    flight.Append(TweenScale(coin, scale, Between(0.1f, 0.2f)));
  }
  flight.AppendInterval(Between(0.1f, 0.3f));
  flight.Append(TweenMove(coin, target->Position(), Between(0.4f, 0.6f)).SetEase(Ease::InBack));
  const Vec2 scattered = coin.Position() + Vec2{Between(-kScatter, kScatter), Between(-kScatter, kScatter)};
  // Runs alongside the pops from the start. It lasts 0.3 seconds at most and the flight to the
  // target begins after 0.4 at the earliest, so the two moves don't compete for the position.
  flight.Insert(0, TweenMove(coin, scattered, Between(0.1f, 0.3f)));
  flight.OnComplete(&coin, [&coin, onArrival = std::move(onArrival)] {
    coin.Destroy();
    onArrival();
  });
}

}  // namespace plumfall

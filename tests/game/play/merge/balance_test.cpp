// Two scripted players, who keep the tuning honest. PLUMFALL_BALANCE_SEED plays another game than the usual one.

#include <cstdlib>
#include <iostream>
#include <list>

#include "app/drive/level_bot.h"
#include "base/format.h"
#include "base/random.h"
#include "support/merge_test.h"

namespace plumfall {
namespace {

struct Outcome {
  // Counted in whole drop intervals; the last, unfinished one is not added.
  float seconds = 0;
  int largest = 0;
  // Upward, in world units a second.
  float fastestRise = 0;
};

class Balance : public MergeTest {
 protected:
  // To the first loss or the largest fruit, without boosters.
  Outcome Play(float secondsPerDrop, const std::function<float()>& aim) {
    Quit();
    // Each run gets a new data folder, so nothing saved by an earlier run carries over.
    options.dataFolder = folders_.emplace_back().Path();
    StartClassic();
    const char* seed = std::getenv("PLUMFALL_BALANCE_SEED");
    // The folder count makes runs within a test differ yet repeat: without a seed they use 1000,
    // 2000, 3000, and with seed 7 they use 1007, 2007, 3007.
    SharedRandom() = Random((seed ? std::strtoull(seed, nullptr, 10) : 0) + folders_.size() * 1000);
    Outcome run;
    const auto watch = [&] {
      for (const Devoz* fruit : Board().ListDevoz()) {
        run.largest = std::max(run.largest, ItemIdOf(fruit->devozType));
        run.fastestRise = std::max(run.fastestRise, fruit->rb2d->Velocity().y);
        // The map's own top is replaced by a ceiling at 6.
        if (!Rect{Mode().GetBoundsMap().min, {Mode().GetBoundsMap().max.x, 6}}.Contains(fruit->position())) {
          throw DriveError("A fruit left the box");
        }
      }
      return !Mode().IsPlaying() || run.largest == kDevozTypeCount;
    };
    // RunUntil returns false when the interval ends with the run still going, and then the next
    // fruit is dropped. A turn without CanDrop still costs its time.
    for (; !RunUntil(watch, secondsPerDrop); run.seconds += secondsPerDrop) {
      if (CanTap("closeAdButton")) Tap("closeAdButton");
      if (CanDrop()) TapWorld({aim(), 1});
    }
    std::cout << Format("{:.0f} s, score {}, largest size {}, fastest rise {:.1f}\n", run.seconds, Mode().Score(),
                        run.largest, run.fastestRise);
    return run;
  }

  // Quits before folders_ is destroyed, so the game does not outlive its data folder.
  ~Balance() override { Quit(); }

 private:
  std::list<TempFolder> folders_;
};

TEST_F(Balance, ACarelessRunLastsAFewMinutes) {
  const Outcome run = Play(1, [] { return SharedRandom().Range(-3.5f, 3.5f); });
  EXPECT_GT(run.seconds, 90);
  EXPECT_LT(run.seconds, 360);
  EXPECT_LT(run.fastestRise, 7) << "a merge launched a fruit";
}

TEST_F(Balance, APileComesToRest) {
  StartClassic();
  for (int i = 0; i < 80; ++i) DropAt(SharedRandom().Range(-3.5f, 3.5f));
  Wait(15);
  std::vector<std::pair<Handle<Devoz>, Vec2>> before;
  for (Devoz* fruit : Board().ListDevoz()) before.emplace_back(fruit, fruit->position());
  Wait(2);
  // Comparing places two seconds apart also catches a slow creep, while a tremble under 0.05
  // passes.
  for (const auto& [fruit, position] : before) EXPECT_LT(Distance(fruit->position(), position), 0.05f);
}

TEST_F(Balance, ACarefulRunCanReachTheLargestFruit) {
  const auto aim = [] { return CarefulAim(Board().ListDevoz(), *Mode().dropper->Held(), Mode().GetBoundsMap()); };
  // It takes luck too, and any change to the game deals other fruits.
  constexpr int kAttempts = 25;
  // Each attempt has its own seed through the growing folder count, and the first success ends the
  // test.
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (Play(1.5f, aim).largest == kDevozTypeCount) return;
  }
  FAIL() << "no run grew the largest fruit";
}

}  // namespace

}  // namespace plumfall

/*
 * Follows the splash bar to the main scene and checks how its duration, set at launch or changed
 * midway, decides the percentage shown and the moment scene 1 replaces scene 0. The waits are cut
 * close to those moments, so a change of pacing shows up here.
 */
#include "core/storage/down_load_util.h"
#include "engine/scene/scenes.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/ads_process_cb.h"
#include "kit/device/game_helper.h"
#include "kit/startup/startup_test.h"

namespace plumfall {
namespace {

using Splash = StartupTest;

TEST_F(Splash, HoldsTheMainSceneUntilNearTheEndOfTheBar) {
  LaunchWith({{"time_splash_scr", 8}});
  // The bar is not linear: about half of the 8 seconds already shows 60%. The scene opens between
  // 5.53 and 5.93 seconds, ahead of the full time.
  Wait(4.03f);
  EXPECT_EQ(TextOf("txtFill"), "60%");
  Wait(1.5f);
  EXPECT_EQ(Scenes::ActiveIndex(), 0);
  Wait(0.4f);
  EXPECT_EQ(Scenes::ActiveIndex(), 1);
  EXPECT_EQ(splashEnds, 1);
  EXPECT_FALSE(IsVisible("PopupSplashLoading"));
  EXPECT_EQ(closedGates, std::vector{ClosedGate::None});
  EXPECT_TRUE(AdsHelper::Instance() && AdsProcessCB::Exists() && GameHelper::Instance() && DownLoadUtil::Instance());
}

TEST_F(Splash, ANewDurationMovesTheBar) {
  LaunchWith({{"time_splash_scr", 8}});
  Wait(4.03f);
  // Doubling the duration halves the progress, so the bar moves back from 60% to 30%.
  Manager().updateTimeSplash(16);
  RunFrame();
  EXPECT_EQ(TextOf("txtFill"), "30%");
}

TEST_F(Splash, LoadsTheMainSceneWhenTheBarJumpsToItsEnd) {
  LaunchWith({{"time_splash_scr", 30}});
  Wait(3);
  Manager().updateTimeSplash(2);
  PassSplash(0.2f);
  EXPECT_EQ(Scenes::ActiveIndex(), 1);
}

TEST_F(Splash, AWildDurationStillEnds) {
  // Durations are kept within bounds: zero and below still last over a second, and the huge one
  // ends within about a minute.
  for (const int seconds : {-5, 0, 2'000'000'000}) {
    LaunchWith({{"time_splash_scr", seconds}});
    Wait(1);
    EXPECT_EQ(splashEnds, 0);
    PassSplash(seconds > 0 ? 60 : 1);
  }
}

TEST_F(Splash, WithoutASceneToLoadItRunsItsFullTime) {
  LaunchWith();
  Manager().IndexSceneLoading = 0;
  Wait(1.9f);
  EXPECT_EQ(splashEnds, 0);
  PassSplash(0.2f);
  EXPECT_EQ(Scenes::ActiveIndex(), 0);
}

}  // namespace
}  // namespace plumfall

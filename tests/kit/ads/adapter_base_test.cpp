/*
 * Tests the queue that runs ad steps on the game's frames, and the adapter base that reads
 * placement lists, finds placements and reloads after a close. Queue tests that run frames need
 * Launch, which creates the queue's object; the thread test drains the queue by hand. The list
 * tests read into a map of their own and need no scene.
 */
#include <thread>

#include "ads_fixture.h"
#include "kit/ads/ads_process_cb.h"
#include "support/log_watch.h"

namespace plumfall {
namespace {

using AdQueue = AdsTest;
using AdapterBase = AdsTest;

Lines FloorsOf(const AdPlacementBase& placement) {
  Lines ids;
  for (const AdECPMItem& floor : placement.adECPM.list) ids.push_back(floor.adsId);
  return ids;
}

TEST_F(AdQueue, RunsWhatIsDueInOrderWhileTimeIsStopped) {
  // Before the launch there is no instance, and asking for it throws instead of giving null.
  EXPECT_THROW((void)AdsProcessCB::Instance(), std::logic_error);
  Launch();
  Time::SetScale(0);
  std::string order;
  AdsProcessCB::Enqueue([&] { order += 'L'; }, 1);
  AdsProcessCB::Enqueue([&] {
    order += 'A';
    // D's delay has run out by the time A returns, since Pass moves the clock by 0.1, yet D waits
    // for a later frame. C, queued after it without a delay, still runs in this one, behind B.
    AdsProcessCB::Enqueue([&] { order += 'D'; }, 0.001f);
    AdsProcessCB::Enqueue([&] { order += 'C'; });
    Pass(0.1);
  });
  // An empty action must not stop B, which is queued behind it.
  AdsProcessCB::Enqueue({});
  AdsProcessCB::Enqueue([&] { order += 'B'; });
  RunFrame();
  EXPECT_EQ(order, "ABC");
  // With the 0.1 from Pass, about 0.9 seconds have gone by, short of the one second L waits for.
  // The next 0.2 go past it.
  RunSeconds(0.8f);
  EXPECT_EQ(order, "ABCD");
  RunSeconds(0.2f);
  EXPECT_EQ(order, "ABCDL");
}

// A delay is the game's running time, so that a device clock set either way neither holds a step back nor runs it
// early.
TEST_F(AdQueue, ADelayRunsOnTheSteadyClockWhicheverWayTheDeviceClockMoves) {
  Launch();
  for (const double shift : {-3600.0, 3600.0}) {
    bool ran = false;
    AdsProcessCB::Enqueue([&] { ran = true; }, 1);
    platform.Time().ShiftWallClock(shift);
    RunSeconds(0.5f);
    EXPECT_FALSE(ran) << shift;
    RunSeconds(0.6f);
    EXPECT_TRUE(ran) << shift;
  }
}

TEST_F(AdQueue, AFailingActionPutsTheRestOffByOneFrame) {
  Launch();
  int runs = 0;
  AdsProcessCB::Enqueue([] { throw std::runtime_error("broken"); });
  AdsProcessCB::Enqueue([&] { ++runs; });
  RunFrame();
  // The exception ended this frame's run, but the action behind it stayed in the queue.
  EXPECT_EQ(runs, 0);
  RunFrames(2);
  EXPECT_EQ(runs, 1);
  // One logged error after three frames shows that the failing action is not tried again.
  EXPECT_EQ(TakeLoggedErrors("broken"), 1);
}

TEST_F(AdQueue, KeepsTheOrderOfAnotherThread) {
  constexpr size_t kCount = 5000;
  const auto queue = AdsProcessCB::Queue();
  std::vector<size_t> ran;
  // Only the draining thread touches ran, so it needs no lock. The thread is declared last and
  // therefore joined before ran and the queue handle go away.
  const std::jthread plugIn([&] {
    for (size_t i = 0; i < kCount; ++i) queue->Enqueue([&ran, i] { ran.push_back(i); });
  });
  while (ran.size() < kCount) queue->Drain();
  EXPECT_TRUE(std::ranges::is_sorted(ran));
}

TEST_F(AdapterBase, AFaultyEntryStopsWhereItFailsAndTheRestIsRead) {
  PlacementMap<AdPlacementFull> map;
  AdsBase::addAdPlacement(map, "kept,2,AAAAAA", true);
  // An entry is read from left to right. "x" is no priority, so "kept" keeps its old values and
  // "later" is not reached, while "bad" stays behind without floors. "rect" has no floors and
  // "four" has a field too many. In the last entry the names "a" and "bb" and the floor "abc" are
  // too short, the repeated floor counts once, and the spaces around 0 do no harm.
  AdsBase::AddAdPlacements(
      map, "kept;later,x,BBBBBB#bad;worse,x,AAAA;BBBB#rect,-1,#four,0,AAAAAA,B#a;bb;good, 0 ,AAAA;AAAA;abc", true);
  Lines names;
  for (const AdPlacementFull* placement : map.All()) names.push_back(placement->placement);
  ASSERT_EQ(names, (Lines{"kept", "bad", "good"}));
  EXPECT_EQ(FloorsOf(*map.Find("kept")), Lines{"AAAAAA"});
  EXPECT_EQ(map.Find("kept")->adECPM.idxHighPriority, 2);
  EXPECT_EQ(FloorsOf(*map.Find("bad")), Lines{});
  EXPECT_EQ(map.Find("bad")->adECPM.idxHighPriority, -1);
  EXPECT_EQ(FloorsOf(*map.Find("good")), Lines{"AAAA"});
  EXPECT_EQ(map.Find("good")->adECPM.idxHighPriority, 0);
}

TEST_F(AdapterBase, ReadingAListAgainKeepsEveryFloorAndItsState) {
  for (const bool replace : {true, false}) {
    PlacementMap<AdPlacementFull> map;
    AdsBase::addAdPlacement(map, "name,1,AAAA;BBBB;CCCC", true);
    AdPlacementFull& placement = *map.Find("name");
    placement.adECPM.list[2].isLoaded = true;
    placement.adECPM.idxCurrEcpm = 2;
    AdsBase::addAdPlacement(map, "name,0,CCCC;DDDD", replace);
    // Replacing puts the new floors first and the old ones not named again behind them; adding
    // keeps the old order and appends DDDD.
    EXPECT_EQ(FloorsOf(placement),
              replace ? (Lines{"CCCC", "DDDD", "AAAA", "BBBB"}) : (Lines{"AAAA", "BBBB", "CCCC", "DDDD"}));
    EXPECT_EQ(placement.adECPM.idxCurrEcpm, replace ? 0 : 2);
    // The loaded mark moves with CCCC, from index 2 to 0 when replacing, so an ad already loaded
    // is not lost.
    EXPECT_TRUE(placement.adECPM.list[replace ? 0 : 2].isLoaded);
  }
}

TEST_F(AdapterBase, LookUpsFallBackAndAShowBorrowsTheLastLoadedPlacement) {
  FakeNetwork network(0, journal);
  AdsBase::addAdPlacement(network.dicPLNtFull, "full_default;full_z;full_a;full_2_default,-1,AAAAAA", true);
  AdsBase::addAdPlacement(network.dicPLOpenAd, "openad_splash,-1,AAAAAA", true);
  EXPECT_EQ(network.getPlNtFull("win", true)->placement, "full_default");
  EXPECT_EQ(network.getPlNtFull("full_2_win", false)->placement, "full_2_default");
  network.dicPLNtFull.Find("full_z")->isloaded = network.dicPLNtFull.Find("full_a")->isloaded = true;
  EXPECT_EQ(network.getPlNtFull("win", false)->placement, "full_default");
  // Both placements are loaded; full_a stands later in the list than full_z, and that position
  // decides, not the alphabet.
  EXPECT_EQ(network.getPlNtFull("win", true)->placement, "full_a");
  // The asked name, completed to "full_win", is also noted on the loaded placement that was passed
  // over.
  EXPECT_EQ(network.dicPLNtFull.Find("full_z")->getPlacement, "full_win");
  EXPECT_EQ(network.getPlOpenAd("full_splash")->getPlacement, "full_splash");
  // There is no default for open ads in this map, so an unknown name finds nothing.
  EXPECT_EQ(network.getPlOpenAd("resume"), nullptr);
}

TEST_F(AdapterBase, RemoteIdsLastAndACloseReloadsTwoSecondsLater) {
  Launch();
  Net(3).setFullId("abc");
  Net(3).setGiftId("abcd");
  Quit();
  Launch();
  // The three letters of "abc" are too few to be remembered, while the four of "abcd" last into
  // the next run.
  EXPECT_EQ(Net(3).getFullId(), "");
  EXPECT_EQ(Net(3).getGiftId(), "abcd");
  Net(3).onGiftClose("gift_revive");
  RunSeconds(1.9f);
  EXPECT_TRUE(journal.empty());
  RunSeconds(0.2f);
  EXPECT_EQ(journal, Lines{"3 load gift"});
}

}  // namespace
}  // namespace plumfall

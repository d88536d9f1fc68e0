/*
 * Drives the race popup by button taps in a menu and checks what it shows against the live race
 * record and the wallet. Each test first joins a race through the join page. Most then close the
 * board, change the record or the clock by hand as if the race had moved on, and open the popup
 * again, because the page it shows (board, gift or notice) follows the record at that opening.
 * Edits to the record stay in memory unless the test saves them, which matters only where the game
 * is restarted.
 */
#include <cstdlib>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/data_user_manager.h"
#include "game/data/game_status.h"
#include "game/data/wallet.h"
#include "game/events/event_race_manager.h"
#include "game/events/race_popups.h"
#include "support/menu_test.h"

namespace plumfall {
namespace {

constexpr int kStartLevel = 20;
// The player's index in userEvents: the middle of five, with racers 0, 1, 3 and 4 around it.
constexpr int kPlayer = 2;

// The popups are opened by the test, as nothing in the game opens them yet.
class RacePopup : public MenuTest {
 protected:
  void Open() {
    ShowPopup<PopupEventRaceController>();
    Await("PopupEventRaceController");
  }

  void JoinByTaps() {
    LaunchInMenu(kStartLevel);
    Open();
    TapWhenReady("btnJoin");
    Await("popupEventRace/btnClose");
  }

  // With LaunchInMenu's level, the player's record says where the player stands.
  static EventRaceManager& Race() { return *GameStatus::GetManagerComponent<EventRaceManager>(); }
  static DataEventRace& Record() { return Race().DataEvent(); }
  // Levels count from the race's start level, so with a start at 20 a gain of 5 stores level 25. A
  // negative gain puts the racer behind the start.
  static void SetGained(int racer, int levels) {
    Record().userEvents.at(racer).dataUser.game_info.level = Record().startLevel + levels;
  }

  GameObject& RacerItem(int index) {
    // Racers share one object name, and the later ones are told apart by a suffix counting from 2:
    // index 0 is "RaceObj", index 1 is "RaceObj#2".
    return Await(index == 0 ? "holderUser/RaceObj" : "holderUser/RaceObj#" + std::to_string(index + 1));
  }
  [[nodiscard]] Vec2 RacerSpot(int index) { return RacerItem(index).AnchoredPosition(); }

  void ShotIfAsked(const std::string& name) const {
    if (const char* folder = std::getenv("PLUMFALL_SHOT_DIR")) Shot(std::string(folder) + "/" + name + ".png");
  }
};

TEST_F(RacePopup, TheFirstShowingSearchesForRacersAndLaterOnesSlideThemToTheirLevels) {
  JoinByTaps();
  Wait(0.6f);
  ShotIfAsked("race_board_search");
  ASSERT_TRUE(Record().isVisualFindUser);
  for (int i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(RacerSpot(i).x, RacerSpot(0).x) << "all stand on the start line";
  // The clock has run a little since the join, so slightly less than four hours are left and the
  // minutes round down.
  EXPECT_EQ(TextOf("popupEventRace/txtTime"), "03H 59M");
  TapWhenReady("popupEventRace/btnClose");
  AwaitGone("PopupEventRaceController");

  SetGained(0, -3);
  SetGained(1, 5);
  SetGained(3, 15);
  SetGained(4, 40);
  Open();
  Wait(1.5f);
  ShotIfAsked("race_board");
  // Racer 0 is three levels behind the start, yet serves as the start line. The sum for racer 1
  // holds only if it is drawn on that line: drawn three levels back, a step would come out as
  // 18/15 of a level and racer 1 would be expected at 3 levels instead of 5.
  const float start = RacerSpot(0).x;
  const float perLevel = (RacerSpot(3).x - start) / 15;
  EXPECT_GT(perLevel, 0);
  EXPECT_FLOAT_EQ(RacerSpot(1).x, start + 5 * perLevel);
  EXPECT_FLOAT_EQ(RacerSpot(4).x, RacerSpot(3).x) << "one beyond the goal is drawn at the goal";
  EXPECT_EQ(Record().userEvents.at(1).lastViewLevel, Record().startLevel + 5);
  EXPECT_EQ(RacerItem(kPlayer).Find("txtName")->Get<Text>()->text, "You");
  EXPECT_FALSE(IsVisible("notiFinishEvent"));
  EXPECT_FALSE(IsVisible("popupReceiveGift"));
}

TEST_F(RacePopup, AFinishAmongTheFirstThreeIsClaimedOnceAndTheRaceStartsOver) {
  JoinByTaps();
  TapWhenReady("popupEventRace/btnClose");
  Record().userEvents.at(kPlayer).timeComplete = 1;
  // The place is the index in this list, so the player alone in it is first, with ranking 0.
  Record().listIdxUserComplete = {kPlayer};
  const int gold = Wallet::Coin();
  Open();
  Await("popupReceiveGift/btnClaim");
  Wait(1);
  ShotIfAsked("race_reward");
  EXPECT_EQ(TextOf("popupReceiveGift/txtDes"), "You finished first!");
  TapWhenReady("popupReceiveGift/btnClaim");
  Await("popupJoinEvent/btnJoin");
  EXPECT_EQ(Wallet::Coin(), gold + 500);
  EXPECT_FALSE(Race().IsJoinEvent());
  EXPECT_FALSE(IsVisible("popupReceiveGift"));
}

// However the game is stopped round a claim, it comes back with the race cleared and its gift in the wallet, once, or
// with the race still to claim and nothing paid.
TEST_F(RacePopup, AClaimStoppedAtAnyMomentKeepsTheRaceAndItsGiftTogether) {
  constexpr int kGift = 500;
  int gold = 0;
  const int killsWhileWriting = StopRoundEachWay(
      [&] {
        ForgetAll();
        JoinByTaps();
        TapWhenReady("popupEventRace/btnClose");
        Record().userEvents.at(kPlayer).timeComplete = 1;
        Record().listIdxUserComplete = {kPlayer};
        // The finish above was written to memory only. Without this save a restart would load a
        // race with nothing to claim.
        Race().SaveData();
        Open();
        gold = Wallet::Coin();
        // The button is looked up here, before the returned action runs, so that the action
        // consists of the claim alone.
        return [&claim = *Await("popupReceiveGift/btnClaim").Get<Button>()] { claim.onClick.Emit(); };
      },
      [&] {
        const bool isClaimed = !Race().IsJoinEvent();
        ASSERT_EQ(Wallet::Coin(), isClaimed ? gold + kGift : gold);
        if (!isClaimed) {
          EXPECT_EQ(Race().GetRanking(), 0) << "the place is still there to claim";
        }
      });
  EXPECT_GE(killsWhileWriting, 2) << "before and after the race's file";
}

TEST_F(RacePopup, ALostRaceShowsTheNoticeAndItsButtonLeadsBackToTheJoinPage) {
  JoinByTaps();
  ShotIfAsked("race_join_board");
  TapWhenReady("popupEventRace/btnClose");
  Record().stateFinish = static_cast<int>(ERaceFinish::Lost);
  Open();
  Await("notiFinishEvent");
  Await("btnCloseNotiJoinTop");
  ShotIfAsked("race_over");
  TapWhenReady("btnCloseNotiJoinTop");
  Await("popupJoinEvent/btnJoin");
  ShotIfAsked("race_join");
  EXPECT_FALSE(Race().IsJoinEvent());
  EXPECT_TRUE(Record().userEvents.empty());
  EXPECT_FALSE(IsVisible("popupEventRace"));
}

// With the clock set back, the board counts the race's four hours from now, where it counted them from a join that
// lies ahead of the clock.
TEST_F(RacePopup, WithTheClockSetBackTheBoardShowsNoMoreThanTheRacesLength) {
  JoinByTaps();
  TapWhenReady("popupEventRace/btnClose");
  // The join now lies a day ahead of the clock. Counted from it, about 28 hours would be left.
  WallClock().ShiftWallClock(-24 * 3600);
  Open();
  Wait(1.5f);
  EXPECT_EQ(TextOf("popupEventRace/txtTime"), "04H 00M");
}

TEST_F(RacePopup, ARankButtonShowsThatPlacesReward) {
  JoinByTaps();
  TapWhenReady("btnRankInfor2");
  Await("groupRes");
  Wait(0.6f);
  ShotIfAsked("race_rank_info");
  EXPECT_TRUE(IsVisible("groupRes"));
}

}  // namespace
}  // namespace plumfall

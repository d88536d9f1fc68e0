/*
 * Drives the weekly missions popup inside a launched menu and compares three views of it: the
 * controller in memory, the text on screen and what was written to the preferences. Most tests
 * open the popup, move the progress or the wall clock, run a frame or restart, and then look at
 * those views again. Time is moved on the test's own clock, so a week passes at once. The first
 * test needs no game and checks just the date and countdown text.
 */
#include <cstdlib>

#include "base/archive.h"
#include "base/calendar.h"
#include "base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/events/weekly_missions.h"
#include "platform/preferences.h"
#include "support/log_watch.h"
#include "support/menu_test.h"

namespace plumfall {
namespace {

using Missions = WeeklyMissionController;

class WeeklyMissions : public MenuTest {
 protected:
  // Nothing in the game opens the popup yet, so the test does.
  Missions& Open() {
    // The returned controller belongs to the popup shown here, so a test that closes the popup
    // takes a new reference from its next call.
    Handle<UIWeeklyMission> popup = ShowPopup<UIWeeklyMission>();
    Await("UIWeeklyMission");
    Wait(0.6f);
    return *popup->controller;
  }

  // Closes all popups and waits until this one has gone. Showing it again is left to the next
  // Open().
  void Reopen() {
    UIManager::Require().HideAllPopup();
    AwaitGone("UIWeeklyMission");
  }

  // Rows share one path and are told apart by a number that starts at 1: row 0 with
  // "ProgressBar/ProgressText" reads
  // "missionListParent/WeeklyMissionRow/ProgressBar/ProgressText#1".
  [[nodiscard]] std::string RowText(int row, std::string_view part) const {
    return TextOf(Format("missionListParent/WeeklyMissionRow/{}#{}", part, row + 1));
  }

  // Parsed afresh from the stored text on each call, so a check sees what was saved and not what
  // the controller still holds in memory.
  static Missions::WeeklyMissionData Saved() {
    return FromJson<Missions::WeeklyMissionData>(Prefs().GetString(Missions::CurrentMissionKey)).value();
  }

  // Without the environment variable no picture is taken and the test runs on unchanged.
  void ShotIfAsked(const std::string& name) const {
    if (const char* folder = std::getenv("PLUMFALL_SHOT_DIR")) Shot(std::string(folder) + "/" + name + ".png");
  }
};

TEST(WeeklyMissionTime, OneDateFormIsWrittenAndAnyOtherTextIsUnreadable) {
  // A round trip through milliseconds must give back the same text, also on a leap day.
  for (const char* text : {"2026-12-28 20:05:09", "2024-02-29 00:00:00"}) {
    const std::optional<int64_t> start = Missions::ParseWeekStart(text);
    ASSERT_TRUE(start) << text;
    EXPECT_EQ(Missions::FormatWeekStart(*start), text);
  }
  // Day first, a twelve-hour clock, a thirteenth month, a plain word and no text at all each give
  // an empty result instead of a guessed date.
  for (const char* text : {"28/12/2026 20:05:09", "12/28/2026 8:05:09 PM", "2026-13-01 00:00:00", "soon", ""}) {
    EXPECT_FALSE(Missions::ParseWeekStart(text)) << text;
  }
  // One second short of seven days is 6 days, 23 hours, 59 minutes and 59 seconds. A time already
  // past reads as zero, not as a negative count.
  EXPECT_EQ(Missions::FormatRemaining(7 * kMsPerDay - 1000), "06D:23H:59M:59S");
  EXPECT_EQ(Missions::FormatRemaining(-5), "00D:00H:00M:00S");
}

TEST_F(WeeklyMissions, TheFirstShowingStartsAWeekAndSavesTheSetItPicked) {
  LaunchInMenu();
  Missions& missions = Open();
  ShotIfAsked("weekly_missions");
  EXPECT_EQ(TextOf("timerText"), "06D:23H:59M:59S") << "the showing took a moment";
  ASSERT_EQ(missions.CurrentMissionSO().missions.size(), 4u);
  EXPECT_EQ(Saved().missions.size(), 4u);
  EXPECT_TRUE(Missions::ParseWeekStart(Prefs().GetString(Missions::WeekStartTimeKey)));
  EXPECT_EQ(RowText(0, "ProgressBar/ProgressText"), Format("0/{}", missions.CurrentMissionSO().missions[0].amount));
}

TEST_F(WeeklyMissions, ProgressOutlastsARestartAndAFullBarShowsTheCheckMark) {
  LaunchInMenu();
  // A copy, because its type and amount are still needed after the restart below.
  const WeeklyMission first = Open().CurrentMissionSO().missions[0];
  // With an amount of 10 the progress goes to 8 and then to 13, past the goal. The third update
  // finds the mission finished and adds nothing.
  Missions::StaticUpdateMissionProgress(first.typeMission, first.amount - 2);
  Missions::StaticUpdateMissionProgress(first.typeMission, 5);
  EXPECT_EQ(Saved().missions[0].progress, first.amount + 3) << "no cap";
  // The progress is stored twice, in the saved set and under a key of its own that ends in the
  // mission's index.
  EXPECT_EQ(Prefs().GetInt(Format("{}0", Missions::MissionProgressKey)), first.amount + 3);
  Missions::StaticUpdateMissionProgress(first.typeMission, 5);
  EXPECT_EQ(Saved().missions[0].progress, first.amount + 3) << "a finished mission stays";

  RestartInMenu();
  Reopen();
  Open();
  ShotIfAsked("weekly_missions_progress");
  EXPECT_EQ(RowText(0, "ProgressBar/ProgressText"), Format("{}/{}", first.amount + 3, first.amount));
  const GameObject& row = Await("missionListParent/WeeklyMissionRow");
  EXPECT_TRUE(row.Find("Checkmark")->ActiveSelf());
  EXPECT_FALSE(row.Find("Star Count")->ActiveSelf());
  // The bar stops at full although the progress is three beyond the amount.
  EXPECT_FLOAT_EQ(row.Find("ProgressFill")->Get<Image>()->fillAmount, 1);
  // The updates named the type of the first mission, and the second row took up none of them.
  EXPECT_EQ(RowText(1, "ProgressBar/ProgressText").substr(0, 2), "0/");
}

TEST_F(WeeklyMissions, ANewWeekStartsFromThePackagedValues) {
  LaunchInMenu();
  Missions& missions = Open();
  for (const WeeklyMission& mission : missions.CurrentMissionSO().missions) {
    Missions::StaticUpdateMissionProgress(mission.typeMission, 1);
  }
  Reopen();
  Missions& again = Open();
  const int64_t started = again.WeekStartTime();
  // Progress outlives closing the popup, so the zeros checked below come from the new week alone.
  EXPECT_EQ(again.CurrentMissionSO().missions[0].progress, 1);

  WallClock().Advance(7.0 * 24 * 3600);
  RunFrame();
  RunFrame();
  // The new week starts where the old one ended, not at the moment the end was noticed.
  EXPECT_EQ(again.WeekStartTime(), started + Missions::kWeekMs);
  // All sets are checked, since the current one need not be the set that had progress.
  for (const WeeklyMissionSO& set : again.missionSOList) {
    for (const WeeklyMission& mission : set.missions) EXPECT_EQ(mission.progress, 0);
  }
  for (const WeeklyMission& mission : again.CurrentMissionSO().missions) EXPECT_EQ(mission.progress, 0);
  EXPECT_EQ(Saved().missions[0].progress, 0);
  EXPECT_EQ(TextOf("timerText").substr(0, 11), "06D:23H:59M");
}

// Ten days on, the second week has four days left, whether the popup watched the first end or found it late, and from
// the first frame that finds it.
TEST_F(WeeklyMissions, WeeksFollowOneAnotherHoweverLateTheEndIsFound) {
  constexpr double kDay = 24 * 3600;
  // Four ways for ten days to pass. The first lets the open popup see the week end on day seven
  // before three more days go by; the others skip all ten at once.
  const std::pair<const char*, std::function<void()>> moments[] = {
      {"open",
       [&] {
         WallClock().Advance(7 * kDay);
         RunFrame();
         WallClock().Advance(3 * kDay);
         RunFrame();
       }},
      {"restored", [&] { MinimizeFor(10 * kDay); }},
      {"slept", [&] { SleepFor(10 * kDay); }},
      {"restarted",
       [&] {
         Quit();
         WallClock().Advance(10 * kDay);
         RestartInMenu();
         Reopen();
         Open();
       }},
  };
  LaunchInMenu();
  for (const auto& [moment, pass] : moments) {
    SCOPED_TRACE(moment);
    Reopen();
    // Without a stored start the next Open() begins a week at the current time, so each round is
    // independent of the one before.
    Prefs().DeleteKey(Missions::WeekStartTimeKey);
    // Compared in whole seconds, because the stored text has no milliseconds and a restart loses
    // them.
    const int64_t started = Open().WeekStartTime() / kMsPerSecond;
    pass();
    const Missions& missions = *Await("UIWeeklyMission").Get<UIWeeklyMission>()->controller;
    // The second week runs from day 7 to day 14. On day 10 a little under four days are left,
    // which the timer shows as "03D".
    EXPECT_EQ(missions.WeekStartTime() / kMsPerSecond, started + 7 * kMsPerDay / kMsPerSecond);
    EXPECT_EQ(TextOf("timerText").substr(0, 3), "03D");
  }
}

TEST_F(WeeklyMissions, AClockSetBackStartsTheWeekAgainAndKeepsItsProgress) {
  LaunchInMenu();
  const WeeklyMission first = Open().CurrentMissionSO().missions[0];
  Missions::StaticUpdateMissionProgress(first.typeMission, 1);
  Reopen();
  Open();
  // The clock now stands before the start of the week. Had that start been kept, about nine days
  // would be left instead of seven.
  WallClock().ShiftWallClock(-2 * 24 * 3600);
  RunFrame();
  EXPECT_EQ(TextOf("timerText"), "07D:00H:00M:00S") << "the whole week, from the first frame";
  EXPECT_EQ(Saved().missions[0].progress, 1);
}

TEST_F(WeeklyMissions, AStartTimeWrittenInAnotherFormCountsAsAbsent) {
  LaunchInMenu();
  Prefs().SetString(Missions::WeekStartTimeKey, "28/12/2026 20:05:09");
  // The saved set has one mission where four are expected, so it is refused too, and a whole set
  // is picked and saved in its place.
  Prefs().SetString(Missions::CurrentMissionKey, R"({"missions":[{"typeMission":1}]})");
  Missions& missions = Open();
  EXPECT_TRUE(WasLogged("cannot be read"));
  EXPECT_TRUE(WasLogged("Failed to load mission progress or mission count mismatch"));
  EXPECT_EQ(missions.CurrentMissionSO().missions.size(), 4u);
  EXPECT_EQ(Saved().missions.size(), 4u);
  EXPECT_TRUE(Missions::ParseWeekStart(Prefs().GetString(Missions::WeekStartTimeKey)));
}

}  // namespace
}  // namespace plumfall

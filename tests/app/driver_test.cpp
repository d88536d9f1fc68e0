/*
 * Tests the script commands that drive the game, and that the game can quit and start again within
 * one process. Most tests launch the game in SetUp and feed it lines through Script, then compare
 * the text returned, the DriveError raised or the state of the game. The last two use the bare
 * GameTest fixture, because they must act before the first launch.
 */
#include "app/application.h"
#include "app/drive/script.h"
#include "engine/scene/time.h"
#include "engine/theme/theme.h"
#include "platform/data_folder.h"
#include "support/game_test.h"

namespace plumfall {
namespace {

// Puts the sample canvas in front of the game's own, which would otherwise take the taps.
constexpr int kAboveTheGame = 1'000'000;

class DriveScript : public GameTest {
 protected:
  void SetUp() override { Launch(); }

  // Catches DriveError alone, so another kind of exception still fails the test. A line that works
  // gives "no failure", which then shows up in the comparison.
  std::string FailureOf(std::string_view line) {
    try {
      script.Execute(line);
    } catch (const DriveError& error) {
      return error.what();
    }
    return "no failure";
  }

  Script script{*this};
};

TEST_F(DriveScript, TapsLandOnlyOnWhatAPlayerCouldReach) {
  GameObject& canvas = GameObject::Create("sample");
  canvas.KeepAcrossScenes();
  canvas.Add<Canvas>(kAboveTheGame);
  std::string clicks;
  // Both buttons have the same size and place, so the later child, "over", covers "under".
  for (const char* name : {"under", "over"}) {
    GameObject& button = canvas.AddChild(name);
    button.SetSize({200, 100});
    button.Add<Image>().raycastTarget = true;
    button.Add<Button>().onClick.Connect(nullptr, [&clicks, name] { clicks += name; });
  }

  EXPECT_EQ(FailureOf("tap under"), "under is covered by sample/over");
  EXPECT_EQ(FailureOf("await nothing 0.5"), "nothing did not appear within 0.5 s");
  // The 200 by 100 button is centred on 540, 960, so its corner lies at 540 - 100 = 440 and 960 -
  // 50 = 910.
  EXPECT_NE(script.Execute("tree").find(" over [440 910 200 100]\n"), std::string::npos);
  script.Execute("tap sample/over");
  canvas.Find("over")->SetActive(false);
  script.Execute("tap 540 960");
  // The refused tap on "under" added nothing. The second click reached it only because "over" had
  // been switched off.
  EXPECT_EQ(clicks, "overunder");
}

TEST_F(DriveScript, PreferencesAndTheClockOutlastARestart) {
  const int64_t before = Clock().NowMs();
  // The stamp is too large for a 32-bit int, and the quotes make "7" a string where the bare 3 is
  // a number.
  for (const char* line : {"pref count 3", "pref stamp 1772625600000", "pref quoted \"7\"", "clock +60", "restart"}) {
    script.Execute(line);
  }
  EXPECT_EQ(Prefs().GetInt("count"), 3);
  EXPECT_EQ(Prefs().GetString("quoted"), "7");
  EXPECT_EQ(script.Execute("pref stamp"), "1772625600000\n");
  // Exactly 60 s: neither the other commands nor the restart may move the clock.
  EXPECT_EQ(Clock().NowMs(), before + 60'000);
}

// Tells, in order, what a component in the game hears while the window is away.
class AwayWatch : public Component {
 public:
  std::vector<std::string> heard;
  float frameSeconds = 0;

 private:
  void OnUpdate() override {
    heard.emplace_back("frame");
    frameSeconds = Time::UnscaledDelta();
  }
  void OnApplicationPause(bool paused) override { heard.emplace_back(paused ? "away" : "back"); }
};

// A sleep stops the frames as a minimised window does but sends no notice, so the first frame after a long one hears
// first that the window went away and came back, as a restored window does, and carries none of the time away; a short
// one is a stall, which hears nothing and carries its time.
TEST_F(DriveScript, AMinimisedWindowAndASleepRunNoFrameWhileTheClocksMoveOn) {
  struct Case {
    const char* line;
    double seconds;
    std::vector<std::string> heard;
    double frameSeconds;
  };
  constexpr double kStep = Time::kFixedStep;
  // A sleep's time away is left out of the frame after 3600 s but carried whole after 30 s, while
  // a minimised window gives notices after either.
  const Case cases[] = {
      {"minimize 3600", 3600, {"away", "back", "frame"}, kStep},
      {"sleep 3600", 3600, {"away", "back", "frame"}, kStep},
      {"minimize 30", 30, {"away", "back", "frame"}, kStep},
      {"sleep 30", 30, {"frame"}, 30 + kStep},
  };
  GameObject& object = GameObject::Create("watch");
  object.KeepAcrossScenes();
  auto& watch = object.Add<AwayWatch>();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.line);
    // Lets the new component, or the case before, run its ordinary frames before the record is
    // cleared.
    Wait(0.1f);
    watch.heard.clear();
    const int64_t wallMs = Clock().NowMs();
    const double steady = Clock().MonotonicSeconds();
    script.Execute(test.line);
    EXPECT_EQ(watch.heard, test.heard) << "only one frame, after the notices";
    EXPECT_NEAR(watch.frameSeconds, test.frameSeconds, 1e-3);
    // Both clocks must cover the time away, even where the frame does not carry it. The tolerance
    // leaves room for the frame that follows.
    EXPECT_NEAR(static_cast<double>(Clock().NowMs() - wallMs) / 1000, test.seconds, 0.1);
    EXPECT_NEAR(Clock().MonotonicSeconds() - steady, test.seconds, 0.1);
  }
  EXPECT_EQ(FailureOf("minimize -1"), "usage: minimize S");
  EXPECT_EQ(FailureOf("sleep -1"), "usage: sleep S");
}

TEST_F(DriveScript, MalformedCommandsAreNamed) {
  EXPECT_EQ(FailureOf("jump"), "unknown command \"jump\" (see --help)");
  // In turn: no number, not a number, a negative one, one far too long to wait, and one argument
  // too many.
  for (const char* line : {"wait", "wait soon", "wait -1", "wait 1e30", "wait 0 0"}) {
    EXPECT_EQ(FailureOf(line), "usage: wait S") << line;
  }
}

TEST_F(GameTest, QuittingLeavesNoObjectBehind) {
  // Counted before Launch, so that whatever the game creates and fails to destroy shows as a
  // surplus.
  const size_t before = Tracked::LiveCount();
  Launch();
  Wait(5);
  Quit();
  EXPECT_EQ(Tracked::LiveCount(), before);
}

TEST_F(GameTest, AFailedStartLeavesTheProcessFitForAnother) {
  options.settingsFile = folder.PathOf("absent.json");
  EXPECT_THROW(Launch(), StartupError);
  // With the bad path gone, the second launch can fail only through something the first left
  // behind.
  options.settingsFile.clear();
  Launch();
  Wait(1);
}

}  // namespace
}  // namespace plumfall

/*
 * Checks when the audio ad registry lets an ad play and which provider it picks. Start builds a
 * scene with both providers and the registry; the tests steer it through stored settings, the
 * remote signal and the clock. The outcome is mostly read from the log, where Shown looks at the
 * text added since its last call. Settings are written before Start, since the registry takes them
 * up as it starts.
 */
#include <gtest/gtest.h>

#include "kit/ad_surfaces/ad_audio.h"
#include "kit/ads/game_ads_helper_bridge.h"
#include "kit/ads/manager/show_ledger.h"
#include "kit/remote_config/remote_signals.h"
#include "support/log_watch.h"
#include "surfaces_test.h"

namespace plumfall {
namespace {

// A common prefix of the two lines below, so a search for it finds either outcome of the time
// check.
constexpr char kTimeLine[] = "dodev: adau AdAudioHelper show cf time=";
constexpr char kTimeLineTrue[] = "dodev: adau AdAudioHelper show cf time=true";
constexpr char kTimeLineFalse[] = "dodev: adau AdAudioHelper show cf time=false";

class AdAudioTest : public SurfacesTest {
 protected:
  // Odeeo, then Audiomob, registered under the types that the scene gives them. Each sets its own when it wakes.
  void Start(AdAudioType odeeoInScene = AdAudioType::Odeeo, AdAudioType audiomobInScene = AdAudioType::Audiomob) {
    Launch([&](GameObject& scene) {
      odeeo = &scene.AddChild("Odeeo").Add<OdeeoAd>();
      // Written before the provider wakes, so a test can hand it a wrong type and see it
      // corrected.
      odeeo->typeAdAudio = static_cast<int>(odeeoInScene);
      audiomob = &scene.AddChild("Audiomob").Add<AudiomobAd>();
      audiomob->typeAdAudio = static_cast<int>(audiomobInScene);
      audiomob->eventSys = scene.AddChild("EventSystem");
      auto& registry = scene.AddChild("AdAudioHelper").Add<AdAudioHelper>();
      registry.listAdRes = {odeeo, audiomob};
    });
  }

  static AdAudioHelper& Registry() { return *AdAudioHelper::Instance(); }
  // Which provider the last show reached.
  std::string Shown() {
    // The exchange returns the old end of the log and stores the new one, so each line is
    // considered once.
    const std::string log = LoggedText().substr(std::exchange(logRead_, LoggedText().size()));
    if (log.find("Odeeo show") != std::string::npos) return "odeeo";
    if (log.find("AudiomobAd show") != std::string::npos) return "audiomob";
    // Reached only when no provider logged a show: the time line alone means the registry ran and
    // refused, and its absence means that no registry answered.
    return log.find(kTimeLine) != std::string::npos ? "refused" : "nothing";
  }

  size_t logRead_ = 0;
  OdeeoAd* odeeo = nullptr;
  AudiomobAd* audiomob = nullptr;
};

TEST_F(AdAudioTest, AnAdPlaysOnlyAfterEnoughInterstitials) {
  struct Case {
    int interstitials;
    std::optional<int> needed;
    bool offsetForm;
    std::string expected;
  };
  // The count must exceed the limit. With 2 stored, 2 interstitials are refused and 3 play. With
  // nothing stored, the area form plays from 1 and the offset form from 4.
  for (const Case& c : {Case{0, {}, false, "refused"}, Case{1, {}, false, "odeeo"}, Case{3, {}, true, "refused"},
                        Case{4, {}, true, "odeeo"}, Case{2, 2, false, "refused"}, Case{3, 2, true, "odeeo"}}) {
    SCOPED_TRACE(testing::Message() << c.interstitials << (c.offsetForm ? " offset" : " area"));
    Prefs().SetInt(ShowLedger::kInterstitialsEverKey, c.interstitials);
    if (c.needed) Prefs().SetInt("cf_adaudio_cofull", *c.needed);
    Start();
    // Discards what the start logged.
    Shown();
    c.offsetForm ? AdAudioHelper::show(10, 20, 30) : AdAudioHelper::show(nullptr, nullptr);
    // Copied before Shown moves the read mark past this text.
    const std::string log = LoggedText().substr(logRead_);
    EXPECT_EQ(Shown(), c.expected);
    if (c.expected == "refused") {
      // The time check passed, so the refusal came from the interstitial count.
      EXPECT_NE(log.find(kTimeLineTrue), std::string::npos);
    }
    // Every case needs a fresh stage, empty settings and a restarted platform, or the count and
    // limit of one would leak into the next.
    Stage::Get().Shutdown();
    Prefs().DeleteAll();
    platform.Restart();
    DeviceStandIn::Install("en");
  }
}

TEST_F(AdAudioTest, AnAdWaitsTheIntervalSinceTheLast) {
  Prefs().SetInt(ShowLedger::kInterstitialsEverKey, 5);
  Start();
  // Closing an ad starts the interval: 89 seconds later it still holds, and at 90 it is over.
  Registry().onCloseAd(odeeo);
  // On the steady clock, which a clock set back leaves alone.
  platform.Time().ShiftWallClock(-3600);
  platform.Time().Advance(89);
  EXPECT_FALSE(Registry().isOverTimeShow());
  AdAudioHelper::show(nullptr, nullptr);
  EXPECT_TRUE(WasLogged(kTimeLineFalse));
  EXPECT_EQ(Shown(), "refused");
  platform.Time().Advance(1);
  EXPECT_TRUE(Registry().isOverTimeShow());
}

TEST_F(AdAudioTest, TheOrderSkipsProvidersThatMayNotShow) {
  Prefs().SetInt("cf_count_show_aodiomob", 0);
  Start();
  EXPECT_EQ(Registry().ListTypeAdUse(), (std::vector<int>{0, 1, 0}));
  // A limit of 0 bars Audiomob. The picks fit a walk round 0, 1, 0 that passes over the middle
  // entry, which is why the next pick, once the limit is 1, is Audiomob.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Registry().getAd(), odeeo);

  // A new limit from the remote configuration reaches the running registry.
  RemoteSignals::OnAudioAdCount->Emit(1);
  EXPECT_EQ(Registry().getAd(), audiomob);
}

TEST_F(AdAudioTest, SwitchedOffTheOrderIsEmptyAndNothingShows) {
  Prefs().SetInt("cf_adaudio_enable", 0);
  // Plenty of interstitials, so the count cannot be the cause of the refusal.
  Prefs().SetInt(ShowLedger::kInterstitialsEverKey, 9);
  Start();
  EXPECT_TRUE(Registry().ListTypeAdUse().empty());
  EXPECT_EQ(Registry().getAd(), nullptr);
  AdAudioHelper::show(nullptr, nullptr);
  EXPECT_EQ(Shown(), "refused");
}

TEST_F(AdAudioTest, AnEmptyOrderIsEveryProviderByItsOwnType) {
  Prefs().SetString("cf_list_adaudio", "");
  Start(AdAudioType::Audiomob, AdAudioType::Audiomob);
  // The scene gave both providers the Audiomob type; Odeeo put its own back on waking, so the list
  // holds two different types.
  EXPECT_EQ(odeeo->typeAdAudio, 0);
  EXPECT_EQ(Registry().ListTypeAdUse(), (std::vector<int>{0, 1}));
}

TEST_F(AdAudioTest, HideReachesEveryProviderAndConsentNeedsARealString) {
  Start();
  AdAudioHelper::hide();
  EXPECT_FALSE(odeeo->Object().ActiveSelf());
  EXPECT_FALSE(audiomob->eventSys->ActiveSelf());

  // Five characters are not stored, six are.
  GameAdsHelperBridge::CBRequestGDPR->Emit(GameAdsHelperBridge::kConsentGiven, "CPXXX");
  EXPECT_FALSE(Prefs().HasKey("mem_iab_tcv2"));
  GameAdsHelperBridge::CBRequestGDPR->Emit(GameAdsHelperBridge::kConsentGiven, "CPXXXX");
  EXPECT_EQ(Prefs().GetString("mem_iab_tcv2"), "CPXXXX");
}

TEST_F(AdAudioTest, NothingHappensWithoutARegistry) {
  Prefs().SetInt(ShowLedger::kInterstitialsEverKey, 9);
  // Start was not called, so these static calls find no registry and must return without even
  // logging the time check.
  AdAudioHelper::show(nullptr, nullptr);
  AdAudioHelper::hide();
  EXPECT_EQ(Shown(), "nothing");
}

}  // namespace
}  // namespace plumfall

/*
 * Plays the ad plugin's part for banners: the tests ask the adapter to show one, raise the
 * plugin's events by hand and check the commands sent and the states heard. Reading the commands,
 * states or events also empties their record, so a bare Calls() marks the point from which the
 * next check counts. Time moves in two ways: RunSeconds runs frames, while Advance moves the clock
 * without any. Standard, collapsible and native collapsible banners are covered, with the timers
 * that reload one or swap it for another.
 */
#include "kit/ad_networks/network_test.h"

namespace plumfall {
namespace {

using enum AD_State;
using Type = PluginAdType;

constexpr auto kFoot = AD_BANNER_POS::BOTTOM;

class AdmobBanner : public NetworkTest {
 protected:
  void SetUp() override {
    Launch();
    Configure(&ObjectAdsCf::adCfPlacementBanner, "bn_menu,0,unit-A;unit-B");
  }

  // Returns true if a loaded banner could be put up at once, and false if it has yet to load.
  bool Show(bool highOnly = false) { return Admob().showBanner("bn_menu", kFoot, 0, 0, Listener(), 0, highOnly); }
  bool WasSent(std::string_view command) {
    // Compares the start only, so "loadBanner" also matches "loadBannerCl". Each call empties the
    // record, and two checks in a row look at separate stretches of time.
    return std::ranges::any_of(Calls(), [&](const std::string& call) { return call.starts_with(command); });
  }
};

TEST_F(AdmobBanner, TheShowComesFirstAndTheFloorsFollow) {
  EXPECT_FALSE(Show());
  FailLoad(Type::Banner, "bn_menu");
  FailLoad(Type::Banner, "bn_menu");
  EXPECT_EQ(Calls(), (Lines{"showBanner bn_menu 1 0 0 0 false 0", "loadBanner bn_menu unit-A false",
                            "loadBanner bn_menu unit-B false"}));
  EXPECT_EQ(Heard(), States{AD_LOAD_FAIL});

  // With highOnly the first floor is the only one asked: its failure ends the load and unit-B is
  // not tried.
  Show(true);
  FailLoad(Type::Banner, "bn_menu");
  EXPECT_EQ(Calls().back(), "loadBanner bn_menu unit-A false");
  EXPECT_EQ(Heard(), States{AD_LOAD_FAIL});
}

TEST_F(AdmobBanner, AnOldBannerIsShownAndThenReplaced) {
  Show();
  Raise("onLoaded", Type::Banner, "bn_menu");
  EXPECT_TRUE(Show());
  EXPECT_EQ(Heard(), (States{AD_LOAD_OK, AD_SHOW}));
  Calls();
  // A reload is sent a moment after the show, so a check made at once would pass without proving
  // anything.
  RunSeconds(0.2f);
  EXPECT_FALSE(WasSent("loadBanner"));

  platform.Time().Advance(Ads().currConfig.timeReloadBanner);
  // The expired banner still goes up, so the place is not left empty while its replacement loads.
  EXPECT_TRUE(Show());
  RunSeconds(0.2f);
  EXPECT_TRUE(WasSent("loadBanner"));
}

// Its age runs on the steady clock: a clock set back an hour does not keep it on screen.
TEST_F(AdmobBanner, AnOldBannerIsReplacedAlsoAfterTheClockWasSetBack) {
  Show();
  Raise("onLoaded", Type::Banner, "bn_menu");
  platform.Time().ShiftWallClock(-3600);
  platform.Time().Advance(Ads().currConfig.timeReloadBanner);
  Calls();
  EXPECT_TRUE(Show());
  RunSeconds(0.2f);
  EXPECT_TRUE(WasSent("loadBanner"));
}

TEST_F(AdmobBanner, OnlyABannerOnScreenReloadsByItself) {
  Ads().currConfig.timeAutoReloadBanner = 5;
  Ads().banner.memPlacementBn = "bn_menu";
  Show();
  Raise("onLoaded", Type::Banner, "bn_menu");
  // Hidden for 6 s, past the limit of 5, the banner must not spend a request that nobody would
  // see. Once it is shown again, the same wait does reload it.
  Admob().hideBanner();
  Calls();
  RunSeconds(6);
  EXPECT_FALSE(WasSent("loadBanner"));
  Show();
  RunSeconds(6);
  EXPECT_TRUE(WasSent("loadBanner"));
}

// The banners' timers count the seconds of the ads' steady clock: a window minimised for as long as a timer's limit
// comes back to its step in the first frame, where the frames that it ran no longer added those seconds.
enum class BannerStep { StandardReload, CollapsibleReload, CollapsibleToStandard };

struct BannerTimerCase {
  const char* name;
  BannerStep timer;
  // What the timer sends when it runs out.
  const char* command;
};

// GoogleTest finds this by its name and prints the case's name on a failure, not its raw bytes.
void PrintTo(const BannerTimerCase& c, std::ostream* out) { *out << c.name; }

class AdmobBannerTimer : public AdmobBanner, public testing::WithParamInterface<BannerTimerCase> {
 protected:
  static constexpr int kLimitSeconds = 5;

  // Puts the banner on screen with the timer running.
  void StartTimer(BannerStep timer) {
    ObjectAdsCf& rules = Ads().currConfig;
    if (timer == BannerStep::StandardReload) {
      rules.timeAutoReloadBanner = kLimitSeconds;
      Ads().banner.memPlacementBn = "bn_menu";
      Show();
      Raise("onLoaded", Type::Banner, "bn_menu");
      // The standard banner's timer needs the impression as well as the load.
      return Raise("onImpresstion", Type::Banner, "bn_menu");
    }
    if (timer == BannerStep::CollapsibleReload) {
      rules.timeAutoReloadBannerCl = kLimitSeconds;
      Ads().banner.memPlacementCl = "cl_menu";
    } else {
      rules.timeChangeCl2Banner = kLimitSeconds;
      Ads().banner.memPlacementBn = "cl_menu";
      // The change to a standard banner depends on this value; with 1 the collapsible stays.
      Ads().getCfAdsPlacement("cl_menu", 1)->flagShow = 2;
    }
    Admob().showCollapseBanner("cl_menu", kFoot, 0, 0, 0, {});
    // The request names cl_menu, but the plugin's events carry cl_default, the placement that
    // serves it.
    Raise("onLoaded", Type::Collapsible, "cl_default");
    Raise("onImpresstion", Type::Collapsible, "cl_default");
  }
};

TEST_P(AdmobBannerTimer, RunsOutWhileTheWindowIsAway) {
  StartTimer(GetParam().timer);
  Calls();
  RunSeconds(1);
  EXPECT_FALSE(WasSent(GetParam().command)) << "not before its limit";

  // Moves the clock past the limit with no frame run, as for a minimised window. A timer that
  // added up frame times would still stand at about 1 s.
  platform.Time().Advance(kLimitSeconds);
  // A reload follows a tenth of a second after the frame that finds the timer run out.
  RunSeconds(0.2f);
  EXPECT_TRUE(WasSent(GetParam().command));
}

// The space at the end of "loadBanner " and "loadBannerCl " matters: commands are matched by their
// start, and without it the standard case would accept a collapsible reload.
INSTANTIATE_TEST_SUITE_P(
    Timers, AdmobBannerTimer,
    testing::Values(BannerTimerCase{"StandardReload", BannerStep::StandardReload, "loadBanner "},
                    BannerTimerCase{"CollapsibleReload", BannerStep::CollapsibleReload, "loadBannerCl "},
                    BannerTimerCase{"CollapsibleToStandard", BannerStep::CollapsibleToStandard, "showBnNt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdmobBanner, ACollapseSwitchesToTheStandardBannerIfTheRuleSaysSo) {
  for (const int flag : {1, 2}) {
    Ads().getCfAdsPlacement("cl_menu", 1)->flagShow = flag;
    Admob().showCollapseBanner("cl_menu", kFoot, 0, 0, 0, {});
    Raise("onLoaded", Type::Collapsible, "cl_default");
    Raise("onShowed", Type::Collapsible, "cl_default");
    EXPECT_TRUE(Ads().banner.isBannerClExpand);
    EXPECT_EQ(Events(), Lines{"show_ads_banner_cletr"});
    Raise("onDismissed", Type::Collapsible, "cl_default");
    // The banner is sent on the collapse with flag 2 and not with flag 1.
    EXPECT_EQ(WasSent("showBnNt"), flag == 2);
  }
}

TEST_F(AdmobBanner, ANativeCollapsibleStandsInForTheBannerUntilItIsClosed) {
  Ads().showBanner("menu", kFoot, App_Open_ad_Orien::Orien_Portraid, 0, 0, 0);
  Admob().loadNtCl("cl_menu", {});
  Raise("onLoaded", Type::NativeCollapsible, "cl_default");
  Calls();
  EXPECT_TRUE(Admob().showNtCl("cl_menu", kFoot, 0, 0, false, {}));
  // The ad was loaded beforehand, so showing it sends no new request.
  EXPECT_FALSE(WasSent("loadNativeCl"));
  Raise("onShowed", Type::NativeCollapsible, "cl_default");
  // The banner below is hidden when the ad reports itself shown, not when the show is requested,
  // and it returns on the dismissal.
  EXPECT_TRUE(WasSent("hideBnNt"));
  Raise("onImpresstion", Type::NativeCollapsible, "cl_default");
  Raise("onDismissed", Type::NativeCollapsible, "cl_default");
  EXPECT_TRUE(WasSent("showBnNt"));
  // The earlier ad has been used up, so this show has to start a load.
  Admob().showNtCl("cl_menu", kFoot, 0, 0, false, {});
  EXPECT_TRUE(WasSent("loadNativeCl"));
}

}  // namespace
}  // namespace plumfall

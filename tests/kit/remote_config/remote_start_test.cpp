// The start of the game under the packaged files, faulty values and the update prompt.

#include <limits>

#include "base/format.h"
#include "engine/assets/assets.h"
#include "kit/ads/ads_helper.h"
#include "kit/analytics/fir_helper.h"
#include "platform/platform.h"
#include "support/remote_config_test.h"

namespace plumfall {
namespace {

// The prompt counts as shown when its update button is visible.
constexpr const char* kPrompt = "btUpdate";
constexpr const char* kMenu = "UIMainMenuScreen";
constexpr double kHour = 3600;

using RemoteStart = RemoteConfigTest;

// Replaces every value inside a document. Each keeps its type, so that the pass runs to its end.
Json Spoilt(const Json& value, int number, const std::string& text) {
  Json copy = value.IsNumber() ? Json(number) : Json(text);
  // The recursion keeps the keys and replaces the values below them: with 0 and "9", {"ver": 3,
  // "name": "a"} becomes {"ver": 0, "name": "9"}.
  for (const auto& [key, member] : value.Members()) copy.Set(key, Spoilt(member, number, text));
  for (const Json& item : value.Items()) copy.Add(Spoilt(item, number, text));
  return copy;
}

TEST_F(RemoteStart, TheDefaultFileStartsQuicklyAndWithoutAnAdEveryTime) {
  remoteFile = "RemoteConfig/default";
  // The preferences stay from round to round, so these are a first start, a restart at once and a
  // start a day later.
  for (const double hoursAway : {0, 0, 24}) {
    WallClock().ShiftWallClock(hoursAway * kHour);
    Launch();
    Await(kMenu, 3);
    // Three more seconds in the menu catch an ad or a prompt that comes late.
    Wait(3);
    EXPECT_FALSE(IsVisible("TestAd") || IsVisible(kPrompt) || IsVisible("DoneBtn"));
    EXPECT_GE(AdsHelper::Instance()->currConfig.fullDeltatime, 180'000);
    EXPECT_EQ(AdsHelper::Instance()->currConfig.full2TypeShow, 0);
  }
}

TEST_F(RemoteStart, TheEverythingFileIsAppliedWholeAndOpensTheGates) {
  remoteFile = "RemoteConfig/everything";
  LaunchWith();
  EXPECT_TRUE(WasLogged("parserConfig1"));
  EXPECT_EQ(TextOf("txtDes"), "New levels and a smoother drop are waiting for you.");
  Await("DoneBtn");

  // Both starts fall within the thirty hours for which a prompt rests after it was shown.
  for (const double hoursAway : {0, 24}) {
    WallClock().ShiftWallClock(hoursAway * kHour);
    LaunchWith();
    EXPECT_FALSE(IsVisible(kPrompt));
    Await(kMenu);
  }
}

TEST_F(RemoteStart, AFailedOrStalledFetchLeavesTheStoredValues) {
  // Stores a short splash. The menu arriving within three seconds below shows that this value is
  // still in force.
  LaunchWithText(R"({"time_splash_scr": 2})");
  remoteFile = folder.Path() + "/missing.json";
  LaunchWith();
  EXPECT_EQ(*FIRhelper::isFetchConfig, 0);
  Await(kMenu, 3);

  Launch();
  // With an infinite delay the answer never comes, so the start has to go on without it.
  RemoteConfigStandIn::Get().answerDelay = std::numeric_limits<double>::infinity();
  Await(kMenu, 3);
}

TEST_F(RemoteStart, ABrokenDocumentIsSkippedButAWrongTypeEndsThePass) {
  // One document is cut short and the other is an array where an object belongs. Both are passed
  // over, and the 1 beside them is still stored.
  LaunchWithText(R"({"ads_region_android": "{\"default\": {", "cf_ids_placement": [1], "cf_enable_time": 1})");
  EXPECT_EQ(Prefs().GetInt("cf_enable_time"), 1);

  for (const char* fault :
       {R"("cf_game_update_android": {"version": 19})", R"("time_splash_scr": "soon")", R"("time_splash_scr": 12.5)",
        R"("time_splash_scr": true)", R"("time_splash_scr": [])", R"("ads_region_android": {"default": 3})",
        R"("cf_ids_placement": {"cf_full": {"a": {}}})", R"("ads_region_android": {"us": {"bnReload": 1e30}})",
        R"("ads_region_android": {"us": {"cf_lv_ktro": true}})",
        R"("ads_region_android": {"us": {"cf_lv_ktro": "7.5"}})",
        R"("ads_region_android": {"us": {"cf_lv_ktro": null}})",
        R"("ads_region_android": {"us": {"step_show_full": 3}})",
        R"("ads_region_android": {"us": {"special_con": []}})", R"("cf_more_game_android": {"id": 1, "games": [7]})"}) {
    // Doubled braces stand for single ones and the pair between them takes the fault, giving for
    // example {"time_splash_scr": "soon", "cf_enable_time": 2}. The 1 stored above would become 2
    // if the pass went on.
    LaunchWithText(Format(R"({{{}, "cf_enable_time": 2}})", fault));
    EXPECT_EQ(Prefs().GetInt("cf_enable_time"), 1) << fault;
  }
}

// Every value arrives as text, which a text setting keeps as it comes and a number setting reads as a whole number.
TEST_F(RemoteStart, AValueIsTakenAsItsSettingReadsItAndTheRestOfThePassRuns) {
  struct Case {
    const char* values;
    const char* preference;
    // Its type also decides whether the preference is read back as text or as a number.
    Json stored;
  };
  // A number beyond the range of int is held at the limit instead of wrapping. cf_lv_ktro rounds
  // 7.6 to 8, whereas 12.5 for the splash time ends the pass in the test above.
  const Case kCases[] = {
      {R"("cf_url_mylog": [])", "mem_url_log", "[]"},
      {R"("cf_url_mylog": 12)", "mem_url_log", "12"},
      {R"("time_splash_scr": "12")", "time_splash_scr", 12},
      {R"("cf_per_post_iap": -2147483648)", "cf_per_post_iap", std::numeric_limits<int>::min()},
      {R"("cf_per_post_iap": 99999999999)", "cf_per_post_iap", std::numeric_limits<int>::max()},
      {R"("ads_region_android": {"us": {"cf_lv_ktro": "7"}})", "cf_lv_ktro", 7},
      {R"("ads_region_android": {"us": {"cf_lv_ktro": 7.6}})", "cf_lv_ktro", 8},
      // What the pass does not read cannot end it.
      {R"("ads_region_android": {"fr": {"cf_lv_ktro": []}})", nullptr, {}},
      {R"("cf_ids_placement": {"cf_unknown": 5, "cf_full_img": {"a": {"list": "x"}}})", "mem_ad_placement_low", "x"},
  };
  // Each launch sends a new marker, starting with 2, so the check cannot pass on the value left by
  // the launch before.
  int marker = 1;
  for (const auto& [values, preference, stored] : kCases) {
    LaunchWithText(Format(R"({{{}, "cf_enable_time": {}}})", values, ++marker));
    EXPECT_EQ(Prefs().GetInt("cf_enable_time"), marker) << values;
    if (!preference) continue;
    EXPECT_EQ(stored.IsString() ? Json(Prefs().GetString(preference)) : Json(Prefs().GetInt(preference)), stored)
        << values;
  }
}

TEST_F(RemoteStart, ExtremeNumbersAndHostileTextsNeverStopTheStart) {
  const Json everything = Json::Parse(Assets::Read("RemoteConfig/everything")).value();
  const std::pair<int, std::string> kCases[] = {{std::numeric_limits<int>::max(), "file:///../../escape.png/../x"},
                                                {std::numeric_limits<int>::min(), "\",\\;#&|:\xff{0}<size=99999>"},
                                                {0, std::string(100'000, '9')}};
  for (const auto& [number, text] : kCases) {
    LaunchWith(Spoilt(everything, number, text));
    // The default of 1 is none of the numbers sent, so a missing preference cannot be taken for
    // the 0 of the last case.
    EXPECT_EQ(Prefs().GetInt("cf_enable_ntcl_panel", 1), number);
    Await(kMenu, 70);
    // This start brings no new values, so it runs on the extreme ones that the first start stored.
    LaunchWith();
    Await(kMenu, 70);
    Prefs().DeleteAll();
  }
}

class UpdatePromptTest : public RemoteConfigTest {
 protected:
  // Whether the prompt is up after a start with that remote document.
  bool Prompts(std::string_view document, double hoursAway = 0) {
    // The shift is relative, so the hours of successive calls add up.
    WallClock().ShiftWallClock(hoursAway * kHour);
    LaunchWith(Json().Set("cf_game_update_android", document));
    return IsVisible(kPrompt);
  }

  std::string TapUpdate() {
    struct Recorder : UrlOpener {
      bool Open(std::string_view address) override { return !(url = address).empty(); }
      std::string url;
    };
    auto recorder = std::make_unique<Recorder>();
    // Moving the unique_ptr hands over ownership but leaves the recorder where it is, so this
    // reference stays good. The text is copied on return.
    const std::string& url = recorder->url;
    Platform::Current().urlOpener = std::move(recorder);
    TapWhenReady(kPrompt);
    return url;
  }
};

TEST_F(UpdatePromptTest, AnOptionalOneWaitsItsDaysAndThenRestsThirtyHours) {
  const char* document = R"({"status": 1, "version": 19, "day": 3, "title": "Hi"})";
  EXPECT_FALSE(Prompts(document));
  // The first check starts the three days: at 48 hours the prompt still waits, and at 72 it shows.
  // After that it rests at 29 hours and is back at 31.
  EXPECT_FALSE(Prompts(document, 48));
  ASSERT_TRUE(Prompts(document, 24));
  // The document gives no link, so the address is made from the package name.
  EXPECT_TRUE(TapUpdate().ends_with("com.example.plumfall"));
  EXPECT_FALSE(IsVisible(kPrompt));
  EXPECT_FALSE(Prompts(document, 29));
  ASSERT_TRUE(Prompts(document, 2));
  TapWhenReady("closeButton");
  EXPECT_FALSE(IsVisible(kPrompt));
}

// A clock set back puts the first check and the last showing ahead of it: the days to wait and the thirty hours start
// again from the first check that finds them so, and hold the prompt back no longer than they last.
TEST_F(UpdatePromptTest, AClockSetBackHoldsAnOptionalOneBackNoLongerThanItsRest) {
  const char* document = R"({"status": 1, "version": 19})";
  ASSERT_TRUE(Prompts(document));
  TapWhenReady("closeButton");
  // The last showing now lies 72 hours ahead. The rest starts again here, so the prompt is back
  // after 31 hours, not after 72 and thirty more.
  EXPECT_FALSE(Prompts(document, -72));
  EXPECT_FALSE(Prompts(document, 29));
  EXPECT_TRUE(Prompts(document, 2));
}

TEST_F(UpdatePromptTest, AForcedOneCannotBeClosedAndReturnsWithoutAFetch) {
  ASSERT_TRUE(Prompts(R"({"status": 2, "version": 18, "link": "https://example.com/new"})"));
  EXPECT_EQ(TapUpdate(), "https://example.com/new");
  EXPECT_TRUE(IsVisible(kPrompt));
  EXPECT_FALSE(IsVisible("closeButton"));
  // The empty document holds no update, so the prompt has to come from what the earlier start
  // stored.
  EXPECT_TRUE(Prompts(""));
}

TEST_F(UpdatePromptTest, NoneForAnOlderVersionOrWithNowhereToGo) {
  // Version 18 was enough for the forced prompt above; 17 is not, even with status 2.
  EXPECT_FALSE(Prompts(R"({"status": 2, "version": 17})"));
  // The version is new enough, but an empty gameid and no link leave no address to open.
  EXPECT_FALSE(Prompts(R"({"status": 2, "version": 19, "gameid": ""})"));
}

}  // namespace
}  // namespace plumfall

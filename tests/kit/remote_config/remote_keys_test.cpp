// Every remote key reaches its target, and is still in force at a next start that fetches nothing.

#include "base/text.h"
#include "core/storage/player_prefs_base.h"
#include "game/data/config_manager.h"
#include "kit/ad_surfaces/ad_audio.h"
#include "kit/ad_surfaces/ad_canvas_providers.h"
#include "kit/ads/ads_fixture.h"
#include "kit/ads/ads_helper.h"
#include "kit/analytics/fir_helper.h"
#include "kit/remote_config/remote_signals.h"
#include "kit/startup/sdk_manager.h"
#include "support/remote_config_test.h"

namespace plumfall {
namespace {

using RemoteKeys = RemoteConfigTest;
using Rules = ObjectAdsCf;

// Goes through the current instance at each call, so a test that launches again asks again instead
// of keeping an old reference.
const Rules& LiveRules() { return AdsHelper::Instance()->currConfig; }

// "key" or "key>preference", parted by blanks.
constexpr const char* kStoredNumbers =
    "level_show_request_IDFA_iOS>lv_show_request_idfa cf_ver_os_show_idfa cf_ver_game_show_idfa cf_count_open_checkcon "
    "cf_lv_checkcon cf_trathai_xadu cf_adcanvas_CMP cf_adcanvas_enable cf_adcanvas_alshow cf_adcanvas_click "
    "cf_adaudio_enable cf_adaudio_CMP cf_adaudio_deltatime cf_adaudio_cofull cf_flag_mylog>mem_flag_log "
    "is_unload_when_lowmem cf_per_post_adva>mem_va_of_ad_postfir time_splash_scr cf_show_first_open "
    "cf_count_show_aodiomob cf_time_close_ntfull cf_time_close_ntfull2 cf_show_langage cf_per_post_iap "
    "cf_use_native_cl "
    "cf_use_native_bn cf_bnnt_refresh cf_ntcl_closeclick>cf_ntcl_clos_w_click cf_ss_show2_first "
    "cf_mode_guildline>cf_mode_nav cf_building_object>cf_building_quest cf_enable_time cf_booster_position "
    "cf_rank_challenge_enable>cf_active_mode_ranking_challenge cf_enable_clnt>cf_enable_ntcl "
    "cf_enable_ntcl_ingame>cf_enable_ntclingame cf_enable_ntcl_panel";
// Each row is also the value that is sent: "LvShowRate>mem_lv_showrate" goes out whole under
// LvShowRate and is expected whole in mem_lv_showrate.
constexpr const char* kStoredTexts =
    "cf_ads_placement LvShowRate>mem_lv_showrate cf_url_mylog>mem_url_log cf_ntfull_fb_excluse cf_ntcl_fb_excluse "
    "cf_bonus_time_sys>bonus_time_sys cf_feature_sys cf_rank_challenge_data>cf_data_rank_challenge_config "
    "cf_show_menu>cf_pack_show_menu cf_adsbreak_sys>cf_adsbreaksys";

TEST_F(RemoteKeys, SingleValuesReachTheirPreferences) {
  Json values;
  PreferenceTable expected;
  // Counting up gives each key a number of its own, so a value that lands in the wrong preference
  // is noticed.
  int number = 100;
  for (const std::string& row : Split(kStoredNumbers, ' ')) {
    // Without a ">" the split gives one part, which is then both front and back. The first row
    // sends 101 as level_show_request_IDFA_iOS and expects it in lv_show_request_idfa.
    values.Set(Split(row, '>').front(), ++number);
    expected[Split(row, '>').back()] = number;
  }
  for (const std::string& row : Split(kStoredTexts, ' ')) {
    values.Set(Split(row, '>').front(), row);
    expected[Split(row, '>').back()] = row;
  }
  // Set changes values itself, so the later launch sends these three as well. They are checked
  // through getters below instead of through the table.
  LaunchWith(values.Set("cf_banner_reload_time", 7).Set("cf_cl_banner", "4,5").Set("cf_new_devoz_system", "2,3"));

  // HasKey comes first, so a missing preference fails the check before the result of Find is
  // dereferenced.
  for (const auto& [key, value] : expected) EXPECT_TRUE(Prefs().HasKey(key) && *Prefs().Find(key) == value) << key;
  EXPECT_EQ(PlayerPrefsUtil::CLBannerReloadTime(), 7);
  // The two texts are joined without a separator: "4,5" and "2,3" make "4,52,3".
  EXPECT_EQ(PlayerPrefsUtil::CF_CollapseBanner() + PlayerPrefsUtil::CF_NewDevozMerge(), "4,52,3");
  EXPECT_EQ(AdsHelper::Instance()->useNativeCollapse, values["cf_use_native_cl"].AsInt());
  EXPECT_EQ(AdsHelper::Instance()->useNativeBn, values["cf_use_native_bn"].AsInt());
  EXPECT_EQ(AdsHelper::Instance()->isNtclCloseWhenClick, values["cf_ntcl_closeclick"].AsInt());
  // The fetched 7 has to win over the default of 1, while a key that was not sent gives back the
  // fallback.
  EXPECT_EQ(FIRhelper::FirConfigGet("cf_banner_reload_time", int64_t{1}), 7);
  EXPECT_EQ(FIRhelper::FirConfigGet("absent", "fallback"), "fallback");

  // The same document arrives once more, yet this preference must stay at 0 and not return to 101.
  // Reading it with a default of -1 tells a stored 0 from a missing one.
  Prefs().SetInt("lv_show_request_idfa", 0);
  LaunchWith(values);
  EXPECT_EQ(Prefs().GetInt("lv_show_request_idfa", -1), 0);
}

TEST_F(RemoteKeys, NumbersReachTheRuleSet) {
  // The last column is the factor between the number sent and the number in the rule set. The
  // tenth row, fullTimeStart, is sent as 110 and has to arrive as 110000.
  const std::tuple<std::string, int Rules::*, int> kRows[] = {
      {"maskAdsStatus", &Rules::maskAdsStatus, 1},
      {"bnReload", &Rules::timeReloadBanner, 1},
      {"bnChangeCl", &Rules::timeChangeCl2Banner, 1},
      {"bnAutoReload", &Rules::timeAutoReloadBanner, 1},
      {"bnclAutoReload", &Rules::timeAutoReloadBannerCl, 1},
      {"bnclTypeAutoReload", &Rules::typeAutoReloadBannerCl, 1},
      {"fullTotalOfday", &Rules::fullTotalOfday, 1},
      {"fullLevelStart", &Rules::fullLevelStart, 1},
      {"fullSessionStart", &Rules::fullSessionStart, 1},
      {"fullTimeStart", &Rules::fullTimeStart, 1000},
      {"defaultFullNumover", &Rules::fullDefaultNumover, 1},
      {"fullShowPlaying", &Rules::fullShowPlaying, 1},
      {"fullDeltatime", &Rules::fullDeltatime, 1000},
      {"fullImgDeltatime", &Rules::fullImgDeltatime, 1000},
      {"loadMaxLow", &Rules::isLoadMaxLow, 1},
      {"giftTotalOfday", &Rules::giftTotalOfday, 1},
      {"giftDeltatime", &Rules::giftDeltatime, 1000},
      {"Sdk_version_show_banner", &Rules::verShowBanner, 1},
      {"cf_open_ad_typen", &Rules::OpenAdShowtype, 1},
      {"cf_open_ad_showat", &Rules::OpenAdShowat, 1},
      {"cf_open_ad_show_firstopen", &Rules::OpenAdIsShowFirstOpen, 1},
      {"cf_open_ad_deltime", &Rules::OpenAdDelTimeOpen, 1},
      {"cf_open_ad_level_show", &Rules::OpenadLvshow, 1},
      {"cf_open_ad_wait_first", &Rules::OpenAdTimeWaitShowFirst, 1},
      {"cf_type_myopenad", &Rules::typeMyopenAd, 1},
      {"full2LevelStartn", &Rules::full2LevelStart, 1},
      {"full2StartTime", &Rules::full2Starttime, 1000},
      {"full2SessionTime", &Rules::full2Sessiontime, 1000},
      {"full2CountFull", &Rules::full2CountFull, 1},
      {"full2Deltatime", &Rules::full2Deltatime, 1000},
      {"full2TypeShow", &Rules::full2TypeShow, 1},
      {"full2Numover", &Rules::full2Numover, 1},
  };
  Json entry;
  int number = 100;
  for (const auto& row : kRows) entry.Set(std::get<0>(row), ++number);
  // The whole entry goes into both region documents, so the table need not say which of the two a
  // key is read from.
  const Json document = Json().Set("default", entry);

  // The second launch sends an empty object, so the same numbers have to come from what the first
  // one stored.
  for (const Json& values :
       {Json(Json().Set("ads_region_android", document).Set("ads_region2_android", document)), Json()}) {
    LaunchWith(values);
    for (const auto& [key, field, scale] : kRows) EXPECT_EQ(LiveRules().*field, *entry[key].AsInt() * scale) << key;
  }
}

TEST_F(RemoteKeys, OrdersAndFloorsReachTheRuleSet) {
  LaunchWithText(R"({
    "ads_region_android": {"default": {
      "fullExcluseRun": "8,9", "interval_showfull": "1,5,2;6,9,3", "interval_showcl": "1,4,7", "step_show_native": "10",
      "steplevel_showfull": "1;10;cir:0", "step_show_banner": "cir:6", "step_show_full": "re:0", "step_show_gift": "cir:0",
      "special_con": {"type": 1, "data": [{"start": 500, "end": 600, "delta": 5, "full": "cir:0", "gift": "cir:0"}]},
      "cf_open_newlogic": "12", "cf_lv_ktro": 2.6, "cf_logic_iron": 1}},
    "ads_region2_android": {"default": {"full2Step": "cir:21"}},
    "mytarget_ad_placement": {"us": {"cf_banner": "a", "cf_full": "b", "cf_gift": "c"}},
    "yandex_ad_placement": {"default": {"cf_banner": "d", "cf_full": "e", "cf_gift": "f"}},
    "cf_ads_placement": {"nt_shop": {"lv": 33}}})");
  const Rules& rules = LiveRules();
  EXPECT_EQ(rules.fullExcluseShowRunning, NetworkCodes({8, 9}));
  // Writing the parsed intervals back as text shows in one comparison that none was lost and that
  // their order held.
  EXPECT_EQ(Rules::listIntervaltoString(rules.fullListIntervalShow), "1,5,2;6,9,3");
  EXPECT_EQ(Rules::listIntervaltoString(rules.clListIntervalShow), "1,4,7");
  EXPECT_EQ(rules.fullListStepLevelShow.size(), 1u);
  EXPECT_EQ(rules.listSpecialShow.size(), 1u);
  EXPECT_EQ(Names({rules.stepShowBanner, rules.stepShowFull, rules.stepShowGift, rules.full2StepShow}),
            Names({"cir:6", "re:0", "cir:0", "cir:21"}));
  // Each floor has a letter of its own, so a swapped or missing one shows by its place in the
  // joined text. The first three come from a "us" entry and the others from "default", and this
  // player gets both.
  EXPECT_EQ(rules.mytargetStepFloorECPMBanner + rules.mytargetStepFloorECPMFull + rules.mytargetStepFloorECPMGift +
                rules.yandexStepFloorECPMBanner + rules.yandexStepFloorECPMFull + rules.yandexStepFloorECPMGift,
            "abcdef");
  EXPECT_TRUE(WasLogged("parserConfig1"));
  EXPECT_EQ(AdsHelper::Instance()->isNewlogFirtOpen, 12);
  // The preference holds a whole number, so 2.6 is rounded to 3 and not cut to 2.
  EXPECT_EQ(Prefs().GetInt("cf_lv_ktro"), 3);
  // The document sends 1. A missing preference would read as -1, so the 0 was really written.
  EXPECT_EQ(Prefs().GetInt("mem_cf_login_iron", -1), 0) << "another network brought this player";
  EXPECT_EQ(AdsHelper::Instance()->getCfAdsPlacement("nt_shop", -1)->lvStart, 33);
}

TEST_F(RemoteKeys, MatchingRegionsApplyInTheDocumentsOrder) {
  const char* defaultFirst = R"({"default": {"fullTotalOfday": 20}, "vn,th": {"fullTotalOfday": 8}})";
  const char* defaultLast = R"({"vn,th": {"fullTotalOfday": 8}, "default": {"fullTotalOfday": 20}})";
  // Matching entries are applied one after another and the later one overwrites. For "vn" the
  // first document sets 20 and then 8, the second 8 and then 20, so a default placed last wins
  // over the region. An unknown or other country gets the default alone.
  const std::tuple<const char*, const char*, int> kCases[] = {
      {"", defaultFirst, 20}, {"us", defaultFirst, 20}, {"vn", defaultFirst, 8}, {"vn", defaultLast, 20}};
  for (const auto& [player, document, total] : kCases) {
    // The country has to be set before the launch, as the regions are matched while the values are
    // applied.
    country = player;
    LaunchWith(Json().Set("ads_region_android", document));
    EXPECT_EQ(LiveRules().fullTotalOfday, total) << player << document;
    // Clears what this case stored, so that the next total comes from its own document.
    Prefs().DeleteAll();
  }
  EXPECT_EQ(LiveRules().countrycode, "vn");
}

TEST_F(RemoteKeys, PlacementListsAreJoinedByFormat) {
  const std::pair<std::string, std::string Rules::*> kFormats[] = {
      {"cf_openad", &Rules::adCfPlacementOpen},
      {"cf_banner", &Rules::adCfPlacementBanner},
      {"cf_native_bn", &Rules::adCfPlacementBnNt},
      {"cf_native_cl", &Rules::adCfPlacementNattiveCl},
      {"cf_banner_collapse", &Rules::adCfPlacementCollapse},
      {"cf_banner_rect", &Rules::adCfPlacementRect},
      {"cf_native", &Rules::adCfPlacementNative},
      {"cf_nativefull", &Rules::adCfPlacementNtFull},
      {"cf_multintfull", &Rules::adCfPlacementMNtFull},
      {"cf_full", &Rules::adCfPlacementFull},
      {"cf_gift", &Rules::adCfPlacementGift},
  };
  Json document;
  for (const auto& [format, field] : kFormats) {
    // The placement "first" has no idx_high_priority, to show which number stands in for it;
    // "second" gives one, and carries the format's name as its list so that a mixed-up field is
    // noticed.
    Json placements = *Json::Parse(R"({"first": {"list": "a;b"}})");
    document.Set(format, placements.Set("second", Json().Set("idx_high_priority", 1).Set("list", format)));
  }
  LaunchWith(Json().Set("cf_ids_placement", document));
  // This launch brings no document, so the joined texts have to survive in storage.
  LaunchWith();
  // Name, priority and list are joined by commas, and placements by "#". A missing priority
  // becomes -1, so cf_full gives "first,-1,a;b#second,1,cf_full".
  for (const auto& [format, field] : kFormats) EXPECT_EQ(LiveRules().*field, "first,-1,a;b#second,1," + format);
}

TEST_F(RemoteKeys, AdaptersAndRegistriesAreToldTheirValues) {
  Names heard;
  // The listeners are set up through afterStart, so that they are connected by the time the values
  // are announced.
  afterStart = [&heard] {
    using Signals = RemoteSignals;
    for (const auto* signal : {&Signals::OnNativeFullClick, &Signals::OnLowerFloorIds, &Signals::OnAdCanvasIds,
                               &Signals::OnNativeFullExclusion, &Signals::OnNativeCollapsibleExclusion}) {
      (*signal)->Connect(nullptr, [&heard](const std::string& text) { heard.push_back(text); });
    }
    // This signal carries a number, which is turned into text to keep its place in the same
    // record.
    Signals::OnAudioAdCount->Connect(nullptr, [&heard](int count) { heard.push_back(std::to_string(count)); });
  };
  LaunchWithText(R"({
    "ads_region2_android": {"default": {"cf_ntfull_click": "1,2,3,4,5"}},
    "cf_ids_placement": {"cf_full_img": {"a": {"list": "no"}, "b": {"list": "low"}}, "cf_immersive": {"c": {"list": "canvas"}}},
    "admob_defaultid_android": {"admob": {"cf_open": "open0", "cf_full_img_id": "image0"}, "iron": {"cf_open": "open3"}},
    "cf_count_show_aodiomob": 9, "cf_ntfull_fb_excluse": "1;2;0", "cf_ntcl_fb_excluse": "3;4;0"})");
  // The order of the announcements is part of the check. Of the two cf_full_img placements only
  // the list of the later one, "low", is heard.
  EXPECT_EQ(heard, Names({"1,2,3,4,5", "low", "canvas", "9", "1;2;0", "3;4;0"}));
  Names stored;
  // What was announced must also be stored for the next start. The open id of admob goes to the
  // df0 key and that of iron to the df3 key.
  for (const char* key : {"mem_cf_ntfull_lic", "mem_ad_placement_low", "mem_list_ids_low", "mem_df0_open_id",
                          "mem_df_full_img_id", "mem_df3_open_id"}) {
    stored.push_back(Prefs().GetString(key));
  }
  EXPECT_EQ(stored, Names({"1,2,3,4,5", "low", "canvas", "open0", "image0", "open3"}));
  // The running game's registries took theirs.
  ASSERT_EQ(GoogleHelper::Instance()->listIds.size(), 1u);
  EXPECT_EQ(GoogleHelper::Instance()->listIds[0].ids, Names({"canvas"}));
  EXPECT_EQ(AdAudioHelper::Instance()->CfCountShowAudioMob, 9);
}

TEST_F(RemoteKeys, DefaultIdsReachTheAdapterOfTheirNetwork) {
  Lines calls;
  // The adapters belong to objects in the running game, so they can only be created once it has
  // started. The hook captures calls by reference, which therefore has to outlive the launch.
  afterStart = [&calls] {
    const auto adapter = [&](int code) { return &GameObject::Create("adapter").Add<FakeNetwork>(code, calls); };
    AdsHelper::Instance()->adsAdmobMy = adapter(ad_network::kAdMob);
    AdsHelper::Instance()->adsApplovinMax = adapter(ad_network::kMax);
  };
  LaunchWithText(R"({"admob_defaultid_android": {
    "admob": {"cf_banner_id": "banner0", "cf_full": "full0", "cf_full_img_id": "image0", "cf_gift": "gift0"},
    "applovin": {"cf_full_img_id": "full6"}}})");
  Names stored;
  for (const char* key : {"mem_df0_bn_id", "mem_df0_full_id", "mem_df0_gift_id", "mem_df6_full_id"}) {
    stored.push_back(Prefs().GetString(key));
  }
  // The applovin entry has no cf_full, and its image id is stored as the full id. The admob entry
  // has both, and there image0 must not displace full0.
  EXPECT_EQ(stored, Names({"banner0", "full0", "gift0", "full6"}));
  // The adapters were given calls, so the game is ended while calls still exists.
  Quit();
}

TEST_F(RemoteKeys, LevelTablesArriveWhetherTheFetchOrTheMainSceneIsFirst) {
  // Grows with each launch, so the second round cannot pass on the stats that the first one
  // stored. The level order is the same in both and could not show this.
  int version = 0;
  for (const double fetchSeconds : {0.0, 9.0}) {
    // The hook copies fetchSeconds, so each round keeps its own delay: an answer at once, then one
    // after nine seconds.
    afterStart = [=] { RemoteConfigStandIn::Get().answerDelay = fetchSeconds; };
    LaunchWith(Json()
                   .Set("cf_level_stats", Json().Set("version", ++version))
                   .Set("cf_levelOrder", Json().Set("levelOrder", "Level,LevelUse,LevelType\n1,7,0")));
    // Ten seconds outlast the slower of the two answers.
    Wait(10);
    EXPECT_EQ(ConfigManager::Require().GetLevelStatsConfig().version, version);
    EXPECT_EQ(ConfigManager::Require().GetListLevelOrder().at(0).LevelUse, 7);
  }
}

TEST_F(RemoteKeys, TheMoreGamesListChangesOnlyWhenItsIdGrows) {
  // Launches with a list of one game under that id and returns the names the game then holds, so
  // each call builds on what the calls before it stored.
  const auto namesAfter = [this](int id, const char* name) {
    // The null icon and the empty texts belong to the check: such a game still has to be listed.
    Json game = *Json::Parse(R"({"icon": null, "gameId": "x.y", "playAbleAds": "", "isStatic": 0, "linkStore": ""})");
    Json games;
    games.Add(game.Set("name", name));
    LaunchWith(Json().Set("cf_more_game_android", Json().Set("id", id).Set("games", games)));
    Names names;
    for (const MoreGameOb& listed : SDKManager::Instance()->listMoreGame) names.push_back(listed.gameName);
    return names;
  };
  EXPECT_EQ(namesAfter(2, "First"), Names{"First"});
  // An equal id is not enough: with 2 stored, another list under 2 is ignored, and 3 then replaces
  // the old list instead of adding to it.
  EXPECT_EQ(namesAfter(2, "Ignored"), Names{"First"});
  EXPECT_EQ(namesAfter(3, "Second"), Names{"Second"});
}

}  // namespace
}  // namespace plumfall

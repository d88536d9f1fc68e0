/*
 * Starts the game against a loopback server and follows the pictures of house creatives from the
 * stored list to the callback that receives them. The list holds one picture that exists and one
 * that does not, and the server's record of requests shows how often each was fetched. Downloads
 * run in real time while the game runs in frames, so FinishDownloads has to come between asking
 * and checking.
 */
#include <gtest/gtest.h>

#include "core/storage/down_load_util.h"
#include "engine/assets/picture.h"
#include "kit/ad_surfaces/ad_audio.h"
#include "kit/ad_surfaces/ad_canvas_helper.h"
#include "kit/ads/game_ads_helper_bridge.h"
#include "platform/http.h"
#include "support/game_test.h"
#include "support/log_watch.h"
#include "support/loopback_server.h"

namespace plumfall {
namespace {

// The pictures of house creatives come through the game's image loader.
class HouseCreatives : public GameTest {
 protected:
  // The game's registry reads its creatives as it starts: a picture 7 pixels wide, and one that cannot be had.
  void SetUp() override {
    server.Route("/house.png", {.body = Picture(7, 5, {200, 40, 90, 255}).EncodePng()});
    // Must be set before Launch, because the registry reads the creatives while it starts.
    beforeStart = [this] {
      Prefs().SetInt("time_splash_scr", 2);
      Prefs().SetString("adcanvas_v1_6x5", server.Url("/house.png") + ";store#" + server.Url("/missing.png"));
    };
    Launch();
    Wait(2.5f);
  }

  void FinishDownloads() {
    // Gives the request time to go out; otherwise the check below could find the connection idle
    // before the download has begun. The wait at the end lets the finished picture reach its
    // callback.
    Wait(0.05f);
    ASSERT_TRUE(RunInRealTimeUntil([] { return !Http().IsBusy(); }));
    Wait(0.05f);
  }

  LoopbackServer server;
};

TEST_F(HouseCreatives, APictureIsLoadedOnceAndAFailedOneIsAskedForAgainAfterAWhile) {
  AdCanvasHelper& registry = *AdCanvasHelper::Instance();
  std::vector<std::pair<std::string, int>> delivered;
  const auto collect = [&](TTAdCanvas& creative, const AdTexturePtr& texture) {
    delivered.emplace_back(creative.urlStore, texture->picture.Width());
    EXPECT_EQ(texture->name, AdCanvasHelper::kTextureName);
  };

  const auto asked = [&](std::string_view path) {
    return std::ranges::count(server.Requests(), std::string(path), &ReceivedRequest::path);
  };
  // Two requests go once round the two creatives, so each round asks for both pictures. The
  // missing one is fetched in round 0, left alone in round 1, and fetched again in round 2 after
  // the retry time.
  for (int round = 0; round < 3; ++round) {
    if (round == 2) Wait(DownLoadUtil::kFirstRetrySeconds);
    registry.getTTDefault(nullptr, AdCanvasSize::Size6x5, collect);
    registry.getTTDefault(nullptr, AdCanvasSize::Size6x5, collect);
    FinishDownloads();
    EXPECT_EQ(asked("/missing.png"), round < 2 ? 1 : 2) << round;
  }
  // One delivery for each of the three rounds, recognised by the width 7; the missing picture
  // calls nobody.
  EXPECT_EQ(delivered, (std::vector<std::pair<std::string, int>>(3, {"store", 7})));
  EXPECT_EQ(asked("/house.png"), 1);
}

// Both registries come with the first scene and stay for the whole run, listening for consent.
TEST_F(HouseCreatives, TheGameStartsBothRegistriesAndTheyHearConsent) {
  ASSERT_NE(AdCanvasHelper::Instance(), nullptr);
  ASSERT_NE(AdAudioHelper::Instance(), nullptr);
  EXPECT_EQ(AdCanvasHelper::Instance()->ListTypeAdUse(), (std::vector<int>{0, 1, 0}));
  // Four providers are registered although the order names just types 0 and 1.
  EXPECT_EQ(AdCanvasHelper::Instance()->listAdUse().size(), 4u);
  EXPECT_EQ(AdAudioHelper::Instance()->ListTypeAdUse(), (std::vector<int>{0, 1, 0}));
  EXPECT_TRUE(WasLogged("dodev: adau AdAudioHelper initListAdAu=0,1,0"));

  GameAdsHelperBridge::CBRequestGDPR->Emit(GameAdsHelperBridge::kConsentGiven, "CPQUIET1");
  EXPECT_EQ(Prefs().GetString("mem_iab_tcv2"), "CPQUIET1");
}

}  // namespace
}  // namespace plumfall

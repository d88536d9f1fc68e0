#pragma once
// A fixture with the game past its splash, and a server for the promoted games' pictures.

#include "engine/assets/picture.h"
#include "kit/promotion/cross_promotion.h"
#include "kit/startup/sdk_manager.h"
#include "platform/http.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace plumfall {

// Pictures and lists of promoted games, for any whole-game fixture.
template <typename Fixture>
class WithPromotion : public Fixture {
 protected:
  // The address of a picture that can be told by its width.
  std::string Serve(const std::string& path, int width) {
    server.Route(path, {.body = Picture(width, 4, {200, 40, 90, 255}).EncodePng()});
    return server.Url(path);
  }

  void FinishDownloads() {
    this->Wait(0.05f);
    ASSERT_TRUE(this->RunInRealTimeUntil([] { return !Http().IsBusy(); }));
    this->Wait(0.05f);
  }

  // The game with the letter a is named "a", has the package "com.game.a" and a picture 'a' pixels wide.
  Json Game(char letter) {
    const std::string name(1, letter);
    return Json::Object()
        .Set("name", name)
        .Set("pkg", "com.game." + name)
        .Set("icon", Serve("/" + name + ".png", letter));
  }

  static void Publish(int version, const std::vector<Json>& games) {
    Json list = Json::Array();
    for (const Json& game : games) list.Add(game);
    Promotion().parserPromo(Json::Object().Set("ver", version).Set("games", list).Write());
  }

  void Publish(int version, std::string_view letters) {
    std::vector<Json> games;
    for (const char letter : letters) games.push_back(Game(letter));
    Publish(version, games);
  }

  static CrossPromotion& Promotion() { return CrossPromotion::Instance(); }

  LoopbackServer server;
};

class PromotionTest : public WithPromotion<GameTest> {
 protected:
  void SetUp() override {
    beforeStart = [] { Prefs().SetInt("time_splash_scr", 2); };
    Launch();
    Wait(2.5f);
  }
};

}  // namespace plumfall

/*
 * Starts the whole game with its backends pointed at a loopback server, to check that requests
 * arrive, that secrets stay out of the log and the files, and that a silent or absent server does
 * no harm. UseServer only fills the hooks that run round a launch, so it has to come before
 * PlayThroughTheSplash, which launches the game and runs it until loading completes.
 */
#include <filesystem>

#include "base/text.h"
#include "desktop/analytics/remote_config_stand_in.h"
#include "game/backend/api_hub.h"
#include "game/backend/log_event_manager.h"
#include "game/data/data_manager.h"
#include "game/data/game_status.h"
#include "platform/data_folder.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace plumfall {
namespace {

class BackendInTheGame : public GameTest {
 protected:
  // The kit's event log goes where the remote values send it, and the packaged ones switch it off.
  void UseServer() {
    beforeStart = [this] {
      Settings().Set("backend.url", server.Url());
      Settings().Set("backend.logSocketUrl", server.SocketUrl("/game"));
      Settings().Set("backend.tokenPassword", "secret-first");
      Settings().Set("backend.requestPassword", "secret-second");
    };
    afterStart = [this] {
      Json& remote = RemoteConfigStandIn::Get().overrides;
      remote.Set("cf_flag_mylog", 1);
      remote.Set("cf_url_mylog", server.Url("/kit"));
    };
  }

  void PlayThroughTheSplash() {
    // A test may launch more than once. Without the reset, the flag of the first launch would end
    // the second wait at once.
    isLoaded_ = false;
    Launch();
    GameStatus::OnLoadingCompleted->Connect(nullptr, [this] { isLoaded_ = true; });
    ASSERT_TRUE(RunUntil([this] { return isLoaded_; }));
  }

  [[nodiscard]] bool Received(std::string_view text) const {
    return std::ranges::any_of(server.Requests(), [text](const ReceivedRequest& request) {
      // Path and body are searched as one text, so a caller can look for an address or for a
      // password that was sent.
      return ContainsText(request.path + request.body, text);
    });
  }

  LoopbackServer server;

 private:
  bool isLoaded_ = false;
};

TEST_F(BackendInTheGame, BothTokensArriveAndNoSecretIsLoggedOrStoredInTheClear) {
  server.Route("/api/auth/access-token", {200, R"({"success":true,"data":{"access_token":"secret-token"}})", {}});
  UseServer();
  PlayThroughTheSplash();
  ASSERT_TRUE(RunInRealTimeUntil([] { return APIHub::lastTimeGetAccessToken.Get() > 0; }));
  // The game manager's request was dropped if the hub's was still in flight. On this start the hub's is not due.
  Quit();
  PlayThroughTheSplash();
  DataManager::AddCoin(5, "test");
  EXPECT_TRUE(RunInRealTimeUntil([] { return DataManager::access_token() == "secret-token"; }));
  for (const char* text : {"secret-first", "secret-second", "/kit/login", "/kit/logResource", "/game.adr"}) {
    EXPECT_TRUE(RunInRealTimeUntil([&] { return Received(text); })) << text;
  }

  Quit();
  // Both passwords and the token begin with this text, so one search covers all three. The files
  // are read after Quit, when the game has finished writing them.
  EXPECT_FALSE(WasLogged("secret-"));
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path())) {
    EXPECT_FALSE(ContainsText(ReadFile(file.path()).value_or(""), "secret-")) << file;
  }
}

TEST_F(BackendInTheGame, AServerThatNeverAnswersHoldsUpNeitherTheStartNorTheExit) {
  server.Route("", {200, "", {}, ServerFault::Stall});
  UseServer();
  PlayThroughTheSplash();
  LogEventManager::LogPlayerAction("change_name");
  Restart();
  // The event could not be delivered, so it has to be in the stored cache after the restart.
  EXPECT_TRUE(ContainsText(Prefs().GetString("logs_cache"), "change_name"));
}

TEST_F(BackendInTheGame, WithoutAddressesNothingPilesUp) {
  PlayThroughTheSplash();
  DataManager::AddCoin(5, "test");
  LogEventManager::LogPlayerAction("change_name");
  Wait(1);
  EXPECT_TRUE(WasLogged("change_name"));
  // With no address to send to, the event is written to the log but not kept, since a cache that
  // nothing empties would grow without end.
  EXPECT_FALSE(Prefs().HasKey("logs_cache"));
  EXPECT_FALSE(Files().Exists("log.dat"));
}

}  // namespace
}  // namespace plumfall

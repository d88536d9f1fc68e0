#pragma once
// A fixture for the backend client: the game's data managers and an ApiManager, facing a loopback server.

#include "kit/device/game_helper.h"
#include "kit/net/api_manager.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/game_data_test.h"
#include "support/log_watch.h"
#include "support/loopback_server.h"

namespace plumfall {

class NetworkTest : public GameDataTest {
 protected:
  void Connect(const Template& addManagers = {}) {
    Settings().Set("backend.url", server.Url());
    GameObject::Create("ApiManager").Add<ApiManager>();
    Launch(addManagers);
  }

  // Polls the network and runs frames until the condition holds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition) {
    return platform.PollUntil([&] {
      RunFrame();
      return condition();
    });
  }

  // Waits, without running a frame, for the answer to every request and to those that the answers cause.
  void Settle() {
    ASSERT_TRUE(platform.PollUntil([] { return !Http().IsBusy(); }));
  }

  [[nodiscard]] std::vector<ReceivedRequest> RequestsTo(std::string_view path) const {
    std::vector<ReceivedRequest> requests = server.Requests();
    std::erase_if(requests, [path](const ReceivedRequest& request) { return request.path != path; });
    return requests;
  }

  static ServerReply Answer(std::string body, int status = 200) { return {status, std::move(body), {}}; }
  static ServerReply Fault(ServerFault fault) { return {200, "{}", {}, fault}; }

  LoopbackServer server;
};

}  // namespace plumfall

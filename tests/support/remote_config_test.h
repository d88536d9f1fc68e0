#pragma once
// A fixture for the whole game under chosen remote values, with what it has reported.

#include "desktop/analytics/analytics_stand_ins.h"
#include "desktop/analytics/remote_config_stand_in.h"
#include "support/game_test.h"
#include "support/no_ads.h"

namespace plumfall {

class RemoteConfigTest : public GameTest {
 protected:
  using Names = std::vector<std::string>;

  RemoteConfigTest() {
    beforeStart = [this] {
      Settings().Set("remoteConfig", remoteFile);
      Settings().Set("device.country", country);
    };
  }

  // Starts the game, or restarts it, with these values over the file's, and runs until the fetch has been answered.
  void LaunchWith(const Json& values = {}) {
    Launch();
    WithholdTestAds();
    RemoteConfigStandIn::Get().overrides = values;
    Wait(0.2f);
  }
  void LaunchWithText(std::string_view json) { LaunchWith(Json::Parse(json).value()); }

  // The parameters of each report of that name.
  [[nodiscard]] static std::vector<Json> Reports(std::string_view event,
                                                 const char* service = AnalyticsJournal::kAnalytics) {
    std::vector<Json> found;
    for (const Json& line : AnalyticsJournal::Read(service)) {
      if (line["event"] == Json(event)) found.push_back(line["parameters"]);
    }
    return found;
  }

  std::string remoteFile;
  std::string country = "us";
};

}  // namespace plumfall

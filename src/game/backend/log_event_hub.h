#pragma once
// The batched event log. The web-socket channel carries the game's events, so the builders here only return their
// records and add nothing to the batch; a batch that an earlier installation left is still posted.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/master_extention.h"
#include "game/backend/log_batch_records.h"

namespace plumfall {

// A level below 1 stands for the player's adventure level.
class LogEventHub {
 public:
  struct ABTest {
    std::string name;
    std::string variant;
  };

  // Posts the stored batch if it holds ten records or more, there is a token, and no post was made in the last minute.
  static void LogOnStart();

  static ObjectLogEvent Log(LogEvent event);
  // These two also report an analytics event, such as "level_fail_00012".
  static ObjectLogEvent LogLevel(LogEvent event, int level, int score_leagues = 0, const Resources& source = {},
                                 std::string lose_by = {});
  static ObjectLogEvent LogLevelAction(const Resources& sink);
  static ObjectLogEvent LogSourceSink(LogEvent event, bool isClaim, const Resources& source, const Resources& sink = {},
                                      int level = -1);
  static ObjectLogEvent LogSourceSink(std::string location, bool isClaim, const Resources& source,
                                      const Resources& sink = {}, int level = -1);
  static ObjectLogEvent LogAdsReward(LogAds claim, std::string where, int level = 0, const Resources& source = {});
  static ObjectLogEvent LogAdsInterstitial_Banner(LogEvent event, std::string position, int level = 0, int count = 1);
  static ObjectLogEvent LogEventGame(LogEvent event, const TimedEventFigures& figures = {});
  static ObjectLogEvent LogPackage(LogEvent event, std::string pkg, std::string position, double price,
                                   const Resources& resources);
  static ObjectLogEvent LogPackageShow(std::vector<std::string> pkgs, std::string position, int secondsViewed);
  static void LogAction() {}

  // Takes "name,variant" and stores it; any other text ends the test for this run. Without a text, takes the stored
  // one.
  static void SetCfLogABTest(std::optional<std::string> text = {});
  [[nodiscard]] static ABTest GetLogABTest();

  template <class T>
  [[nodiscard]] static T CloneDeep(const T& source) {
    return MasterExtention::CloneDeep(source);
  }
};

}  // namespace plumfall

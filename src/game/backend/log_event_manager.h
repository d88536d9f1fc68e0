#pragma once
// The game's play and economy events, sent over one web socket and kept until the backend acknowledges them:
//   LogEventManager::LogBuy({price}, "revive");
//   LogEventManager::LogClaim(rewards, "daily_reward", LogContext::Adventure());

#include <memory>
#include <string>

#include "core/singleton.h"
#include "game/backend/log_channel_records.h"
#include "game/data/game_types.h"

namespace plumfall {

class LogChannel;

// The level and mode under which an event is filed. Any other is written {level, mode}.
struct LogContext {
  // What is being played, or was played last.
  [[nodiscard]] static LogContext Current();
  // The player's adventure level, in the adventure mode.
  [[nodiscard]] static LogContext Adventure();

  int level = 0;
  EGameMode mode = EGameMode::CLASSIC;
};

// The times are in seconds.
struct LevelReport {
  int consecutiveWin = kNotLogged;
  int consecutiveLose = kNotLogged;
  int levelTimer = kNotLogged;
  int timeRemaining = kNotLogged;
  int durationPlay = kNotLogged;
  int durationTotal = kNotLogged;
  std::string reason = {};
};

// The static operations do nothing while the scene has no manager.
class LogEventManager : public Singleton<LogEventManager> {
 public:
  LogEventManager();
  ~LogEventManager() override;

  // The modes report their levels through LogTracker, which calls this.
  static void LogLevel(ELogEventName event, const LevelReport& report = {}, LogContext at = LogContext::Current());
  // Resources spent, and resources gained.
  static void LogBuy(const Resources& items, std::string where, LogContext at = LogContext::Current());
  static void LogClaim(const Resources& items, std::string where, LogContext at = LogContext::Current());
  static void LogAdsIntertial(int countAds, LogContext at = LogContext::Current());
  static void LogAdsReward(const Resources& items, std::string where, std::string claimBy,
                           LogContext at = LogContext::Current());
  // A booster used in play.
  static void LogLevelAction(const Resources& items, LogContext at = LogContext::Current());
  // A purchase with money: the product id and its local price.
  static void LogBuyInapp(std::string pkg, std::string where, double price, const Resources& items,
                          LogContext at = LogContext::Adventure());
  static void LogDecoration(std::string where, const Resources& items);
  static void LogPlayerAction(std::string action, const Resources& items = {});

  // Keeps and sends an entry built elsewhere.
  void LogEvent(ObjectLog entry);

  // What the backend named the player at the first login. It is the channel's credential: never log it.
  [[nodiscard]] static std::string PlayerUUID();

  // The setting "backend.logSocketUrl" unless it is changed before creation. While it is empty, an event is written to
  // the program's log and counts as acknowledged.
  std::string address;

 private:
  static void Report(ELogEventName event, LogContext at, LogParameters data);

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  std::unique_ptr<LogChannel> channel_;
};

}  // namespace plumfall

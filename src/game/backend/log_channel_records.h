#pragma once
// The messages of the web-socket log channel. An empty text is null in JSON.

#include <cstdint>
#include <string>

#include "game/backend/log_items.h"

namespace plumfall {

enum class ELogEventName {
  level_play,
  level_success,
  level_fail,
  level_exit,
  level_retry,
  level_continue,
  level_action,
  purchase_action,
  player_action,
  all_action_click_reward,
  all_action_click_banner,
  all_action_show_inter,
  all_action_click_button,
  buy,
  claim,
  decorate,
};

[[nodiscard]] std::string NameOf(ELogEventName event);

struct PositionInfo {
  void Fields(Archive& a);
  friend bool operator==(const PositionInfo&, const PositionInfo&) = default;

  std::string name = {};
  std::string type = {};
};

struct LogParameters {
  void Fields(Archive& a);
  void SetDataLevel(int newLevel, int newMode);
  void SetItems(const Resources& resources) { items = ToLogItems(resources); }

  int level = 0;
  int mode = 0;
  int consecutiveWin = kNotLogged;
  int consecutiveLose = kNotLogged;
  // Four times in seconds. Only the first leaves out pauses; a level time of 0 means no limit.
  int durationPlay = kNotLogged;
  int durationTotal = kNotLogged;
  int levelTime = kNotLogged;
  int timeRemaining = kNotLogged;
  PositionInfo where = {};
  // "sink" for spending, "source" for gaining.
  std::string type = {};
  std::string claimBy = {};
  std::string reason = {};
  // Of a player's action.
  std::string name = {};
  int count = 0;
  LogItems items = {};
  int countAds = 0;
  std::string packageName = {};
  std::string currencyCode = {};
  double price = 0;
};

struct EventLogData {
  void Fields(Archive& a);

  int sequenceId = 0;
  std::string eventName;
  LogParameters eventData;
  // Unix milliseconds.
  int64_t timestamp = 0;
};

struct ObjectLog {
  void Fields(Archive& a);

  EventLogData log;
  // On this run. It is never stored.
  bool sended = false;
};

struct AuthenticationData {
  void Fields(Archive& a);

  std::string deviceId;
  std::string playerUUID;
  std::string name;
  std::string appVersion;
};

struct LoginData {
  void Fields(Archive& a);

  AuthenticationData auth;
};

}  // namespace plumfall

/*
 * Gives the batched event log its JSON shape: a batch names the app and its version and holds a
 * list of records, and a record carries one event's name, time, player figures and parameters. The
 * enums enter a record as text, through NameOf. A struct's Fields method presents its members to
 * an Archive, and the same types serve to write a batch and to read a stored one back. Figures
 * that start at kNotLogged keep "not logged" apart from a real 0.
 */
#pragma once
// The records of the batched event log. An empty text is null in JSON.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "game/backend/log_items.h"
#include "game/backend/tracking_controller.h"

namespace plumfall {

enum class LogEvent {
  game_open,
  purchase_action,
  package_show,
  level_enter,
  level_success,
  level_fail,
  level_exit,
  level_action,
  level_retry,
  level_second_chance,
  level_continue,
  all_action_click_reward,
  all_action_click_banner,
  all_action_show_inter,
  all_action_click_button,
  claim_gift_leagues,
  claim_gift_event_race,
  claim_tutorial_booster,
  claim_tutorial_ticket,
  claim_gift_battle_pass,
  claim_bonus_bank,
  claim_gift_level_challenge,
  claim_gift_chapter,
  use_bonus_time,
  unlock_slot,
  win_game,
  buy_pin,
  buy_rope,
  unlock_avatar,
  buy_rope_win,
  buy_heart,
  lose_heart,
  heart_restore,
  claim_daily_reward,
  claim_default_hammer,
  claim_hammer_devoz,
  build_chapter,
  claim,
  buy,
};

// What a rewarded ad was watched for.
enum class LogAds {
  level_second_chance,
  use_bonus_time,
  unlock_slot,
  buy_booster,
  open_game,
  loading,
  win_game,
  lose_game,
  profile,
  setting,
  back_to_menu,
  replay,
  win_game_x2,
  buy_pin,
  buy_rope,
  level_enter,
  unlock_avatar,
  buy_rope_end,
  buy_heart,
  free_ticket,
  daily_reward,
  lose_classic_x2,
};

// The text becomes a record's event_name, its "where" for a claim or purchase, and the start of an
// analytics event's name, so a changed name changes what is reported.
[[nodiscard]] std::string NameOf(LogEvent event);
[[nodiscard]] std::string NameOf(LogAds use);

struct TimedEventFigures {
  int level_active_event = 0;
  int show_event_in_section = 0;
  int show_total_event = 0;
  int rank_event = 0;
  int time_challenge_event = 0;
};

// The builders fill just the members their event needs, by designated initializers. Those must
// follow the order of declaration, so moving a member can stop a builder from compiling: source
// has to stay before score_leagues, for instance.
struct LogEventParameters {
  void Fields(Archive& a);

  int mode = kNotLogged;
  int stage = kNotLogged;
  int consecutive_wins = kNotLogged;
  int consecutive_lose = kNotLogged;
  StageFigures move_total = {};
  StageFigures move_remain = {};
  StageFigures durations_play = {};
  StageFigures total_durations = {};
  StageFigures require_times = {};
  StageFigures bonus_time = {};
  std::string lose_by = {};
  std::string where = {};
  std::string type = {};
  std::string claim_by = {};
  // Its members stand among the others in JSON.
  TimedEventFigures timedEvent = {};
  std::string position_ads = {};
  int count_ads = 0;
  int coin_in_piggy_bank = 0;
  int coin_total_piggy_bank = 0;
  LogItems source = {};
  LogItems sink = {};
  LogItems item = {};
  int hearts = kNotLogged;
  int score_leagues = kNotLogged;
  std::string pkg = {};
  // Optional, so that no list at all stays distinct from an empty list.
  std::optional<std::vector<std::string>> pkgs = {};
  std::string position_pkg = {};
  std::string currency_code = {};
  std::string currencyCode = {};
  double price = 0;
  // In seconds.
  int durationView = 0;
  StageFigures move_counts = {};
  int day = 0;
};

struct ObjectLogEvent {
  void Fields(Archive& a);

  std::string event_name;
  // Unix milliseconds.
  int64_t time_log = 0;
  // The builders replace a level below 1 with the player's own before it gets here.
  int level = kNotLogged;
  int day_install = kNotLogged;
  int day_login = kNotLogged;
  int section_login = kNotLogged;
  int level_version = kNotLogged;
  // The running A/B test and its variant.
  std::string config_name_test;
  // Set together with config_name_test, and only while a test is running.
  Json config_type_test;
  // The parameters twice: as JSON text, and as an object.
  std::string event_parameters;
  std::optional<LogEventParameters> logEventParameters;
};

// The batch.
struct DataLogEvent {
  void Fields(Archive& a);

  std::string package_name;
  std::string version;
  // Oldest first.
  std::vector<ObjectLogEvent> events;
};

struct DataTrackingRopeAction {
  void Fields(Archive& a);

  int index = kNotLogged;
  float timeAction = kNotLogged;
  int countAction = kNotLogged;
  bool isFree = false;
};

}  // namespace plumfall

/*
 * Gives log events their text form: enum values become names through two constant tables, and
 * record members are bound to the keys of an Archive. The tables go by position, so their order
 * has to follow the enums, and an assertion after each checks its length at compile time. The
 * records nest from the batch, with its package and version, through the event to its parameters.
 * Two forms recur for values that may be missing: numbers bound with kNotLogged, and members bound
 * through NullableField.
 */
#include "game/backend/log_batch_records.h"

#include "base/listed_names.h"
#include "game/data/record_fields.h"

namespace plumfall {
namespace {

// A name's place is its enum value: game_open is at 0, level_enter at 3 and buy at 38. A new event
// needs its name at the same place here as in LogEvent, or the events after it are logged under
// their neighbours' names.
constexpr auto kEventNames = std::to_array<std::string_view>({"game_open",
                                                              "purchase_action",
                                                              "package_show",
                                                              "level_enter",
                                                              "level_success",
                                                              "level_fail",
                                                              "level_exit",
                                                              "level_action",
                                                              "level_retry",
                                                              "level_second_chance",
                                                              "level_continue",
                                                              "all_action_click_reward",
                                                              "all_action_click_banner",
                                                              "all_action_show_inter",
                                                              "all_action_click_button",
                                                              "claim_gift_leagues",
                                                              "claim_gift_event_race",
                                                              "claim_tutorial_booster",
                                                              "claim_tutorial_ticket",
                                                              "claim_gift_battle_pass",
                                                              "claim_bonus_bank",
                                                              "claim_gift_level_challenge",
                                                              "claim_gift_chapter",
                                                              "use_bonus_time",
                                                              "unlock_slot",
                                                              "win_game",
                                                              "buy_pin",
                                                              "buy_rope",
                                                              "unlock_avatar",
                                                              "buy_rope_win",
                                                              "buy_heart",
                                                              "lose_heart",
                                                              "heart_restore",
                                                              "claim_daily_reward",
                                                              "claim_default_hammer",
                                                              "claim_hammer_devoz",
                                                              "build_chapter",
                                                              "claim",
                                                              "buy"});
// With buy as the last value, 38, the table must hold 39 names. This catches a name added or left
// out, but not two names swapped, and an event added after buy needs this line changed to name it.
static_assert(kEventNames.size() == static_cast<size_t>(LogEvent::buy) + 1);

// Some names also occur in the event table, at other places: buy_pin is at 13 here and at 26
// there. A value of one enum therefore cannot be looked up in the other's table.
constexpr auto kAdUseNames = std::to_array<std::string_view>({"level_second_chance",
                                                              "use_bonus_time",
                                                              "unlock_slot",
                                                              "buy_booster",
                                                              "open_game",
                                                              "loading",
                                                              "win_game",
                                                              "lose_game",
                                                              "profile",
                                                              "setting",
                                                              "back_to_menu",
                                                              "replay",
                                                              "win_game_x2",
                                                              "buy_pin",
                                                              "buy_rope",
                                                              "level_enter",
                                                              "unlock_avatar",
                                                              "buy_rope_end",
                                                              "buy_heart",
                                                              "free_ticket",
                                                              "daily_reward",
                                                              "lose_classic_x2"});
// The same check for the ad uses: lose_classic_x2 is 21, so 22 names are needed.
static_assert(kAdUseNames.size() == static_cast<size_t>(LogAds::lose_classic_x2) + 1);

}  // namespace

// The enum's type picks the overload and with it the table, so level_enter is found at 3 for a
// LogEvent and at 15 for a LogAds.
std::string NameOf(LogEvent event) { return NameInList(event, kEventNames); }

std::string NameOf(LogAds use) { return NameInList(use, kAdUseNames); }

void LogEventParameters::Fields(Archive& a) {
  // For the numbers bound with kNotLogged, that constant marks a value nobody recorded, which
  // keeps it apart from a real 0, such as a streak of no wins. Counts bound without it, such as
  // move_total, have no such mark, so a 0 there can mean either.
  a.Field("mode", mode, kNotLogged);
  a.Field("stage", stage, kNotLogged);
  a.Field("consecutive_wins", consecutive_wins, kNotLogged);
  a.Field("consecutive_lose", consecutive_lose, kNotLogged);
  a.Field("move_total", move_total);
  a.Field("move_remain", move_remain);
  a.Field("durations_play", durations_play);
  a.Field("total_durations", total_durations);
  a.Field("require_times", require_times);
  a.Field("bonus_time", bonus_time);
  NullableField(a, "lose_by", lose_by);
  NullableField(a, "where", where);
  NullableField(a, "type", type);
  NullableField(a, "claim_by", claim_by);
  // The members of timedEvent are written flat, beside the others, and not as an object of their
  // own. Their keys therefore share one set of names with the rest of this record and must not
  // repeat any of them.
  a.Field("level_active_event", timedEvent.level_active_event);
  a.Field("show_event_in_section", timedEvent.show_event_in_section);
  a.Field("show_total_event", timedEvent.show_total_event);
  a.Field("rank_event", timedEvent.rank_event);
  a.Field("time_challenge_event", timedEvent.time_challenge_event);
  NullableField(a, "position_ads", position_ads);
  a.Field("count_ads", count_ads);
  a.Field("coin_in_piggy_bank", coin_in_piggy_bank);
  a.Field("coin_total_piggy_bank", coin_total_piggy_bank);
  a.Field("source", source);
  a.Field("sink", sink);
  a.Field("item", item);
  // Running out of hearts is a real reading of 0, hence the mark for an unrecorded value here as
  // well.
  a.Field("hearts", hearts, kNotLogged);
  a.Field("score_leagues", score_leagues, kNotLogged);
  // pkg and pkgs are separate members under separate keys, and only the first goes through
  // NullableField.
  NullableField(a, "pkg", pkg);
  a.Field("pkgs", pkgs);
  NullableField(a, "position_pkg", position_pkg);
  // Two members with nearly the same key, both part of the record. Merging them would take one of
  // the keys out of the log.
  NullableField(a, "currency_code", currency_code);
  NullableField(a, "currencyCode", currencyCode);
  a.Field("price", price);
  a.Field("durationView", durationView);
  a.Field("move_counts", move_counts);
  a.Field("day", day);
}

void ObjectLogEvent::Fields(Archive& a) {
  NullableField(a, "event_name", event_name);
  // Bound without kNotLogged, unlike the five numbers that follow it.
  a.Field("time_log", time_log);
  a.Field("level", level, kNotLogged);
  a.Field("day_install", day_install, kNotLogged);
  a.Field("day_login", day_login, kNotLogged);
  a.Field("section_login", section_login, kNotLogged);
  a.Field("level_version", level_version, kNotLogged);
  NullableField(a, "config_name_test", config_name_test);
  a.Field("config_type_test", config_type_test);
  // Not the same as the next key: this one may be null, while logEventParameters holds the nested
  // record whose keys are bound in LogEventParameters::Fields.
  NullableField(a, "event_parameters", event_parameters);
  a.Field("logEventParameters", logEventParameters);
}

void DataLogEvent::Fields(Archive& a) {
  // The package and its version stand once at the top of the batch, so they apply to the whole
  // list of events.
  NullableField(a, "package_name", package_name);
  NullableField(a, "version", version);
  a.Field("events", events);
}

void DataTrackingRopeAction::Fields(Archive& a) {
  a.Field("index", index, kNotLogged);
  a.Field("timeAction", timeAction, kNotLogged);
  a.Field("countAction", countAction, kNotLogged);
  // A plain flag with no mark for an unrecorded value, unlike the three numbers before it.
  a.Field("isFree", isFree);
}

}  // namespace plumfall

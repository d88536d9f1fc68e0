/*
 * Maps the channel's messages to their JSON keys and its events to their names. An event nests as
 * ObjectLog, EventLogData, then LogParameters; a login nests as LoginData, then
 * AuthenticationData. The event keys serve both the wire and the stored cache, so renaming one
 * also affects events that an earlier run has left.
 */
#include "game/backend/log_channel_records.h"

#include "base/listed_names.h"
#include "game/data/record_fields.h"

namespace plumfall {
namespace {

// Looked up by the enum's value, so the order must be that of ELogEventName. The assertion below
// compares only the size: it notices a forgotten name, but not two that are swapped.
constexpr auto kEventNames = std::to_array<std::string_view>(
    {"level_play", "level_success", "level_fail", "level_exit", "level_retry", "level_continue", "level_action",
     "purchase_action", "player_action", "all_action_click_reward", "all_action_click_banner", "all_action_show_inter",
     "all_action_click_button", "buy", "claim", "decorate"});
static_assert(kEventNames.size() == static_cast<size_t>(ELogEventName::decorate) + 1);

}  // namespace

std::string NameOf(ELogEventName event) { return NameInList(event, kEventNames); }

void PositionInfo::Fields(Archive& a) {
  NullableField(a, "name", name);
  NullableField(a, "type", type);
}

void LogParameters::Fields(Archive& a) {
  // The last argument is the value that stands for "not logged", which keeps a duration of 0 a
  // real figure.
  a.Field("level", level, kNotLogged);
  a.Field("mode", mode, kNotLogged);
  a.Field("consecutiveWin", consecutiveWin, kNotLogged);
  a.Field("consecutiveLose", consecutiveLose, kNotLogged);
  a.Field("durationPlay", durationPlay, kNotLogged);
  a.Field("durationTotal", durationTotal, kNotLogged);
  a.Field("levelTime", levelTime, kNotLogged);
  a.Field("timeRemaining", timeRemaining, kNotLogged);
  a.Field("where", where, PositionInfo());
  NullableField(a, "type", type);
  NullableField(a, "claimBy", claimBy);
  NullableField(a, "reason", reason);
  NullableField(a, "name", name);
  a.Field("count", count);
  a.Field("items", items);
  a.Field("countAds", countAds);
  NullableField(a, "packageName", packageName);
  NullableField(a, "currencyCode", currencyCode);
  a.Field("price", price);
}

void LogParameters::SetDataLevel(int newLevel, int newMode) {
  level = newLevel;
  mode = newMode;
}

void EventLogData::Fields(Archive& a) {
  a.Field("sequenceId", sequenceId);
  NullableField(a, "eventName", eventName);
  a.Field("eventData", eventData);
  a.Field("timestamp", timestamp);
}

// Leaves out sended, so an event read back from the cache starts as unsent.
void ObjectLog::Fields(Archive& a) { a.Field("log", log); }

void AuthenticationData::Fields(Archive& a) {
  NullableField(a, "deviceId", deviceId);
  NullableField(a, "playerUUID", playerUUID);
  NullableField(a, "name", name);
  NullableField(a, "appVersion", appVersion);
}

void LoginData::Fields(Archive& a) { a.Field("auth", auth); }

}  // namespace plumfall

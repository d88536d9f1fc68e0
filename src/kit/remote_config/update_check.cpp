/*
 * Turns the remote update document into preferences and decides from those alone whether to open
 * the prompt, so a check needs no fetch of its own. The tests run from the waiting days and the
 * version, through the status and the quiet period, to whether there is a usable target. Showing
 * an optional prompt sets the stored status back to none, and it takes another stored document to
 * ask again.
 */
#include "kit/remote_config/update_check.h"

#include "base/saturating.h"
#include "base/unicode.h"
#include "core/time/since_stamp.h"
#include "kit/device/game_helper.h"
#include "kit/remote_config/remote_values.h"
#include "kit/remote_config/update_game_controller.h"
#include "kit/startup/app_config.h"
#include "kit/startup/sdk_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr const char* kRemoteKey = "cf_game_update_android";
constexpr const char* kVersionKey = "update_ver";
constexpr const char* kStatusKey = "update_status";
constexpr const char* kWaitDaysKey = "update_day_cf";
constexpr const char* kGameIdKey = "update_gameid";
constexpr const char* kLinkKey = "update_link";
constexpr const char* kTitleKey = "update_title";
constexpr const char* kDescriptionKey = "update_des";
constexpr const char* kFirstDayKey = "update_day_install";
constexpr const char* kShownInBuildKey = "update_ver_show";
constexpr const char* kShownMinuteKey = "update_memtime_show";

// 30 hours; a prompt exactly 1800 minutes old still counts as recent.
constexpr int kQuietMinutes = 1800;
constexpr size_t kShortestGameId = 4;
constexpr size_t kShortestLink = 11;

// The stamp keeps its form, an int; a stamp ahead of the clock, set back, starts its period again from now.
int64_t SinceStampIn(std::string_view key, int now) {
  return SinceStamp(now, Prefs().GetInt(key),
                    [key](int64_t moved) { Prefs().SetInt(key, SaturatingCast<int>(moved)); });
}

int DaysSinceFirstCheck() {
  constexpr int kDaysPerYear = 365;
  const DateTime now = Clock().LocalNow();
  // A running day number, meant for differences: day 360 of 2025 is 739485 and day 10 of 2026 is
  // 739500, 15 days later.
  const int today = now.year * kDaysPerYear + now.DayOfYear();
  // The first call stores today, so the count starts at 0.
  if (Prefs().GetInt(kFirstDayKey, -1) < 0) Prefs().SetInt(kFirstDayKey, today);
  return SaturatingCast<int>(SinceStampIn(kFirstDayKey, today));
}

int MinuteNow() { return SaturatingCast<int>(GameHelper::CurrentTimeMilisReal() / kMsPerMinute); }

bool WasAskedLately() {
  // A prompt shown in an older build does not count: with 17 stored and verapp at 18 this is false
  // without a look at the time.
  return Prefs().GetInt(kShownInBuildKey) >= AppConfig::verapp &&
         SinceStampIn(kShownMinuteKey, MinuteNow()) <= kQuietMinutes;
}

}  // namespace

void parserUpdateGame() {
  const Json document = RemoteDocument(kRemoteKey);
  if (document.IsNull()) return;
  // All is read before anything is stored, so that a faulty document cannot leave half a prompt.
  const RemoteObject update(kRemoteKey, document);
  const int status = update.RequiredInt("status");
  const int version = update.RequiredInt("version");
  const int days = update.Int("day").value_or(0);
  // An absent id means this application's own package, but an explicit null gives an empty id.
  const std::string gameId = update.Text("gameid").value_or(AppConfig::appid());
  const std::string title = update.Text("title").value_or("");
  const std::string description = update.Text("des").value_or("");
  const std::string link = update.Text("link").value_or("");

  Prefs().SetInt(kVersionKey, version);
  Prefs().SetInt(kStatusKey, status);
  Prefs().SetInt(kWaitDaysKey, days);
  Prefs().SetString(kGameIdKey, gameId);
  Prefs().SetString(kLinkKey, link);
  Prefs().SetString(kTitleKey, title);
  Prefs().SetString(kDescriptionKey, description);
  // Comes after all the writes, because checkUpdate takes its input from the preferences.
  checkUpdate();
}

void checkUpdate() {
  const int version = Prefs().GetInt(kVersionKey, AppConfig::verapp);
  const int status = Prefs().GetInt(kStatusKey);
  // The day count is evaluated first, so the first day is recorded even when the version test ends
  // the check. With 3 waiting days and a first check on day 100, the prompt can open from day 103.
  // A version equal to verapp passes.
  if (DaysSinceFirstCheck() < Prefs().GetInt(kWaitDaysKey) || version < AppConfig::verapp) return;
  if (status == update_status::kNone || (status == update_status::kOptional && WasAskedLately())) return;

  const std::string gameId = Prefs().GetString(kGameIdKey, AppConfig::appid());
  const std::string link = Prefs().GetString(kLinkKey);
  SDKManager* manager = SDKManager::Instance();
  // One usable target is enough: an id of at least 4 characters or a link of at least 11.
  if (!manager || (CharacterCount(gameId) < kShortestGameId && CharacterCount(link) < kShortestLink)) return;
  manager->showUpdate(version, status, gameId, link, Prefs().GetString(kTitleKey), Prefs().GetString(kDescriptionKey));

  // Other statuses stay stored, which is what brings their prompt back at the next check.
  if (status != update_status::kOptional) return;
  Prefs().SetInt(kStatusKey, update_status::kNone);
  Prefs().SetInt(kShownInBuildKey, AppConfig::verapp);
  Prefs().SetInt(kShownMinuteKey, MinuteNow());
}

}  // namespace plumfall

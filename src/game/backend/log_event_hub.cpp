/*
 * Builds records for the batched log and posts a stored batch at the start. The public builders
 * choose the parameters for their kind of event and pass them to MakeRecord, which adds the time,
 * the player's figures and the running A/B test. PostBatch works on the batch loaded from its
 * preference: it takes the records out, sends them, and puts them back if no reply comes. The A/B
 * test is shared state, so it has to be set before the records that should carry it are built.
 */
#include "game/backend/log_event_hub.h"

#include "game/backend/backend_requests.h"
#include "game/data/player_progress.h"
#include "game/data/preference.h"
#include "kit/startup/app_config.h"
#include "kit/startup/kit_reports.h"
#include "platform/clock.h"

namespace plumfall {
namespace {

using Tracking = TrackingController;

constexpr Preference<std::string> kStoredBatch{"log_event.tmp"};
constexpr Preference<std::string> kStoredABTest{"cf_log_ab_test"};
constexpr size_t kSmallestPost = 10;
constexpr double kPostSpacingSeconds = 60;
// Any value below 1 would do: MakeRecord then takes the level from PlayerProgress.
constexpr int kPlayersLevel = 0;
constexpr JsonOptions kWireForm{.omitDefaults = true};

DataLogEvent LoadBatch() {
  return FromJson<DataLogEvent>(kStoredBatch.Get())
      .value_or(DataLogEvent{AppConfig::appid(), AppConfig::versionText(), {}});
}

struct Batch {
  void Save() const { kStoredBatch.Set(ToJson(cacheLogEvent, {.layout = JsonLayout::Indented, .omitDefaults = true})); }

  DataLogEvent cacheLogEvent = LoadBatch();
  // On the steady clock, which runs on while the window is away.
  double lastTimeLog = -kPostSpacingSeconds;
};

AppStatic<Batch> batch;
AppStatic<LogEventHub::ABTest> abTest;

void PostBatch() {
  std::vector<ObjectLogEvent>& events = batch->cacheLogEvent.events;
  const std::string token = PlayerProgress::access_token();
  const bool isTooSoon = Clock().MonotonicSeconds() - batch->lastTimeLog < kPostSpacingSeconds;
  // When a post is not due the records stay in the batch, which is stored again. Nine records
  // wait; ten may go.
  if (token.empty() || isTooSoon || events.size() < kSmallestPost) return batch->Save();

  // Set before the request, so a failed post also holds back the next one for a minute.
  batch->lastTimeLog = Clock().MonotonicSeconds();
  // The body has to be written before the exchange below empties the list.
  std::string body = ToJson(batch->cacheLogEvent, kWireForm);
  // The callback owns the posted records until the reply arrives. A null reply means failure and
  // returns them to the batch; any other reply lets them go.
  const auto onReply = [posted = std::exchange(events, {})](const DataLogEventReceive* reply) {
    if (reply) return;
    std::vector<ObjectLogEvent>& waiting = batch->cacheLogEvent.events;
    waiting.insert(waiting.end(), posted.begin(), posted.end());
    batch->Save();
  };
  // Stores the batch without the records now under way; a failure stores them again from the
  // callback.
  batch->Save();
  API_PostLogEvent::Instance()->Request(onReply, std::move(body), token);
}

ObjectLogEvent MakeRecord(LogEvent event, int level, LogEventParameters parameters) {
  ObjectLogEvent record;
  record.event_name = NameOf(event);
  record.time_log = Clock().NowMs();
  // For example, LogSourceSink's default of -1 gives the player's level, while 12 stays 12.
  record.level = level < 1 ? PlayerProgress::Level() : level;
  record.day_install = PlayerProgress::DayInstall();
  record.day_login = PlayerProgress::DayLogin();
  record.section_login = PlayerProgress::SectionLogin();
  if (!abTest->name.empty()) {
    record.config_name_test = abTest->name;
    record.config_type_test = abTest->variant;
  }
  // Written as text first, because the next line moves the parameters away.
  record.event_parameters = ToJson(parameters, kWireForm);
  record.logEventParameters = std::move(parameters);
  return record;
}

void ReportToAnalytics(LogEvent event, int level) {
  KitReports::OnEvent->Emit(Format("{}_{:05}", NameOf(event), level));
}

int ModeNumber() { return static_cast<int>(Tracking::CurrentMode()); }

}  // namespace

void LogEventHub::LogOnStart() {
  if (!batch->cacheLogEvent.events.empty()) PostBatch();
}

ObjectLogEvent LogEventHub::Log(LogEvent event) { return MakeRecord(event, kPlayersLevel, {}); }

ObjectLogEvent LogEventHub::LogLevel(LogEvent event, int level, int score_leagues, const Resources& source,
                                     std::string lose_by) {
  ReportToAnalytics(event, level);
  // The figures come from TrackingController as they stand at this call, so it must be made while
  // they still describe the level being logged.
  return MakeRecord(event, level,
                    {.mode = ModeNumber(),
                     .stage = Tracking::CurrentStageLevel(),
                     .consecutive_wins = Tracking::ConsecutiveWin(Tracking::CurrentMode()),
                     .consecutive_lose = Tracking::ConsecutiveLose(Tracking::CurrentMode()),
                     .move_total = Tracking::GetTotalMove(),
                     .move_remain = Tracking::GetRemainMove(),
                     .durations_play = Tracking::GetDurationsPlay(),
                     .total_durations = Tracking::GetTotalDuration(),
                     .require_times = Tracking::GetRequireTimes(),
                     .bonus_time = Tracking::GetBonusTime(),
                     .lose_by = std::move(lose_by),
                     .source = ToLogItems(source),
                     .score_leagues = score_leagues,
                     .move_counts = Tracking::GetMoveCounts()});
}

ObjectLogEvent LogEventHub::LogLevelAction(const Resources& sink) {
  ReportToAnalytics(LogEvent::level_action, Tracking::CurrentLevel());
  return MakeRecord(LogEvent::level_action, Tracking::CurrentLevel(),
                    {.mode = ModeNumber(),
                     .stage = Tracking::CurrentStageLevel(),
                     .move_total = Tracking::GetTotalMove(),
                     .move_remain = Tracking::GetRemainMove(),
                     .type = "sink",
                     .sink = ToLogItems(sink)});
}

ObjectLogEvent LogEventHub::LogSourceSink(LogEvent event, bool isClaim, const Resources& source, const Resources& sink,
                                          int level) {
  // The event given here becomes the place, not the record's event: win_game with isClaim set
  // makes a "claim" record whose "where" is "win_game".
  return LogSourceSink(NameOf(event), isClaim, source, sink, level);
}

ObjectLogEvent LogEventHub::LogSourceSink(std::string location, bool isClaim, const Resources& source,
                                          const Resources& sink, int level) {
  // Only one of the two bundles is logged: source for a claim, sink for a purchase. The other is
  // ignored.
  return MakeRecord(isClaim ? LogEvent::claim : LogEvent::buy, level,
                    {.where = std::move(location), .item = ToLogItems(isClaim ? source : sink)});
}

ObjectLogEvent LogEventHub::LogAdsReward(LogAds claim, std::string where, int level, const Resources& source) {
  // The record's event is the click on a rewarded ad; what the ad was watched for goes into
  // claim_by.
  return MakeRecord(
      LogEvent::all_action_click_reward, level,
      {.mode = ModeNumber(), .where = std::move(where), .claim_by = NameOf(claim), .source = ToLogItems(source)});
}

ObjectLogEvent LogEventHub::LogAdsInterstitial_Banner(LogEvent event, std::string position, int level, int count) {
  return MakeRecord(event, level, {.mode = ModeNumber(), .position_ads = std::move(position), .count_ads = count});
}

ObjectLogEvent LogEventHub::LogEventGame(LogEvent event, const TimedEventFigures& figures) {
  return MakeRecord(event, kPlayersLevel, {.timedEvent = figures});
}

ObjectLogEvent LogEventHub::LogPackage(LogEvent event, std::string pkg, std::string position, double price,
                                       const Resources& resources) {
  // The currency is read from StoreCurrency when the record is built, while the price is the
  // caller's.
  return MakeRecord(event, kPlayersLevel,
                    {.source = ToLogItems(resources),
                     .pkg = std::move(pkg),
                     .position_pkg = std::move(position),
                     .currency_code = StoreCurrency::Code(),
                     .price = price});
}

ObjectLogEvent LogEventHub::LogPackageShow(std::vector<std::string> pkgs, std::string position, int secondsViewed) {
  return MakeRecord(LogEvent::package_show, kPlayersLevel,
                    {.pkgs = std::move(pkgs), .position_pkg = std::move(position), .durationView = secondsViewed});
}

void LogEventHub::SetCfLogABTest(std::optional<std::string> text) {
  // No text at all means the stored one, whereas an empty text counts as given and is not
  // replaced.
  if (!text) text = kStoredABTest.Get();
  const std::vector<std::string> parts = Split(*text, ',');
  *abTest = {};
  // The test is cleared before this check, so "shop" ends it while "shop,b" sets name "shop" and
  // variant "b". Returning here leaves the stored text alone, and a later call without a text can
  // bring that test back.
  if (parts.size() < 2) return;
  *abTest = {parts[0], parts[1]};
  kStoredABTest.Set(*text);
}

LogEventHub::ABTest LogEventHub::GetLogABTest() { return *abTest; }

}  // namespace plumfall

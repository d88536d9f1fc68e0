/*
 * Turns the game's reports into numbered events for the log channel. The Log methods fill in the
 * parameters, Report adds level, mode, sequence number and time, and LogEvent hands the result to
 * the channel, or only traces it when there is none. The channel exists only if an address is
 * configured, and the life-cycle methods drive its sending and saving.
 */
#include "game/backend/log_event_manager.h"

#include "core/time/mg_time.h"
#include "game/backend/log_channel.h"
#include "game/data/game_status.h"
#include "game/data/player_progress.h"
#include "game/data/preference.h"
#include "platform/settings.h"

namespace plumfall {
namespace {

constexpr Preference<int> kNextSequenceId{"logsequenceid", 1};
// Below the largest 32-bit int, 2,147,483,647, so adding 1 cannot overflow.
constexpr int kLastSequenceId = 2'147'483'645;
constexpr const char* kAddressSuffix = ".adr";
constexpr const char* kSpent = "sink";
constexpr const char* kGained = "source";

// The next number is stored at once, so numbering goes on from one run to the next and new events
// do not share a number with those still cached, until it wraps. After 2,147,483,645 comes 1.
int TakeSequenceId() {
  const int id = kNextSequenceId.Get();
  kNextSequenceId.Set(id >= kLastSequenceId ? 1 : id + 1);
  return id;
}

}  // namespace

// The level and mode being played, whereas Adventure takes the player's progress whatever is being
// played.
LogContext LogContext::Current() { return {GameStatus::CurrentLevel(), GameStatus::GameMode()}; }

LogContext LogContext::Adventure() { return {PlayerProgress::Level(), EGameMode::ADVENTURE}; }

LogEventManager::LogEventManager() : address(Settings().GetString("backend.logSocketUrl")) {}

LogEventManager::~LogEventManager() = default;

void LogEventManager::LogLevel(ELogEventName event, const LevelReport& report, LogContext at) {
  Report(event, at,
         {.consecutiveWin = report.consecutiveWin,
          .consecutiveLose = report.consecutiveLose,
          .durationPlay = report.durationPlay,
          .durationTotal = report.durationTotal,
          .levelTime = report.levelTimer,
          .timeRemaining = report.timeRemaining,
          .reason = report.reason});
}

void LogEventManager::LogBuy(const Resources& items, std::string where, LogContext at) {
  // The inner braces build a PositionInfo from its first member, so the place becomes its name and
  // its type stays empty.
  Report(ELogEventName::buy, at, {.where = {std::move(where)}, .type = kSpent, .items = ToLogItems(items)});
}

void LogEventManager::LogClaim(const Resources& items, std::string where, LogContext at) {
  Report(ELogEventName::claim, at, {.where = {std::move(where)}, .type = kGained, .items = ToLogItems(items)});
}

void LogEventManager::LogAdsIntertial(int countAds, LogContext at) {
  Report(ELogEventName::all_action_show_inter, at, {.count = countAds});
}

void LogEventManager::LogAdsReward(const Resources& items, std::string where, std::string claimBy, LogContext at) {
  Report(ELogEventName::all_action_click_reward, at,
         {.where = {std::move(where)}, .claimBy = std::move(claimBy), .items = ToLogItems(items)});
}

void LogEventManager::LogLevelAction(const Resources& items, LogContext at) {
  Report(ELogEventName::level_action, at, {.items = ToLogItems(items)});
}

void LogEventManager::LogBuyInapp(std::string pkg, std::string where, double price, const Resources& items,
                                  LogContext at) {
  Report(ELogEventName::purchase_action, at,
         {.where = {std::move(where)},
          .items = ToLogItems(items),
          .packageName = std::move(pkg),
          .currencyCode = StoreCurrency::Code(),
          .price = price});
}

void LogEventManager::LogDecoration(std::string where, const Resources& items) {
  // Logged against the adventure level, with the items as spending.
  Report(ELogEventName::decorate, LogContext::Adventure(),
         {.where = {std::move(where)}, .type = kSpent, .items = ToLogItems(items)});
}

void LogEventManager::LogPlayerAction(std::string action, const Resources& items) {
  Report(ELogEventName::player_action, LogContext::Adventure(),
         {.name = std::move(action), .items = ToLogItems(items)});
}

void LogEventManager::Report(ELogEventName event, LogContext at, LogParameters data) {
  LogEventManager* manager = Instance();
  // Returns before a sequence number is taken, so an event without a manager leaves no gap.
  if (!manager) return;
  // Overwrites level and mode, so setting them in a Log method would have no effect.
  data.SetDataLevel(at.level, static_cast<int>(at.mode));
  manager->LogEvent({.log = {TakeSequenceId(), NameOf(event), std::move(data), MGTime::GetUtcTime()}});
}

void LogEventManager::LogEvent(ObjectLog entry) {
  if (channel_) {
    channel_->Add(std::move(entry));
  } else {
    LogChannel::Trace(entry);
  }
}

std::string LogEventManager::PlayerUUID() { return LogChannel::PlayerUUID(); }

void LogEventManager::OnCreate() {
  Singleton::OnCreate();
  // A second manager that is not the instance gets no channel; otherwise two caches would write to
  // the same preference.
  if (!address.empty() && Instance() == this) channel_ = std::make_unique<LogChannel>(address + kAddressSuffix);
}

void LogEventManager::OnLateUpdate() {
  if (channel_) channel_->EndFrame();
}

void LogEventManager::OnApplicationPause(bool /*paused*/) {
  // Saves on pausing and on resuming alike; without changes it costs nothing.
  if (channel_) channel_->Save();
}

void LogEventManager::OnApplicationQuit() {
  if (channel_) channel_->Close();
}

void LogEventManager::OnDestroy() {
  // The channel's destructor does not save, so this is the last chance to keep events added since
  // the last save.
  if (channel_) channel_->Save();
  Singleton::OnDestroy();
}

}  // namespace plumfall

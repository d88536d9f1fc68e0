#include "game/data/heart_manager.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "base/format.h"
#include "game/data/data_manager.h"
#include "game/data/preference.h"
#include "platform/clock.h"

namespace plumfall {
namespace {

constexpr Preference<std::string> kLastHeartTime{"last_heart_time"};

// In whole seconds, like the stamp.
int64_t NowSeconds() { return Clock().NowMs() / kMsPerSecond; }

void SetPeriodStart(int64_t unixSeconds) {
  const DateTime local = Clock().ToLocal(unixSeconds * kMsPerSecond);
  kLastHeartTime.Set(Format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", local.month, local.day, local.year, local.hour,
                            local.minute, local.second));
}

// Empty when no period runs or its stamp cannot be read.
std::optional<int64_t> PeriodStart() {
  DateTime local;
  const int fields = std::sscanf(kLastHeartTime.Get().c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &local.month, &local.day,
                                 &local.year, &local.hour, &local.minute, &local.second);
  if (fields != 6 || !local.IsValid()) return std::nullopt;
  return Clock().FromLocal(local) / kMsPerSecond;
}

void LogRestored(int hearts) {
  DataManager::hooks->logClaim.Emit(DataManager::Level(), static_cast<int>(EGameMode::CLASSIC),
                                    {DataResource(DataTypeResource(RES_type::HEART), hearts)}, "heart_restore");
}

}  // namespace

std::string HeartManager::lastTime() { return kLastHeartTime.Get(); }

std::string HeartManager::GetTimeRemaningText() const {
  if (Wallet::HeartsAreFull()) return "Full";
  const int64_t now = NowSeconds();
  const int64_t left = std::clamp<int64_t>(PeriodStart().value_or(now) + kRefillSeconds - now, 0, kRefillSeconds);
  return Format("{:02}:{:02}", left / 60, left % 60);
}

void HeartManager::OnStart() {
  DataManager::OnAddHeart->Connect(this, &HeartManager::OnAddHeart);
  CheckOffline();
}

void HeartManager::OnUpdate() { Refill(); }

void HeartManager::OnAddHeart(int /*currentValue*/, int newValue, float /*delay*/) {
  if (newValue >= MAX_HEART) {
    kLastHeartTime.Set({});
  } else if (lastTime().empty()) {
    SetPeriodStart(NowSeconds());
  }
}

void HeartManager::CheckOffline() { Refill(); }

// Frames stop while the window is minimised, so each look counts every period that has passed, however long ago it
// last looked. A stamp ahead of the clock (set back, or read in another zone) would hold the next heart back for as
// long as the clock went back: the period starts again instead, so no heart waits longer than one period.
void HeartManager::Refill() {
  if (Wallet::HeartsAreFull()) return;
  const int64_t now = NowSeconds();
  const std::optional<int64_t> start = PeriodStart();
  if (!start || *start > now) return SetPeriodStart(now);
  const int64_t periods = (now - *start) / kRefillSeconds;
  const auto amount = static_cast<int>(std::min<int64_t>(periods, MAX_HEART - DataManager::Heart()));
  if (amount < 1) return;

  // The rest of the time counts towards the next heart. Reaching the maximum clears the stamp again.
  SetPeriodStart(*start + amount * kRefillSeconds);
  LogRestored(amount);
  DataManager::IncreaseHeart(amount);
}

}  // namespace plumfall

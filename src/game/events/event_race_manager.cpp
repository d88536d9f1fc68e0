#include "game/events/event_race_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/calendar.h"
#include "base/random.h"
#include "base/saturating.h"
#include "core/events/game_event.h"
#include "core/events/observer.h"
#include "core/storage/save_load_util.h"
#include "core/time/mg_time.h"
#include "core/util/helper.h"
#include "core/util/sort_ctrl.h"
#include "game/data/claim_mark.h"
#include "game/data/data_manager.h"
#include "game/data/data_user_manager.h"
#include "game/data/game_status.h"
#include "game/data/user_manager.h"
#include "platform/clock.h"

namespace plumfall {
namespace {

constexpr std::array kWinRates{0.2f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
constexpr std::array kSpeedRates{0.2f, 0.6f, 0.65f, 0.7f, 0.8f, 0.9f, 1.0f};
constexpr std::array kSecondWinRates{0.3f, 0.45f, 0.6f, 0.7f, 0.8f, 0.9f, 0.95f};
constexpr std::array kSecondSpeedRates{0.3f, 0.45f, 0.6f, 0.65f, 0.7f, 0.8f, 0.9f, 1.0f};
constexpr bool kCacheStream = true;
constexpr std::string_view kClaimPlace = "claim_gift_event_race";

DataUser& Player() { return DataManager::Require().DataUserManager().GetDataUser(); }

// The live adventure level: the player's record takes it only at start-up.
int PlayerLevel() { return DataManager::Level(); }

std::vector<float> Shuffled(std::span<const float> rates) {
  std::vector<float> table(rates.begin(), rates.end());
  Helper::Shuffle(table);
  return table;
}

// Rates beyond the table's end fall back to its last entry, so a larger race stays well defined.
float RateAt(const std::vector<float>& table, size_t index) {
  return table.empty() ? 1 : table[std::min(index, table.size() - 1)];
}

}  // namespace

const RaceRules kRaceRules{"EventRaceManager",
                           "data_event_race.zzz",
                           "race_gift_claimed",
                           kWinRates,
                           kSpeedRates,
                           0.2f,
                           RaceRules::Ranking::FinishOrder};
const RaceRules kSecondRaceRules{"EventRaceManager2",
                                 "data_event_race_2.zzz",
                                 "race_2_gift_claimed",
                                 kSecondWinRates,
                                 kSecondSpeedRates,
                                 0.3f,
                                 RaceRules::Ranking::LevelOrder};

void EventRaceManager::OnCreate() {
  if (auto stored = SaveLoadUtil::LoadData<DataEventRace>(rules_->fileName, kCacheStream)) dataEvent_ = *stored;
  ClaimMark(rules_->claimMark).Settle(ClaimName(), [this] {
    dataEvent_ = {};
    return SaveData();
  });
  lastRunningUpdate_ = lastFrame_ = Clock().MonotonicSeconds();
  GameEvent::OnStartGame->Connect(this, [this] { updateEvent(EUpdateEventRaceTime::open_game); });
}

void EventRaceManager::OnDestroy() { updateEventTimer_.Stop(); }

void EventRaceManager::OnApplicationPause(bool paused) {
  if (!paused) return updateEvent(EUpdateEventRaceTime::open_game);
  updateEvent(EUpdateEventRaceTime::online_overtime);
  lastRunningUpdate_.reset();
}

// A kill has no such moment: the time with frames since the last update counts as time away.
void EventRaceManager::OnApplicationQuit() { updateEvent(EUpdateEventRaceTime::online_overtime); }

void EventRaceManager::OnUpdate() { lastFrame_ = Clock().MonotonicSeconds(); }

int EventRaceManager::PlayerIndex() const {
  const std::string& id = Player().player_uuid;
  const auto& racers = dataEvent_.userEvents;
  const auto found = std::ranges::find(racers, id, [](const DataUserEventRace& r) { return r.dataUser.player_uuid; });
  return found == racers.end() ? -1 : static_cast<int>(found - racers.begin());
}

int EventRaceManager::GetRanking() const {
  const int player = PlayerIndex();
  if (player < 0) return -1;
  const auto& finished = dataEvent_.listIdxUserComplete;
  if (rules_->ranking == RaceRules::Ranking::FinishOrder) {
    const auto found = std::ranges::find(finished, player);
    return found == finished.end() ? -1 : static_cast<int>(found - finished.begin());
  }
  if (!dataEvent_.userEvents[player].HasFinished()) return -1;
  std::vector<const DataUserEventRace*> order;
  for (const DataUserEventRace& racer : dataEvent_.userEvents) order.push_back(&racer);
  std::ranges::sort(order, [](const DataUserEventRace* a, const DataUserEventRace* b) {
    if (a->Level() != b->Level()) return a->Level() > b->Level();
    return a->dataUser.player_uuid < b->dataUser.player_uuid;
  });
  const auto found = std::ranges::find(order, &dataEvent_.userEvents[player]);
  return static_cast<int>(found - order.begin());
}

void EventRaceManager::StartJoinEvent() {
  const DataUser& player = Player();
  std::vector<DataUser> users;
  if (UserManager* generator = GameStatus::GetManagerComponent<UserManager>()) {
    users = generator->GenUserInEventRace(userRaceAmount - 1);
  }
  users.insert(users.begin() + static_cast<std::ptrdiff_t>(users.size() / 2), player);

  const int64_t joined = MGTime::GetUtcTime();
  const std::vector<float> winRates = Shuffled(rules_->winRates);
  const std::vector<float> offline = Shuffled(rules_->speedRates);
  const std::vector<float> online = Shuffled(rules_->speedRates);
  const int level = PlayerLevel();

  DataEventRace race;
  for (size_t i = 0; i < users.size(); ++i) {
    DataUserEventRace& racer = race.userEvents.emplace_back();
    racer.dataUser = users[i];
    racer.dataUser.game_info.level = level;
    racer.lastViewLevel = level;
    racer.timeUpdateLevel = joined;
    racer.winRate = RateAt(winRates, i);
    racer.speedPlayRateOffline = RateAt(offline, i);
    racer.speedPlayRateOnline = RateAt(online, i);
  }
  race.timeStartJoin = MGTime::GetUtcTime();
  race.startLevel = level;
  dataEvent_ = std::move(race);
  SaveData();
  // The time with frames before the join is none of this race's.
  if (lastRunningUpdate_) lastRunningUpdate_ = Clock().MonotonicSeconds();
  // A decided race or a claim stopped the timer, and a start may not come before the new race is over.
  RestartTimer();
}

bool EventRaceManager::IsTimeOutEvent() const { return MGTime::GetUtcTime() > RaceEndMs(); }

int64_t EventRaceManager::RaceEndMs() const {
  return SaturatingAdd(RaceStartMs(), static_cast<int64_t>(timeRace) * kMsPerSecond);
}

int64_t EventRaceManager::RaceStartMs() const { return std::min(dataEvent_.timeStartJoin, MGTime::GetUtcTime()); }

void EventRaceManager::UpdateInforPlayer() {
  const int index = PlayerIndex();
  if (index < 0) return;
  const DataUser& player = Player();
  DataUser& racer = dataEvent_.userEvents[index].dataUser;
  racer.name = player.name;
  racer.game_info.level = PlayerLevel();
  racer.game_info.has_golden_name = player.game_info.has_golden_name;
}

bool EventRaceManager::SaveData() const { return SaveLoadUtil::SaveData(dataEvent_, rules_->fileName, kCacheStream); }

void EventRaceManager::ClearDataEvent() {
  dataEvent_ = {};
  updateEventTimer_.Stop();
  SaveData();
}

std::string EventRaceManager::ClaimName() const {
  return dataEvent_.IsJoined() ? std::to_string(dataEvent_.timeStartJoin) : std::string();
}

void EventRaceManager::ClaimGift(const std::vector<DataResource>& gifts) {
  const std::string race = ClaimName();
  if (race.empty()) return;
  GameEvent::OnReceiveResource->Emit(ETypeReceiveGiftt::none, std::string(kClaimPlace), Action{}, gifts);
  dataEvent_ = {};
  updateEventTimer_.Stop();
  ClaimMark(rules_->claimMark).Claim(race, [this] { return SaveData(); });
}

void EventRaceManager::Decide(ERaceFinish finish) {
  dataEvent_.stateFinish = static_cast<int>(finish);
  Observer::Notify(notice::kFinishEventRace, static_cast<int>(finish));
}

void EventRaceManager::updateEvent(EUpdateEventRaceTime reason) {
  double runningSeconds = 0;
  if (reason != EUpdateEventRaceTime::complete_level) {
    const double steady = Clock().MonotonicSeconds();
    if (lastRunningUpdate_) runningSeconds = std::max(0.0, lastFrame_ - *lastRunningUpdate_);
    lastRunningUpdate_ = steady;
  }
  if (dataEvent_.IsJoined() && dataEvent_.Finish() == ERaceFinish::Running) {
    // A join ahead of the clock (set back) starts the race's four hours again from now.
    dataEvent_.timeStartJoin = RaceStartMs();
    updateUser(reason, runningSeconds);
    if (dataEvent_.Finish() == ERaceFinish::Running && IsTimeOutEvent()) Decide(ERaceFinish::TimedOut);
    SaveData();
  }
  if (dataEvent_.Finish() != ERaceFinish::Running) return;
  RestartTimer();
}

void EventRaceManager::RestartTimer() {
  updateEventTimer_.Stop();
  updateEventTimer_ = StartRoutine(RunTimer());
}

// On the steady clock, which runs on while the window is away: a window back after a period or more ticks in its
// first frame, and a race that ended meanwhile is decided then, as a start would decide it. A race that ends while the
// game runs is decided in the first frame after its end, where the next tick would come up to a period later and count
// the player's levels of that time.
Routine EventRaceManager::RunTimer() {
  const double due = Clock().MonotonicSeconds() + timePlayOnline * 60.0;
  const int64_t end = dataEvent_.IsJoined() ? RaceEndMs() : std::numeric_limits<int64_t>::max();
  co_await WaitUntil([due, end] { return Clock().MonotonicSeconds() >= due || MGTime::GetUtcTime() > end; });
  updateEvent(EUpdateEventRaceTime::online_overtime);
}

void EventRaceManager::updateUser(EUpdateEventRaceTime reason, double runningSeconds) {
  const DataUser& player = Player();
  const int goal = dataEvent_.startLevel + kNumOfLevelRace;
  const int64_t now = MGTime::GetUtcTime();
  auto& racers = dataEvent_.userEvents;
  auto& finished = dataEvent_.listIdxUserComplete;
  // A finish comes after those already stamped, also when the clock was set back since.
  int64_t lastFinish = 0;
  for (const DataUserEventRace& racer : racers) lastFinish = std::max(lastFinish, racer.timeComplete);
  const int64_t finishedAt = now > lastFinish ? now : SaturatingAdd(lastFinish, 1);
  int playerIndex = 0;
  int finishedCount = 0;
  for (int i = 0; i < std::ssize(racers); ++i) {
    DataUserEventRace& racer = racers[i];
    if (racer.dataUser.player_uuid == player.player_uuid) {
      racer.dataUser.game_info.level = PlayerLevel();
      racer.timeUpdateLevel = now;
      if (racer.Level() >= goal && racer.timeComplete == 0) racer.timeComplete = finishedAt;
      playerIndex = i;
    } else {
      updateComponentInfor(racer, goal, reason, runningSeconds, finishedAt);
    }
    if (!racer.HasFinished()) continue;
    ++finishedCount;
    if (std::ranges::find(finished, i) == finished.end()) finished.push_back(i);
  }
  if (finishedCount == 0) return;
  SortCtrl::Sort<int>(finished, [&racers](const int& a, const int& b) {
    const DataUserEventRace& first = racers[a];
    const DataUserEventRace& second = racers[b];
    if (first.HasFinished() && second.HasFinished()) return first.timeComplete < second.timeComplete;
    return first.HasFinished();
  });
  if (finishedCount < kRewardedPlaces) return;
  const auto place = std::ranges::find(finished, playerIndex);
  if (place == finished.end()) return;
  const auto position = place - finished.begin();
  if (position >= kRewardedPlaces) return Decide(ERaceFinish::Lost);
  if (position < std::ssize(giftRank)) Decide(ERaceFinish::Won);
}

// The time rule keeps a racer's stamp in the measure of time away: the seconds with frames since the last update
// count for as many seconds away as the online speed gives levels in them. Whole steps move the stamp on and the rest
// counts towards the next level, so that how often the game looks changes nothing; no time after the race's end
// counts.
void EventRaceManager::updateComponentInfor(DataUserEventRace& racer, int goal, EUpdateEventRaceTime reason,
                                            double runningSeconds, int64_t finishedAt) {
  if (racer.HasFinished()) return;
  const int64_t now = MGTime::GetUtcTime();
  int& level = racer.dataUser.game_info.level;
  if (reason == EUpdateEventRaceTime::complete_level) {
    const bool isFirstLevel = PlayerLevel() == dataEvent_.startLevel + 1;
    const float roll = isFirstLevel ? rules_->firstLevelRoll : SharedRandom().Value();
    if (roll < racer.winRate) {
      ++level;
      racer.timeUpdateLevel = now;
    }
    if (level >= goal) racer.timeComplete = finishedAt;
    return;
  }
  const int64_t until = std::min(now, RaceEndMs());
  const int64_t offlineStepMs = std::llround(timePlayOffline * 60.0 * kMsPerSecond / racer.speedPlayRateOffline);
  const double onlineStepMs = timePlayOnline * 60.0 * kMsPerSecond / racer.speedPlayRateOnline;
  const double runningMs = runningSeconds * kMsPerSecond;
  const double racedRunningMs = std::clamp(runningMs - static_cast<double>(now - until), 0.0, runningMs);
  const int64_t credit = std::llround(racedRunningMs * (static_cast<double>(offlineStepMs) / onlineStepMs - 1));
  // A stamp ahead of the clock (set back) starts the level again from now.
  const int64_t stamp = std::min(SaturatingSubtract(racer.timeUpdateLevel, credit), now);
  const int64_t steps = std::max<int64_t>(0, SaturatingSubtract(until, stamp)) / offlineStepMs;
  // Levels stop at the goal, or one above a racer put there that has not yet finished.
  const int gains = static_cast<int>(std::min<int64_t>(steps, std::max(goal - level, 1)));
  level += gains;
  racer.timeUpdateLevel = stamp + gains * offlineStepMs;
  if (gains > 0 && level >= goal) racer.timeComplete = finishedAt;
}

}  // namespace plumfall

#pragma once
// The race against four simulated racers. A racer finishes 15 levels above the level at which the player joined; the
// race lasts four hours from the join. The simulated racers advance on elapsed time, at one speed for the time with
// frames and at another for the time without, at each start, as the window goes and comes back, at a quit and every
// 15 minutes while the game runs. The first three places earn a reward bundle.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/data/manager_registry.h"
#include "game/events/race_records.h"

namespace plumfall {

// What tells one race design from another.
struct RaceRules {
  enum class Ranking {
    // The place among the finished racers, as soon as the player has finished.
    FinishOrder,
    // Once the player has finished: the place among all racers by level, ties by id.
    LevelOrder,
  };

  std::string_view name;
  std::string_view fileName;
  // The preference that marks a claimed reward until the cleared race is in the file.
  std::string_view claimMark;
  std::span<const float> winRates;
  std::span<const float> speedRates;
  // The roll of every racer on the race's first level, whatever chance says.
  float firstLevelRoll;
  Ranking ranking;
};

extern const RaceRules kRaceRules;
extern const RaceRules kSecondRaceRules;

class EventRaceManager final : public Component, public IManagerComposition {
 public:
  enum class EUpdateEventRaceTime { complete_level = 0, open_game = 1, online_overtime = 2 };

  static constexpr int kNumOfLevelRace = 15;
  static constexpr int kRewardedPlaces = 3;

  explicit EventRaceManager(const RaceRules& rules = kRaceRules) : rules_(&rules) {}

  [[nodiscard]] std::string GetName() const override { return std::string(rules_->name); }
  [[nodiscard]] static int GetNumOfLevelRace() { return kNumOfLevelRace; }
  [[nodiscard]] int GetTimeRace() const { return timeRace; }
  [[nodiscard]] const std::vector<DB_GroupDataResource>& GetGiftRanking() const { return giftRank; }
  // The player's 0-based place, or -1 while the player has not finished.
  [[nodiscard]] int GetRanking() const;

  void StartJoinEvent();
  [[nodiscard]] bool IsJoinEvent() const { return dataEvent_.IsJoined(); }
  // The race's time is over. Its very last millisecond still counts as in time.
  [[nodiscard]] bool IsTimeOutEvent() const;
  // The moment from which the race's four hours run: the join, or now while the join lies ahead of the clock (set
  // back), which the next update stores.
  [[nodiscard]] int64_t RaceStartMs() const;
  void UpdateEventOnCompleteLevel() { updateEvent(EUpdateEventRaceTime::complete_level); }
  // Copies the player's name, level and golden name into the player's racer.
  void UpdateInforPlayer();
  bool SaveData() const;
  void ClearDataEvent();
  // Grants a rewarded place's gifts and clears the race: a game stopped at any instant keeps both or neither.
  void ClaimGift(const std::vector<DataResource>& gifts);

  [[nodiscard]] const DataEventRace& DataEvent() const { return dataEvent_; }
  [[nodiscard]] DataEventRace& DataEvent() { return dataEvent_; }
  void SetDataEvent(DataEventRace data) { dataEvent_ = std::move(data); }

  // Scene data: index 0 is the first place.
  std::vector<DB_GroupDataResource> giftRank;
  int userRaceAmount = 5;
  // Seconds.
  int timeRace = 14400;
  // Minutes per level at speed 1, with the game closed and while it runs. The second is also the timer's period.
  int timePlayOffline = 30;
  int timePlayOnline = 15;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  // The time with frames until the window goes or the game quits counts at the online speed; the time away, as the
  // window comes back, at the offline speed, as a start counts the time that the game was closed.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnUpdate() override;

  void updateEvent(EUpdateEventRaceTime reason);
  void updateUser(EUpdateEventRaceTime reason, double runningSeconds);
  void updateComponentInfor(DataUserEventRace& racer, int goal, EUpdateEventRaceTime reason, double runningSeconds,
                            int64_t finishedAt);
  void Decide(ERaceFinish finish);
  void RestartTimer();
  Routine RunTimer();

  [[nodiscard]] int64_t RaceEndMs() const;
  [[nodiscard]] int PlayerIndex() const;
  // Names the joined race in its claim's mark; empty while none is joined.
  [[nodiscard]] std::string ClaimName() const;

  const RaceRules* rules_;
  DataEventRace dataEvent_;
  TaskId updateEventTimer_;
  // On the steady clock: the last update since which frames have run, none while the window is away; and the last
  // frame. The window may be heard going away only as it comes back, after a sleep of the machine, so the time with
  // frames ends at the last frame.
  std::optional<double> lastRunningUpdate_;
  double lastFrame_ = 0;
};

}  // namespace plumfall

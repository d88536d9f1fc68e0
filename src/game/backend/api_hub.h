#pragma once
// Decides when the game talks to its backend. The spacings are kept in the preferences, so they outlast a restart.

#include <cstdint>
#include <functional>
#include <string>

#include "game/backend/backend_replies.h"
#include "game/data/manager_registry.h"
#include "game/data/preference.h"

namespace plumfall {

// Reached through GameManager::GetManagerComponent. A request made while another of its kind is unanswered never calls
// back. Callbacks may be null.
class APIHub : public Component, public IManagerComposition {
 public:
  enum class Outcome { NotDue = -2, Failed = 0, Succeeded = 1 };
  using OutcomeCallback = std::function<void(Outcome)>;
  using RankingCallback = std::function<void(const DataRankingGlobalReceive*)>;

  // The least milliseconds between two token requests, two pushes and two ranking fetches.
  static constexpr int64_t TIMESPAN_SAVE_DATAUSER = 300'000;
  static constexpr int64_t TIMESPAN_PUSH_DATA_INFOR_PLAYER = 900'000;
  static constexpr int64_t TIMESPAN_GET_RANKING_GLOBAL = 600'000;
  // The same for the league table and the user list, which are not fetched.
  static constexpr int64_t TIMESPAN_GET_RANKING = 500'000;
  static constexpr int64_t TIMESPAN_GET_LIST_DATA_USER = 40'000'000;

  // Unix milliseconds.
  static constexpr Preference<int64_t> lastTimeGetAccessToken{"last_time_get_access_token"};
  static constexpr Preference<int64_t> lastTimePushDataGameInforPlayer{"last_time_push_data_game_infor"};
  static constexpr Preference<int64_t> lastTimeGetRankingGlobal{"last_time_get_ranking_global"};
  static constexpr Preference<int64_t> lastTimeGetRankingLeagues{"last_time_get_ranking_leagues"};
  static constexpr Preference<int64_t> lastTimeRequestGetListDataUser{"last_time_get_list_user"};
  // The first requestAll ever.
  static constexpr Preference<int64_t> lastTimeRequestAll{"last_time_request_all"};

  // Raised by requestAll.
  static inline AppStatic<Signal<>> requestLevel;

  [[nodiscard]] std::string GetName() const override { return "APIHub"; }

  // The start sequence: asks for a token if one is due, and runs requestAll as soon as the player has one.
  void RequestGetAccessToken();
  // Without isLimitRq these two ignore their spacing.
  void RequestGetAccessToken(OutcomeCallback cb, bool isLimitRq);
  // Calls back only when the push is not due.
  static void RequestPushDataGameInforPlayer(const OutcomeCallback& cb, bool isLimitRq);
  // Answers null, at once, when there is no token or the fetch is not due.
  void RequestGetRankingGlobal(RankingCallback cb);
  // The levels are packaged.
  void RequestGetLevelData() {}

  // Schedules the push and the post of the log batch, no sooner than 65 s after its first call ever.
  void requestAll();

 private:
  // The least seconds between two ranking attempts in one run, on the steady clock.
  static constexpr double timeSpanRequest = 20;

  void OnStart() override { RequestGetAccessToken(); }
  // The push and the post of the log batch, once that many seconds have passed on the steady clock.
  Routine PushAfter(double seconds);

  double timeRequestRankingGlobal_ = -timeSpanRequest;
  TaskId twRequestAll_;
};

}  // namespace plumfall

/*
 * Spaces the game's backend calls by time stamps kept in the preferences. At the start it asks for
 * a token if one is due, and once the player has one, requestAll schedules the data push and the
 * log post and raises requestLevel. The spacing stamps are set when a reply arrives, so a request
 * without an answer does not use up its spacing. Ranking attempts are also held apart by the
 * steady clock.
 */
#include "game/backend/api_hub.h"

#include <algorithm>

#include "core/storage/player_prefs_base.h"
#include "core/time/mg_time.h"
#include "game/backend/backend_requests.h"
#include "game/backend/log_event_hub.h"
#include "game/data/data_manager.h"
#include "game/data/data_user_manager.h"
#include "game/data/remote_settings.h"
#include "game/data/wall_stamp.h"
#include "platform/clock.h"

namespace plumfall {
namespace {

constexpr std::string_view kDomainKey = "domain_server";
constexpr int kTimeoutSeconds = 15;
constexpr int kRankingTimeoutSeconds = 5;
constexpr int64_t kFirstPushDelaySeconds = 65;

DataUserManager& Users() { return DataManager::Require().DataUserManager(); }

bool HasToken() { return !Users().GetDataUser().access_token.empty(); }

void Tell(const APIHub::OutcomeCallback& callback, APIHub::Outcome outcome) {
  if (callback) callback(outcome);
}

// A token is good only for the backend that gave it.
void ForgetTokenOfOtherDomain() {
  const std::string domain = RemoteSettings::CF_DomainServer();
  // An empty domain setting leaves the stored domain and the token as they are.
  if (domain.empty() || domain == PlayerPrefsBase::getString(kDomainKey)) return;
  PlayerPrefsBase::setString(kDomainKey, domain);
  // Without this, the spacing of the old token could hold back the request for a new one.
  APIHub::lastTimeGetAccessToken.Set(0);
  Users().SetAccessToken("");
}

}  // namespace

void APIHub::RequestGetAccessToken() {
  ForgetTokenOfOtherDomain();
  // Read after the domain check, which may have cleared the token. With a token, requestAll runs
  // below without waiting for the reply; without one, it runs from the answer that brings it.
  const bool hasAccessToken = HasToken();
  const auto onAnswer = [this, hasAccessToken](Outcome) {
    if (!hasAccessToken && HasToken()) requestAll();
  };
  RequestGetAccessToken(onAnswer, true);
  if (hasAccessToken) requestAll();
}

void APIHub::RequestGetAccessToken(OutcomeCallback cb, bool isLimitRq) {
  // The bound itself is still too soon: with a stamp 300,000 ms old the answer is NotDue, at
  // 300,001 ms the request goes out.
  if (isLimitRq && MsSinceStamp(lastTimeGetAccessToken) <= TIMESPAN_SAVE_DATAUSER) return Tell(cb, Outcome::NotDue);

  const auto onReply = [cb = std::move(cb)](const DataReceiveOnGetAccessToken* reply) {
    // The stamp stays as it was on failure, so the next limited call is not held back by this one.
    if (!reply || !reply->GrantsToken()) return Tell(cb, Outcome::Failed);
    lastTimeGetAccessToken.Set(MGTime::GetUtcTime());
    Users().SetAccessToken(reply->data->access_token);
    Tell(cb, Outcome::Succeeded);
  };
  API_GetAccessToken::Instance()->Request(Guarded(onReply), Users().GetDataUserToRequestServer(), kTimeoutSeconds);
}

void APIHub::requestAll() {
  // A repeated call replaces the waiting push instead of adding a second.
  twRequestAll_.Stop();
  const DataUser& user = Users().GetDataUser();
  LogInfo("<color=#4EE9FF>player_uuid = {} country = {}</color>", user.player_uuid, user.country);

  if (lastTimeRequestAll.Get() <= 0) lastTimeRequestAll.Set(MGTime::GetUtcTime());
  // Called 20 s after the first call ever, it waits 45 s; from 65 s on, it waits 0. The upper
  // limit holds the wait to 65 s even if the wall clock was set back behind the stamp.
  const int64_t delay = std::clamp<int64_t>(kFirstPushDelaySeconds - MsSinceStamp(lastTimeRequestAll) / kMsPerSecond, 0,
                                            kFirstPushDelaySeconds);
  twRequestAll_ = StartRoutine(PushAfter(static_cast<double>(delay)));
  requestLevel->Emit();
}

// The steady clock runs on while the window is away or the machine sleeps, so a push that came due meanwhile goes out
// in the first frame back, as a start after the same time sends it at once.
Routine APIHub::PushAfter(double seconds) {
  co_await WaitSteadySeconds(seconds);
  // The push still obeys its own spacing and may be skipped; the log post runs either way.
  RequestPushDataGameInforPlayer(nullptr, true);
  LogEventHub::LogOnStart();
}

void APIHub::RequestPushDataGameInforPlayer(const OutcomeCallback& cb, bool isLimitRq) {
  const DataUser& infor = Users().GetDataUserToRequestServer();
  const bool isTooSoon = isLimitRq && MsSinceStamp(lastTimePushDataGameInforPlayer) <= TIMESPAN_PUSH_DATA_INFOR_PLAYER;
  // A missing token is reported as NotDue too, even when isLimitRq is false.
  if (infor.access_token.empty() || isTooSoon) return Tell(cb, Outcome::NotDue);

  const auto onReply = [](const DataReceiveOnGetAccessToken* reply) {
    if (!reply || !reply->success) return;
    lastTimePushDataGameInforPlayer.Set(MGTime::GetUtcTime());
    LogInfo("request success");
  };
  API_PushDataGameInforPlayer::Instance()->Request(onReply, infor, kTimeoutSeconds);
}

void APIHub::RequestGetRankingGlobal(RankingCallback cb) {
  if (!cb) cb = [](const DataRankingGlobalReceive*) {};
  const DataUser& infor = Users().GetDataUserToRequestServer();
  // Two conditions: the long spacing counts from the last reply, across restarts, and the 20 s gap
  // from the last attempt in this run. The attempt time starts at -20, so the first attempt passes
  // the second one.
  const bool isDue = MsSinceStamp(lastTimeGetRankingGlobal) > TIMESPAN_GET_RANKING_GLOBAL &&
                     Clock().MonotonicSeconds() - timeRequestRankingGlobal_ >= timeSpanRequest;
  if (infor.access_token.empty() || !isDue) return cb(nullptr);

  // Set before the request is sent, so that a failed attempt also counts towards the gap.
  timeRequestRankingGlobal_ = Clock().MonotonicSeconds();
  const auto onReply = [cb = std::move(cb)](const DataRankingGlobalReceive* reply) {
    if (reply) lastTimeGetRankingGlobal.Set(MGTime::GetUtcTime());
    cb(reply);
  };
  API_GetRankGlobal::Instance()->Request(Guarded(onReply), infor, kRankingTimeoutSeconds);
}

}  // namespace plumfall

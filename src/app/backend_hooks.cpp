/*
 * Links what the game, ads and kit code raise to the backend's request and log classes, so that
 * the raising side does not include them. WireBackend runs three groups in turn: questions that
 * want an answer back, the kit's log events, and the game's own log events. A question carries a
 * callback that the backend's reply calls later or at once; a log event goes one way.
 */
#include "app/assembly.h"
#include "core/resources/game_res.h"
#include "game/backend/backend_requests.h"
#include "game/backend/log_event_hub.h"
#include "game/backend/log_event_manager.h"
#include "game/data/data_manager.h"
#include "game/flow/game_manager.h"
#include "game/ui/ads_helper_wrapper.h"
#include "kit/ads/ad_reports.h"
#include "kit/net/log_event_api.h"
#include "kit/startup/kit_reports.h"

namespace plumfall {
namespace {

using Myapi::AdsTypeLog;
using Myapi::LogEventApi;

void WireRequests() {
  *AdReports::askOnlineTime = [](AdReports::OnlineTimeAnswer answer) {
    // Without an ApiManager the asker still gets an answer, at once: false and 0.
    if (!ApiManager::Instance()) return answer(false, 0);
    ApiManager::Instance()->getTimeOnline(std::move(answer));
  };
  GameManager::hooks->requestAccessToken.Connect(nullptr, [](const DataUser& user, int timeOut, const auto& keep) {
    // Holds its own copy of keep, since the reply may come after this handler has returned. A null
    // reply, or one that grants no token, leaves keep uncalled.
    const auto onReply = [keep](const DataReceiveOnGetAccessToken* reply) {
      if (reply && reply->GrantsToken()) keep(reply->data->access_token);
    };
    API_GetAccessToken::Instance()->Request(onReply, user, timeOut);
  });
}

void WireKitLog() {
  KitReports::OnLogin->Connect(nullptr, [] { LogEventApi::Instance()->logLogin(); });
  KitReports::OnPushStoredLogs->Connect(nullptr, [] { LogEventApi::Instance()->pushMemLog(); });
  // Passes on whatever the event carries, so the event's arguments and logLevel's parameters must
  // change together.
  KitReports::OnLevel->Connect(nullptr, [](const auto&... details) { LogEventApi::Instance()->logLevel(details...); });
  AdReports::OnShow->Connect(nullptr, [](AdKind kind, const std::string& placement, int /*count*/) {
    // Every kind but Rewarded is logged as an interstitial.
    LogEventApi::Instance()->LogAds(kind == AdKind::Rewarded ? AdsTypeLog::Reward : AdsTypeLog::Interstitial,
                                    placement);
  });
  GameRes::OnResourceFlow->Connect(nullptr, [](const ResourceFlow& flow) {
    LogEventApi::Instance()->logResource(flow.level, flow.FlowType(), flow.nameRes, ResourceFlow::kItemId, flow.nameRes,
                                         flow.amount, flow.valueBefore, flow.valueAfter, flow.description);
  });
}

void WireGameLogs() {
  GameManager::hooks->logGameOpen.Connect(nullptr, [] { LogEventHub::Log(LogEvent::game_open); });
  DataManager::hooks->logClaim.Connect(
      nullptr, [](int level, int mode, const Resources& items, std::string_view where) {
        // The mode comes as a plain int and the cast does not check it, so the sender must pass a
        // value of EGameMode.
        LogEventManager::LogClaim(items, std::string(where), {level, static_cast<EGameMode>(mode)});
      });
  AdsHelperWrapper::OnLogAdsIntertial->Connect(nullptr, [](int level, int mode, int count) {
    LogEventManager::LogAdsIntertial(count, {level, static_cast<EGameMode>(mode)});
  });
}

}  // namespace

void WireBackend() {
  WireRequests();
  WireKitLog();
  WireGameLogs();
}

}  // namespace plumfall

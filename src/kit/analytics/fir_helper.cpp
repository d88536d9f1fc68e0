/*
 * Brings analytics up in stages and routes events according to the stage. OnCreate registers the
 * object and restores stored settings; OnStart asks the service to check its dependencies; success
 * leads to InitializeFirebase, which opens the direct path, starts messages and the remote fetch,
 * and empties the queue. A successful fetch is activated, parsed and then announced through
 * CBGetconfig. The queue and isFetchConfig are static, so logEvent and FirConfigGet work before
 * the object exists.
 */
#include "kit/analytics/fir_helper.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/stage.h"
#include "kit/ads/ads_helper.h"
#include "kit/analytics/value_text.h"
#include "kit/device/game_helper.h"
#include "kit/promotion/cross_promotion.h"
#include "kit/remote_config/remote_pass.h"
#include "kit/remote_config/remote_values.h"
#include "kit/remote_config/update_check.h"
#include "platform/preferences.h"
#include "platform/remote_config_service.h"

namespace plumfall {
namespace {

constexpr const char* kTokenKey = "get_gcm_id";
constexpr const char* kBlockedCountry = "cn";
constexpr float kCountryCheckDelay = 30;
constexpr float kTokenUpdateWait = 5;

// Takes the parameters by value, as they are overwritten with texts. The caller's own keep their
// types for the engine's analytics.
void SendAsTexts(AnalyticsService& service, const std::string& name, EventParameters parameters) {
  for (auto& [key, value] : parameters) value = ValueText(value);
  service.LogEvent(name, parameters);
}

void TellEngineAnalytics(const std::string& name, const EventParameters& parameters) {
  if (EngineAnalytics* engine = EngineAnalytics::Current()) engine->CustomEvent(name, parameters);
}

void LogMessage(const PushMessage& message) {
  LogInfo("dodev: fir message from={} raw={}", message.sender, message.rawData);
  for (const auto& [key, value] : message.data) LogInfo("dodev: fir message {}={}", key, value);
}

const char* NameOf(FetchStatus status) {
  if (status == FetchStatus::Success) return "Success";
  return status == FetchStatus::Failure ? "Failure" : "Pending";
}

// Empty until the configuration has been activated in this run, which makes each FirConfigGet
// return its fallback.
std::string AppliedText(std::string_view key) {
  return *FIRhelper::isFetchConfig == 1 ? RemoteText(key).value_or("") : "";
}

Routine waitUpdateGcm() { co_await WaitSeconds(kTokenUpdateWait); }

}  // namespace

// A service may be present before its dependencies are checked, so its presence alone is not
// enough; isStarted_ marks that the check has passed.
AnalyticsService* FIRhelper::StartedService() {
  return Instance() && Instance()->isStarted_ ? AnalyticsService::Current() : nullptr;
}

void FIRhelper::logEvent(const std::string& name, const EventParameters& parameters) {
  if (AnalyticsService* service = StartedService()) {
    SendAsTexts(*service, name, parameters);
  } else {
    listWaitLog_->push_back({name, parameters});
    LogInfo("dodev: fir memlog={}", name);
  }
  // Sent at once in both cases. The queue is therefore flushed to the service alone, or the engine
  // would get those events twice.
  TellEngineAnalytics(name, parameters);
}

// Unlike events, a property set before the start is not queued.
void FIRhelper::setUserProperty(const std::string& name, const std::string& value) {
  if (AnalyticsService* service = StartedService()) service->SetUserProperty(name, value);
}

void FIRhelper::OnCreate() {
  if (Instance()) return;
  *instance_ = this;
  gcmId_ = Prefs().GetString(kTokenKey);
  LoadRevenueSettings();
  TellEngineAnalytics("Login", {{"Login", 1}});
  CrossPromotion::checkOvertimePromoClick();
  // Events queued up to this point are discarded; the engine's analytics already has them.
  listWaitLog_->clear();
}

void FIRhelper::OnStart() {
  if (Instance() != this) return;
  LogInfo("dodev: fir Start 0");
  // The country and update checks come before the test for a service, so they also run on a device
  // without one.
  checkcounty();
  checkUpdate();
  AnalyticsService* service = AnalyticsService::Current();
  if (!service) return;
  service->CheckAndFixDependencies(Guarded([this](const std::string& status) {
    // Any other status leaves isStarted_ false, and events keep collecting in the queue.
    if (status == AnalyticsService::kAvailable) return InitializeFirebase();
    LogWarning("dodev: fir Could not resolve all Firebase dependencies: {}", status);
  }));
}

void FIRhelper::OnDestroy() {
  if (AnalyticsService* service = StartedService(); service && Instance() == this) service->StopMessaging();
}

void FIRhelper::InitializeFirebase() {
  LogInfo("dodev: fir InitializeFirebase");
  // Set before anything else, so that an event logged from here on goes straight to the service
  // and not into the queue.
  isStarted_ = true;
  AnalyticsService& service = *AnalyticsService::Current();
  ListenForMessages(service);
  StartFetch();
  service.LogEvent(AnalyticsService::kEventLogin, {});
  // The exchange empties the queue first and the loop walks the taken list, in the order the
  // events were logged.
  for (const auto& [name, parameters] : std::exchange(*listWaitLog_, {})) SendAsTexts(service, name, parameters);
}

// Both callbacks move their work to the main thread. The component may be gone by the time it runs
// there, so the token is stored through a handle that is tested first; logging a message needs no
// component.
void FIRhelper::ListenForMessages(AnalyticsService& service) {
  const Dispatcher mainThread = Dispatcher::Main();
  const Handle<FIRhelper> self = this;
  service.StartMessaging({
      .onToken =
          [mainThread, self](const std::string& token) {
            mainThread.Enqueue([self, token] {
              if (self) self->StoreToken(token);
            });
          },
      .onMessage = [mainThread](const PushMessage& message) { mainThread.Enqueue([message] { LogMessage(message); }); },
  });
}

void FIRhelper::StoreToken(const std::string& token) {
  LogInfo("dodev: fir a messaging token arrived");
  // An empty token does not overwrite the one known from before.
  if (token.empty()) return;
  gcmId_ = token;
  Prefs().SetString(kTokenKey, token);
}

void FIRhelper::callUpdateGcm() {
  Dispatcher::Main().Enqueue(Guarded([this] { StartRoutine(waitUpdateGcm()); }));
}

void FIRhelper::StartFetch() {
  RemoteConfigService* remote = RemoteConfigService::Current();
  if (!remote) return;
  remote->Fetch(Guarded([this](bool hasFinished) {
    // Finished does not mean successful: fetchRemote still looks at the status.
    if (hasFinished) return fetchRemote();
    LogWarning("dodev: fir FetchAsync Retrieval hasn't finished");
  }));
}

void FIRhelper::fetchRemote() {
  LogInfo("dodev: fir fetchRemote");
  RemoteConfigService& remote = *RemoteConfigService::Current();
  if (const FetchStatus status = remote.LastFetchStatus(); status != FetchStatus::Success) {
    return LogWarning("dodev: fir FetchAsync was unsuccessful LastFetchStatus:{}", NameOf(status));
  }
  // The order inside matters. FirConfigGet gives fallbacks until isFetchConfig is 1, so it is set
  // before the parsing, and listeners are called last, when the parsed values are in place.
  remote.Activate(Guarded([&remote] {
    LogInfo("dodev: fir Remote data loaded and ready for use");
    *isFetchConfig = 1;
    RemotePass::parserConfig();
    CBGetconfig->Emit();
    LogInfo("dodev: fir fetchRemote 2={}", NameOf(remote.LastFetchStatus()));
  }));
  LogInfo("dodev: fir fetchRemote1");
}

// A remote value that is an empty text counts as absent.
std::string FIRhelper::FirConfigGet(std::string_view key, std::string_view fallback) {
  const std::string text = AppliedText(key);
  return text.empty() ? std::string(fallback) : text;
}

// With a fallback of 5, a remote "12" gives 12 and "off" gives 5.
int64_t FIRhelper::FirConfigGet(std::string_view key, int64_t fallback) {
  return ParseLong(AppliedText(key)).value_or(fallback);
}

double FIRhelper::FirConfigGet(std::string_view key, double fallback) {
  return ParseDouble(AppliedText(key)).value_or(fallback);
}

void FIRhelper::checkcounty() {
  // Scaled time, so the 30 seconds stretch while the game is slowed down or paused.
  CallAfter(kCountryCheckDelay, TimeMode::Scaled, [this] { checkCoty(); });
}

void FIRhelper::checkCoty() {
  const GameHelper* device = GameHelper::Instance();
  // The code must match exactly, in lower case. Without a GameHelper the game goes on, and this
  // call does not try again.
  if (!device || device->countryCode() != kBlockedCountry) return;
  LogWarning("The game is not offered in this country, and closes");
  AdsHelper::ClearInstance();
  Stage::Get().RequestQuit();
}

}  // namespace plumfall

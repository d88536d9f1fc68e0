#pragma once
// The one entry to analytics: named events, which wait in a queue until the service has started. It also starts the
// push messages and the remote configuration. The revenue reports are inherited from AdRevenueReports.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "kit/analytics/ad_revenue_reports.h"
#include "platform/analytics_service.h"

namespace plumfall {

struct QueueLogFir {
  std::string nameevent;
  EventParameters memdic;
};

// The static operations may be called at any time, with or without the object.
class FIRhelper : public Component, public AdRevenueReports {
 public:
  // Null until the first scene is created.
  [[nodiscard]] static FIRhelper* Instance() { return instance_->Get(); }

  // logEvent("level_won", {{"level", 12}, {"mode", "classic"}}). The service gets every value as a text.
  static void logEvent(const std::string& name, const EventParameters& parameters = {});
  static void setUserProperty(const std::string& name, const std::string& value);

  // The service, once events go straight to it; null before.
  [[nodiscard]] static AnalyticsService* StartedService();
  [[nodiscard]] int statusInitFir() const { return isStarted_ ? 1 : 0; }

  // The push-messaging token; empty when none is known.
  [[nodiscard]] const std::string& gcm_id() const { return gcmId_; }
  void callUpdateGcm();

  // In a little while, stops the game if the device is in the country where it is not offered.
  void checkcounty();

  // Raised after the remote configuration has been applied.
  static inline AppStatic<Signal<>> CBGetconfig;
  // 1 once that has begun in this run.
  static inline AppStatic<int> isFetchConfig;
  // The remote value; the fallback before it has arrived, and for one that is absent or of another type.
  [[nodiscard]] static std::string FirConfigGet(std::string_view key, std::string_view fallback);
  [[nodiscard]] static int64_t FirConfigGet(std::string_view key, int64_t fallback);
  [[nodiscard]] static double FirConfigGet(std::string_view key, double fallback);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void InitializeFirebase();
  void ListenForMessages(AnalyticsService& service);
  void StoreToken(const std::string& token);
  void StartFetch();
  void fetchRemote();
  void checkCoty();

  static inline AppStatic<Handle<FIRhelper>> instance_;
  static inline AppStatic<std::vector<QueueLogFir>> listWaitLog_;

  bool isStarted_ = false;
  std::string gcmId_;
};

}  // namespace plumfall

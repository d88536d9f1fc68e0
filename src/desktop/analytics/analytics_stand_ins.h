#pragma once
// Stand in for the analytics and attribution services. Nothing leaves the machine: every report is a line of
// analytics.jsonl in the data folder.

#include <string>
#include <vector>

#include "platform/analytics_service.h"
#include "platform/attribution_service.h"

namespace plumfall {

// Installs the analytics, the engine's analytics and the attribution service for this run.
void InstallAnalyticsStandIns();

// Each line is {"time": Unix ms, "service": ..., "event": ..., "parameters": {...}}.
struct AnalyticsJournal {
  static constexpr const char* kFile = "analytics.jsonl";
  // A file that reaches this size takes the older one's place.
  static constexpr const char* kOlderFile = "analytics.old.jsonl";
  static constexpr int64_t kLargestBytes = 1 << 20;

  static constexpr const char* kAnalytics = "analytics";
  static constexpr const char* kEngine = "engine";
  static constexpr const char* kAttribution = "attribution";

  static void Append(const char* service, const std::string& event, Json parameters);
  // The lines of that service in the newer file, oldest first.
  [[nodiscard]] static std::vector<Json> Read(std::string_view service);
};

class AnalyticsStandIn final : public AnalyticsService {
 public:
  static constexpr const char* kToken = "desktop-test-token";

  [[nodiscard]] static AnalyticsStandIn& Get() { return dynamic_cast<AnalyticsStandIn&>(*Current()); }

  void CheckAndFixDependencies(std::function<void(const std::string&)> answer) override;
  void LogEvent(const std::string& name, const EventParameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void StartMessaging(MessagingEvents events) override;
  void StopMessaging() override { messaging = {}; }

  // The answer to the dependency check, and how many seconds it takes.
  std::string status = kAvailable;
  double answerDelay = 0;
  // Call these to deliver a token or a message.
  MessagingEvents messaging;
};

// The conversion data is the setting "attribution.conversionData"; without one the lookup fails.
class AttributionStandIn final : public AttributionService {
 public:
  void Start(AttributionSetup setup) override;
  void SendEvent(const std::string& name, const TextParameters& parameters) override;
  void LogAdRevenue(const AttributedRevenue& report) override;
  void RecordPromoClick(const std::string& appId, const std::string& campaign,
                        const TextParameters& parameters) override;
  void RecordPromoImpression(const std::string& appId, const std::string& campaign,
                             const TextParameters& parameters) override;
  void Log(const std::string& callback, const std::string& text) override;
};

}  // namespace plumfall

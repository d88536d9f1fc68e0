/*
 * Turns the game's reports into journal lines and plays the services' answers back to it. Reports
 * pass through AnalyticsJournal::Append(), which adds time, service and event name; Read() filters
 * the same file by service. The dependency check and the attribution start are answered on a later
 * frame through AnswerLater(), whereas the messaging token arrives within the call.
 */
#include "desktop/analytics/analytics_stand_ins.h"

#include "base/log.h"
#include "base/text.h"
#include "desktop/analytics/answer_later.h"
#include "platform/data_folder.h"
#include "platform/settings.h"

namespace plumfall {
namespace {

using Journal = AnalyticsJournal;

template <class Value>
Json ToObject(const OrderedMap<std::string, Value>& parameters) {
  Json object = Json::Object();
  for (const auto& [key, value] : parameters) object.Set(key, value);
  return object;
}

// Whatever is not one of the first two is named IronSource, so a further network needs a case of
// its own here.
const char* NameOf(MediationNetwork mediation) {
  if (mediation == MediationNetwork::GoogleAdMob) return "GoogleAdMob";
  return mediation == MediationNetwork::ApplovinMax ? "ApplovinMax" : "IronSource";
}

void RecordPromo(const char* event, const std::string& appId, const std::string& campaign,
                 const TextParameters& parameters) {
  // Set after the parameters, so that these two win over parameters of the same name.
  Journal::Append(Journal::kAttribution, event, ToObject(parameters).Set("appId", appId).Set("campaign", campaign));
}

class EngineAnalyticsStandIn final : public EngineAnalytics {
  void CustomEvent(const std::string& name, const EventParameters& parameters) override {
    Journal::Append(Journal::kEngine, name, ToObject(parameters));
  }
};

}  // namespace

void InstallAnalyticsStandIns() {
  // AnalyticsStandIn::Get() casts the installed service to this type, so it may be used only after
  // this.
  AnalyticsService::Install(std::make_unique<AnalyticsStandIn>());
  EngineAnalytics::Install(std::make_unique<EngineAnalyticsStandIn>());
  AttributionService::Install(std::make_unique<AttributionStandIn>());
}

void AnalyticsJournal::Append(const char* service, const std::string& event, Json parameters) {
  // The size is checked before writing, so the file can pass 1,048,576 bytes by the length of its
  // last line. If the rename fails, the event is dropped and the file does not grow further.
  if (Files().SizeOf(kFile) >= kLargestBytes && !Files().Rename(kFile, kOlderFile)) return;
  Json line;
  line.Set("time", Clock().NowMs()).Set("service", service).Set("event", event);
  line.Set("parameters", std::move(parameters));
  Files().Append(kFile, line.Write() + "\n");
}

std::vector<Json> AnalyticsJournal::Read(std::string_view service) {
  std::vector<Json> lines;
  // A journal that cannot be read counts as empty and gives no lines.
  for (const std::string& text : Split(Files().Read(kFile).value_or(""), '\n', EmptyPieces::Drop)) {
    // Text that does not parse becomes an empty value, which matches no service, so a damaged line
    // is skipped and the rest are still read.
    Json line = Json::Parse(text).value_or(Json());
    if (line["service"] == Json(service)) lines.push_back(std::move(line));
  }
  return lines;
}

void AnalyticsStandIn::CheckAndFixDependencies(std::function<void(const std::string&)> answer) {
  AnswerLater(answerDelay, [this, answer] { answer(status); });
}

void AnalyticsStandIn::LogEvent(const std::string& name, const EventParameters& parameters) {
  Journal::Append(Journal::kAnalytics, name, ToObject(parameters));
}

void AnalyticsStandIn::SetUserProperty(const std::string& name, const std::string& value) {
  // Journalled as an ordinary analytics event, with the property's name as the only parameter key.
  LogEvent("user_property", {{name, value}});
}

void AnalyticsStandIn::StartMessaging(MessagingEvents events) {
  // Stored first, so that the token goes out through the same member that tests call later. The
  // caller gets it before this method returns.
  messaging = std::move(events);
  messaging.onToken(kToken);
}

void AttributionStandIn::Start(AttributionSetup setup) {
  // The setup is captured by value because even a delay of 0 answers on a later frame. The setting
  // is looked up then, and at most one of the two callbacks runs.
  AnswerLater(0, [setup] {
    const Json& data = Settings().Get("attribution.conversionData");
    if (!data.IsNull() && setup.onConversionData) setup.onConversionData(data.Write());
    if (data.IsNull() && setup.onConversionDataFail) setup.onConversionDataFail("the settings hold no conversion data");
  });
}

void AttributionStandIn::SendEvent(const std::string& name, const TextParameters& parameters) {
  Journal::Append(Journal::kAttribution, name, ToObject(parameters));
}

void AttributionStandIn::LogAdRevenue(const AttributedRevenue& report) {
  Json parameters = ToObject(report.parameters);
  parameters.Set("network", report.network).Set("mediation", NameOf(report.mediation));
  parameters.Set("revenue", report.revenue).Set("currency", report.currency);
  Journal::Append(Journal::kAttribution, "ad_revenue", std::move(parameters));
}

void AttributionStandIn::RecordPromoClick(const std::string& appId, const std::string& campaign,
                                          const TextParameters& parameters) {
  RecordPromo("promo_click", appId, campaign, parameters);
}

void AttributionStandIn::RecordPromoImpression(const std::string& appId, const std::string& campaign,
                                               const TextParameters& parameters) {
  RecordPromo("promo_impression", appId, campaign, parameters);
}

void AttributionStandIn::Log(const std::string& callback, const std::string& text) {
  LogInfo("Attribution {}: {}", callback, text);
}

}  // namespace plumfall

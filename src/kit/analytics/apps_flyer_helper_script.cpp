/*
 * Starts the attribution service with the keys set on the component and handles what it calls
 * back. Conversion data arrives as JSON text; it is parsed, written into SDKManager and the
 * preferences, copied to the HTTP event log while isLogCon allows, and reported to analytics where
 * a name has changed. Failures and deep-link callbacks go to the service's own log. The static
 * operations pass events and promotion records on without needing the component.
 */
#include "kit/analytics/apps_flyer_helper_script.h"

#include "base/log.h"
#include "base/unicode.h"
#include "core/storage/player_prefs_base.h"
#include "kit/ads/ads_helper.h"
#include "kit/analytics/fir_helper.h"
#include "kit/analytics/value_text.h"
#include "kit/net/log_event_api.h"
#include "kit/promotion/cross_promotion.h"
#include "kit/startup/app_config.h"
#include "kit/startup/sdk_manager.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace plumfall {
namespace {

constexpr size_t kShortestReportedName = 4;
constexpr size_t kReportedUnits = 18;

// One row of the table that translates the service's source names. `typeName` serves the log,
// while `ending` is what gets matched.
struct MediaSource {
  MediaSourceType type;
  const char* typeName;
  // How the service's name for the source ends.
  const char* ending;
};

constexpr MediaSource kMediaSources[] = {
    {MediaSourceType::googleadwords_int, "googleadwords_int", "googleadwords_int"},
    {MediaSourceType::mintegral_int, "mintegral_int", "mintegral_int"},
    {MediaSourceType::applovin_int, "applovin_int", "applovin_int"},
    {MediaSourceType::Facebook_Ads, "Facebook_Ads", "Facebook Ads"},
    {MediaSourceType::unityads_int, "unityads_int", "unityads_int"},
    {MediaSourceType::af_cross_promotion, "af_cross_promotion", "af_cross_promotion"},
    {MediaSourceType::ironsource_int, "ironsource_int", "ironsource_int"},
    {MediaSourceType::bytedanceglobal_int, "bytedanceglobal_int", "bytedanceglobal_int"},
    // A source that withholds its name counts as the first one.
    {MediaSourceType::googleadwords_int, "googleadwords_int", "restricted"},
    {MediaSourceType::Apple_Search_Ads, "Apple_Search_Ads", "Apple Search Ads"},
};

// The first row whose ending fits wins, and case matters. A name with something in front, such as
// "x_applovin_int", still gives applovin_int.
MediaSourceType TypeOf(std::string_view mediaName) {
  for (const MediaSource& source : kMediaSources) {
    if (mediaName.ends_with(source.ending)) return source.type;
  }
  return MediaSourceType::UnKnown;
}

// googleadwords_int has two rows with the same typeName, so it does not matter which one is found.
const char* NameOf(MediaSourceType type) {
  const auto* source = std::ranges::find(kMediaSources, type, &MediaSource::type);
  return source == std::end(kMediaSources) ? "UnKnown" : source->typeName;
}

// The name starts over as "UnKnown" with each callback. The type, the campaign and their
// preferences change only when their field is present, and otherwise keep what they had.
void TakeMediaFields(const Json& data, SDKManager& manager) {
  manager.mediaName = "UnKnown";
  if (const Json* source = data.Find("media_source")) {
    manager.mediaName = ValueText(*source);
    manager.mediaType = TypeOf(manager.mediaName);
    PlayerPrefsBase::setInt("mem_mediatype", static_cast<int>(manager.mediaType));
  }
  if (const Json* campaign = data.Find("campaign")) {
    manager.mediaCampain = ValueText(*campaign);
    PlayerPrefsBase::setString("mem_mediacampain", manager.mediaCampain);
  }
}

// Values become texts whatever their JSON type, so the body is a flat object of strings.
void CopyToEventLog(const Json& data) {
  Json body = Json::Object();
  for (const auto& [key, value] : data.Members()) {
    LogInfo("dodev: AF data conversion key={}, value={}", key, ValueText(value));
    // The server's columns are named with this blank.
    body.Set(key + " ", ValueText(value));
  }
  Myapi::LogEventApi::Instance()->LogEvent(Myapi::MyEventLog::AdsMaxConversionData, body.Write(), true);
}

// Lengths are in UTF-16 units.
void ReportIfChanged(const char* key, const char* eventPrefix, const std::string& name) {
  if (name == Prefs().GetString(key) || Utf16Length(name) < kShortestReportedName) return;
  // The whole name is stored though the event carries 18 units of it. "summer_sale_europe_2" is
  // sent as "meCam_summer_sale_europe", and a later "summer_sale_europe_3" still counts as a
  // change.
  Prefs().SetString(key, name);
  FIRhelper::logEvent(eventPrefix + FirstUtf16Units(name, kReportedUnits));
}

void WriteToServiceLog(const char* callback, const std::string& text) {
  if (AttributionService* service = AttributionService::Current()) service->Log(callback, text);
}

// Tells the service which game the promotion was shown in, as opposed to the promoted one, whose
// id is passed separately.
TextParameters PromoParameters() { return {{CrossPromotion::kOwnAppParameter, AppConfig::appid()}}; }

}  // namespace

void AppsFlyerHelperScript::OnCreate() {
  if (!Instance()) *instance_ = this;
}

void AppsFlyerHelperScript::OnStart() {
  AttributionService* service = AttributionService::Current();
  // Only the registered component may start the service, so a duplicate in the scene does not
  // start it twice.
  if (!service || Instance() != this) return;
  AttributionSetup setup;
  setup.host = Settings().GetString("attribution.host");
  setup.devKey = devKey;
  setup.appId = appID;
  setup.isDebug = isDebug;
  // Without this the service still starts, but none of the four callbacks is set and the media
  // fields are not filled from here.
  if (getConversionData) {
    // Guarded because it uses this component. The other three are static functions and hold no
    // pointer to it.
    setup.onConversionData = Guarded([this](const std::string& data) { onConversionDataSuccess(data); });
    setup.onConversionDataFail = onConversionDataFail;
    setup.onAppOpenAttribution = onAppOpenAttribution;
    setup.onAppOpenAttributionFailure = onAppOpenAttributionFailure;
  }
  service->Start(std::move(setup));
}

void AppsFlyerHelperScript::onConversionDataSuccess(const std::string& conversionData) {
  const std::optional<Json> data = Json::Parse(conversionData);
  if (!data || !data->IsObject()) return LogWarning("The install's conversion data is not a JSON object");
  SDKManager* manager = SDKManager::Instance();
  // Without a manager the callback ends here: nothing is copied or reported, and isLogCon is not
  // used up.
  if (!manager) return;

  TakeMediaFields(*data, *manager);
  AdsHelper* ads = AdsHelper::Instance();
  // Comes after TakeMediaFields, which sets the type. Any type but ironsource_int, UnKnown
  // included, sets the status to 0.
  if (ads && manager->mediaType != MediaSourceType::ironsource_int) ads->statusLogicIron = 0;
  // With the default of 1, the first callback is copied and the count falls to 0, so later ones of
  // this run are not.
  if (isLogCon > 0) {
    CopyToEventLog(*data);
    --isLogCon;
  }
  ReportIfChanged("mem_af_mediaName", "meName_", manager->mediaName);
  ReportIfChanged("mem_af_mediaCampain", "meCam_", manager->mediaCampain);
  LogInfo("dodev: AF mediaType={}, meiaCampain={}", NameOf(manager->mediaType), manager->mediaCampain);
}

void AppsFlyerHelperScript::onConversionDataFail(const std::string& error) {
  WriteToServiceLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerHelperScript::onAppOpenAttribution(const std::string& attributionData) {
  WriteToServiceLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerHelperScript::onAppOpenAttributionFailure(const std::string& error) {
  WriteToServiceLog("onAppOpenAttributionFailure", error);
}

// Nothing is queued here: an event sent while there is no service is lost.
void AppsFlyerHelperScript::logEvent(const std::string& name, const TextParameters& parameters) {
  if (AttributionService* service = AttributionService::Current()) service->SendEvent(name, parameters);
}

// The value is sent as the text it came in, without parsing or conversion.
void AppsFlyerHelperScript::logPurchase(const std::string& productId, const std::string& value,
                                        const std::string& currency) {
  logEvent("af_purchase", {{"af_content_id", productId}, {"af_currency", currency}, {"af_revenue", value}});
}

void AppsFlyerHelperScript::LogPromoClick(const std::string& appId) {
  if (AttributionService* service = AttributionService::Current()) {
    service->RecordPromoClick(appId, CrossPromotion::kCampaign, PromoParameters());
  }
}

void AppsFlyerHelperScript::LogPromoImpression(const std::string& appId) {
  if (AttributionService* service = AttributionService::Current()) {
    service->RecordPromoImpression(appId, CrossPromotion::kCampaign, PromoParameters());
  }
}

}  // namespace plumfall

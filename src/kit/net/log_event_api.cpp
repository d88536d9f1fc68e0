#include "kit/net/log_event_api.h"

#include "base/format.h"
#include "base/json.h"
#include "base/listed_names.h"
#include "base/saturating.h"
#include "base/text.h"
#include "core/resources/game_res.h"
#include "kit/device/game_helper.h"
#include "kit/net/api_manager.h"
#include "kit/startup/app_config.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace plumfall::Myapi {
namespace {

constexpr std::string_view kAdCountKey = "gameResCountAds";
constexpr std::string_view kConfirmation = R"("status":1)";

// The names on the wire, in the order of each enumeration.
constexpr auto kEventNames = std::to_array<std::string_view>(
    {"login", "logLevel", "logInApp", "logResource", "logSessionMode", "logAd", "logDie", "AdsMaxConversionData"});
constexpr auto kDifficultyNames = std::to_array<std::string_view>({"Easy", "Normal", "Hard"});
constexpr auto kStatusNames = std::to_array<std::string_view>(
    {"Play", "PlayRe", "PlayAgain", "Win", "WinAgain", "Lose", "LoseAgain", "Skip", "End4Re", "EndOther"});
constexpr auto kAdNames = std::to_array<std::string_view>({"Interstitial", "Reward"});

std::string Body(std::initializer_list<JsonMember> members) {
  Json body;
  for (const JsonMember& member : members) body.Set(member.name, member.value);
  return body.Write();
}

std::string ServerAddress() { return Prefs().GetString(LogEventApi::kAddressKey); }

std::string Country() {
  const GameHelper* device = GameHelper::Instance();
  return device ? device->countryCode() : "";
}

std::string AddressOf(MyEventLog event) {
  const GameHelper* device = GameHelper::Instance();
  return Format("{}/{}?gameid={}&deviceid={}&version={}&platform={}&country={}&createTime={}", ServerAddress(),
                NameInList(event, kEventNames), AppConfig::gameID, PercentEncode(device ? device->ReportedId() : ""),
                AppConfig::verapp, AppConfig::platformName, PercentEncode(Country()), Clock().NowMs() / kMsPerSecond);
}

void Post(const ObjectLog& event, const std::function<void(bool isConfirmed)>& done) {
  ApiManager* engine = ApiManager::Instance();
  if (!engine) return done(false);
  engine->postRequest(event.url, event.jsonData,
                      [done](bool ok, const std::string& reply) { done(ok && ContainsText(reply, kConfirmation)); });
}

}  // namespace

AppStatic<LogEventApi> LogEventApi::instance_;

void LogEventApi::logLogin() { LogEvent(MyEventLog::login, Body({{"country", Country()}})); }

void LogEventApi::logLevel(int level, std::string_view mode, TypeDif difficulty, LevelPassStatus status, int duration,
                           std::string_view where) {
  LogEvent(MyEventLog::logLevel, Body({{"level", level},
                                       {"mode", mode},
                                       {"levelDifficulty", NameInList(difficulty, kDifficultyNames)},
                                       {"duration", std::to_string(duration)},
                                       {"passLevelStatus", NameInList(status, kStatusNames)},
                                       {"where", where}}));
}

void LogEventApi::logInApp(std::string_view productId, std::string_view transactionId,
                           std::string_view /*purchaseToken*/, std::string_view currencyCode, float price,
                           std::string_view where) {
  LogEvent(MyEventLog::logInApp, Body({{"level", GameRes::LevelCommon()},
                                       {"productId", productId},
                                       {"transactionId", transactionId},
                                       {"purchaseToken", "purchaseToken"},
                                       {"currencyCode", currencyCode},
                                       {"price", price},
                                       {"where", where}}));
}

void LogEventApi::logResource(int level, std::string_view flowType, std::string_view itemType, int itemId,
                              std::string_view currency, int amount, int valueBefore, int valueAfter,
                              std::string_view detail) {
  LogEvent(MyEventLog::logResource, Body({{"level", level},
                                          {"flowType", flowType},
                                          {"itemType", itemType},
                                          {"itemId", itemId},
                                          {"currency", currency},
                                          {"amount", amount},
                                          {"valueBefore", valueBefore},
                                          {"valueAfter", valueAfter},
                                          {"dictionaryDetail", detail}}));
}

void LogEventApi::logSessionMode(int level, std::string_view mode, int64_t startTime, int64_t endTime, int duration) {
  LogEvent(
      MyEventLog::logSessionMode,
      Body({{"level", level}, {"mode", mode}, {"startTime", startTime}, {"endTime", endTime}, {"duration", duration}}));
}

void LogEventApi::LogAds(AdsTypeLog kind, std::string_view where) {
  const int count = Prefs().GetInt(kAdCountKey, 1);
  LogEvent(MyEventLog::logAd, Body({{"level", GameRes::LevelCommon()},
                                    {"typeAd", NameInList(kind, kAdNames)},
                                    {"where", where},
                                    {"count", count}}));
  Prefs().SetInt(kAdCountKey, SaturatingAdd(count, 1));
}

void LogEventApi::LogEvent(MyEventLog event, std::string jsonData, bool /*isForce*/) {
  if (Prefs().GetInt(kEnabledKey, 1) != 1 || ServerAddress().empty()) return;
  const ObjectLog attempt{.url = AddressOf(event), .jsonData = std::move(jsonData)};
  Post(attempt, Guarded([this, attempt](bool isConfirmed) {
         if (isConfirmed) return pushMemLog();
         listQueueLog_.Append({Clock().NowMs(), 0, attempt.url, attempt.jsonData});
       }));
}

void LogEventApi::pushMemLog() {
  if (ServerAddress().empty()) return;
  const LogRetryQueue::Entry oldest = listQueueLog_.BeginResend();
  if (!oldest) return;
  Post(*oldest, Guarded([this, oldest](bool isConfirmed) {
    if (!isConfirmed) return;
    listQueueLog_.Remove(oldest);
    pushMemLog();
  }));
}

}  // namespace plumfall::Myapi

/*
 * Keeps one Platform object behind free accessor functions, which look up its members afresh on
 * each call, so a replaced clock or client is seen by the next caller. A reference taken earlier
 * does not follow: Open, for one, destroys the Preferences that were there before. Links pass a
 * filter before they reach the opener.
 */
#include "platform/platform.h"

#include <algorithm>
#include <array>

#include "base/app_static.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/java_registry.h"

namespace plumfall {
namespace {

constexpr std::string_view kPreferencesFile = "preferences.db";
constexpr std::array<std::string_view, 4> kLinkPrefixes{"https://", "http://", "market://", "itms-apps://"};

AppStatic<Platform> current;

bool IsWebOrStoreLink(std::string_view url) {
  const auto isPrefix = [url](std::string_view prefix) {
    return EqualsIgnoringCase(url.substr(0, prefix.size()), prefix);
  };
  // The unsigned type matters: as signed chars, the bytes of non-ASCII text would be negative and
  // count as control characters.
  return std::ranges::any_of(kLinkPrefixes, isPrefix) &&
         std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

}  // namespace

Platform::Platform()
    : clock(std::make_shared<SystemClock>()),
      preferences(std::make_unique<Preferences>()),
      http(MakeHttpClient()),
      webSockets(MakeWebSocketClient()) {}

Platform::~Platform() = default;

Platform& Platform::Current() { return *current; }

void Platform::Open(const std::string& dataFolder, Durability durability) {
  // The folder comes first: if it throws, the current preferences and files stay as they were.
  auto folder = std::make_unique<DataFolder>(dataFolder, durability);
  preferences = std::make_unique<Preferences>(*folder->PathOf(kPreferencesFile), durability);
  files = std::move(folder);
}

void Platform::Poll() {
  http->Poll();
  webSockets->Poll();
}

void Platform::EndFrame() { preferences->Commit(); }

TimeSource& Clock() { return *current->clock; }
Preferences& Prefs() { return *current->preferences; }
BuildSettings& Settings() { return current->settings; }
HttpClient& Http() { return *current->http; }
WebSocketClient& WebSockets() { return *current->webSockets; }
JavaBridge& Java() { return current->java ? *current->java : JavaClasses(); }
NetworkReachability Reachability() { return current->reachability; }

DataFolder& Files() {
  if (!current->files) throw std::logic_error("the data folder is used before it has been opened");
  return *current->files;
}

bool OpenUrl(std::string_view url) {
  if (IsWebOrStoreLink(url)) return current->urlOpener && current->urlOpener->Open(url);
  LogWarning("Not opening \"{}\": it is neither a web nor a store address", EscapeJson(url));
  return false;
}

}  // namespace plumfall

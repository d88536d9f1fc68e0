/*
 * Answers questions about time, the device and number formats by asking the platform facades and
 * doing a little arithmetic on the result. Two values are kept between calls: the Android version
 * once it has been read, and the first screen size seen. Resolution changes are worked out from
 * that kept size, and both banner measures depend on the tablet test, which looks only at the
 * screen's shape.
 */
#include "core/util/sdk_util.h"

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "base/text.h"
#include "core/time/mg_time.h"
#include "core/util/helper.h"
#include "engine/render/screen.h"
#include "platform/clock.h"
#include "platform/hardware.h"
#include "platform/java_bridge.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr int64_t kLargestTimeInSeconds = 1'000'000'000'000;
constexpr int kStrongMemoryMb = 4000;
constexpr float kTabletAspect = 1.65f;
constexpr float kFallbackDpi = 264;
constexpr float kDpiOfOneDp = 160;
constexpr float kTabletBannerDp = 90;
constexpr float kTabletBannerRoomDp = 100;
constexpr float kPhoneBannerRoomDp = 60;

AppStatic<int> verSdk;
AppStatic<std::optional<Vec2>> originSize;

}  // namespace

int64_t SdkUtil::CurrentTimeMilis() { return Clock().NowMs(); }

DateTime SdkUtil::timeStamp2DateTime(int64_t secondsUTC) {
  const bool isSeconds = secondsUTC <= kLargestTimeInSeconds;
  // 1,700,000,000 counts as seconds and is multiplied up, while 1,700,000,000,000 is past the
  // limit and goes through as it is. Negative values count as seconds too, so the product
  // saturates rather than overflows.
  return DateTime::FromUnixMs(isSeconds ? SaturatingMultiply(secondsUTC, kMsPerSecond) : secondsUTC);
}

int SdkUtil::SubDay(int64_t from, int64_t to) { return SubDay(timeStamp2DateTime(from), timeStamp2DateTime(to)); }

int SdkUtil::SubDay(const DateTime& from, const DateTime& to) {
  return static_cast<int>(DayNumber(from.ToUnixMs()) - DayNumber(to.ToUnixMs()));
}

bool SdkUtil::isDevicesStrong() { return Hardware().systemMemoryMb >= kStrongMemoryMb; }

bool SdkUtil::isiPad() {
  const auto [shorter, longer] = std::minmax({Screen::Width(), Screen::Height()});
  // Sorting the two sides first makes the answer independent of orientation, and a zero side
  // answers false before the division.
  return shorter > 0 && longer / shorter < kTabletAspect;
}

int SdkUtil::getAndroidBuildVersion() {
  // Only a successful read is kept, so after a failure the next call asks Java again.
  if (*verSdk >= 1) return *verSdk;
  try {
    return *verSdk = Java().GetStatic("android.os.Build$VERSION", "SDK_INT").As<int>();
  } catch (const JavaError&) {
    return 0;
  }
}

float SdkUtil::ScreenDpi() {
  float dpi = Hardware().screenDpi;
  LogInfo("dodev: Android dpi={}", dpi);
  if (dpi <= 0) {
    dpi = kFallbackDpi;
  } else if (dpi <= 1) {
    dpi *= 1.5f;
  }
  LogInfo("dodev: screen dpi={}", dpi);
  return dpi;
}

float SdkUtil::GetSizeBanner(int dp) {
  return (isiPad() ? kTabletBannerDp : static_cast<float>(dp)) * Hardware().screenDpi / kDpiOfOneDp;
}

float SdkUtil::getHeightBanner() {
  return ScreenDpi() * (isiPad() ? kTabletBannerRoomDp : kPhoneBannerRoomDp) / kDpiOfOneDp;
}

Vec2 SdkUtil::ScreenOriginSize() {
  if (!*originSize) *originSize = Screen::Size();
  return **originSize;
}

void SdkUtil::setScreenResolution(int resulation) {
  // Going through the kept size stops repeated calls from compounding: 50 and then 50 again gives
  // half of the first size, not a quarter. Zero and negative values change nothing.
  if (resulation > 0) Screen::SetSize(ScreenOriginSize() * static_cast<float>(resulation) / 100);
}

std::string SdkUtil::converMoney(int64_t money) { return GroupThousands(money, '.'); }

// The division drops the remainder and no suffix is added: 1999 gives "1", and 999 stays "999".
std::string SdkUtil::converMoneyK(int money) { return formatNumber(money >= 1000 ? money / 1000 : money); }

std::string SdkUtil::convertMoneyToString(int64_t money) { return Helper::ConvertMoneyToString(money); }

std::string SdkUtil::getMoney(int va) { return va > 0 ? GroupThousands(va) : std::string(); }

std::string SdkUtil::int2TimeString(int seconds) {
  // Hours are not wrapped into days, so 90,000 seconds give "25:00:00".
  return Format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string SdkUtil::genPlayerName() {
  std::string name = Prefs().GetString("mem_name_player");
  if (!name.empty()) return name;
  name = "Player_";
  for (int i = 0; i < 2; ++i) name += static_cast<char>(SharedRandom().Range('a', 'z' + 1));
  return name + std::to_string(MGTime::GetUtcTime() / kMsPerSecond % 10'000);
}

}  // namespace plumfall

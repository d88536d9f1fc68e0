#pragma once
// The kit's device, clock and number-format utilities.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/calendar.h"
#include "base/math.h"
#include "core/time/time_span.h"

namespace plumfall {

struct SdkUtil {
  // Unix milliseconds from the system's clock, which is not the device facade's.
  [[nodiscard]] static int64_t CurrentTimeMilis();
  [[nodiscard]] static int64_t toTimestamp(const DateTime& date) { return date.ToUnixMs(); }
  // Seconds up to 10^12, milliseconds above.
  [[nodiscard]] static DateTime timeStamp2DateTime(int64_t secondsUTC);
  // How many calendar days `from` lies after `to`. Unix times are read as by timeStamp2DateTime.
  [[nodiscard]] static int SubDay(int64_t from, int64_t to);
  [[nodiscard]] static int SubDay(const DateTime& from, const DateTime& to);
  [[nodiscard]] static TimeSpan MillisecondToTimeSpan(int64_t ms) { return TimeSpan::FromMs(ms); }

  [[nodiscard]] static bool isDevicesStrong();
  // Whether the screen is tablet-shaped.
  [[nodiscard]] static bool isiPad();
  // 0 when it cannot be read.
  [[nodiscard]] static int getAndroidBuildVersion();
  [[nodiscard]] static float ScreenDpi();
  // In pixels.
  [[nodiscard]] static float GetSizeBanner(int dp);
  [[nodiscard]] static float getHeightBanner();
  // The screen's size when this was first asked for, and a new size in percent of that.
  static Vec2 ScreenOriginSize();
  static void setScreenResolution(int resulation);

  // The kit's debug log is switched off.
  [[nodiscard]] static constexpr bool isLog() { return false; }
  static void logd(std::string_view /*text*/) {}
  static void logW(std::string_view /*text*/) {}
  static void logE(std::string_view /*text*/) {}

  // "1.234.567"
  [[nodiscard]] static std::string converMoney(int64_t money);
  [[nodiscard]] static std::string formatNumber(int number) { return converMoney(number); }
  // The same in whole thousands, from 1000 up.
  [[nodiscard]] static std::string converMoneyK(int money);
  // "12K"
  [[nodiscard]] static std::string convertMoneyToString(int64_t money);
  // "1,234,567", and empty unless the amount is positive.
  [[nodiscard]] static std::string getMoney(int va);
  // "1:02:05"
  [[nodiscard]] static std::string int2TimeString(int seconds);
  // The stored name, or else a made-up one that is not stored.
  [[nodiscard]] static std::string genPlayerName();
};

}  // namespace plumfall

#include "kit/net/http_date.h"

#include <algorithm>
#include <array>

#include "base/calendar.h"
#include "base/format.h"
#include "base/text.h"

namespace plumfall {
namespace {

constexpr std::string_view kSample = "Thu, 01 Jan 1970 00:00:00 GMT";
constexpr auto kDays = std::to_array<std::string_view>({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"});
constexpr auto kMonths = std::to_array<std::string_view>(
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});

std::string ToHttpDate(const DateTime& date) {
  return Format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kDays[static_cast<size_t>(date.DayOfWeek())], date.day,
                kMonths[static_cast<size_t>(date.month - 1)], date.year, date.hour, date.minute, date.second);
}

}  // namespace

std::optional<int64_t> ParseHttpDate(std::string_view text) {
  if (text.size() != kSample.size()) return std::nullopt;
  const auto number = [text](size_t start, size_t digits) { return ParseInt(text.substr(start, digits)).value_or(-1); };
  const DateTime date{.year = number(12, 4),
                      .month = static_cast<int>(std::ranges::find(kMonths, text.substr(8, 3)) - kMonths.begin()) + 1,
                      .day = number(5, 2),
                      .hour = number(17, 2),
                      .minute = number(20, 2),
                      .second = number(23, 2)};
  // Writing it back checks the weekday, the punctuation and the zone in one go.
  if (!date.IsValid() || ToHttpDate(date) != text) return std::nullopt;
  return date.ToUnixMs();
}

}  // namespace plumfall

/*
 * Shortens an amount by the first threshold it reaches, so the table must run from the largest
 * down. Negative amounts reach none and print in full.
 */
#include "core/util/helper.h"

#include "base/format.h"

namespace plumfall {
namespace {

struct Magnitude {
  int64_t from;
  int64_t unit;
  char suffix;
};

constexpr Magnitude kMagnitudes[] = {
    {1'000'000'000, 1'000'000'000, 'B'}, {1'000'000, 1'000'000, 'M'}, {10'000, 1'000, 'K'}};

}  // namespace

std::string Helper::ConvertMoneyToString(int64_t money) {
  for (const Magnitude& magnitude : kMagnitudes) {
    if (money >= magnitude.from) return Format("{}{}", money / magnitude.unit, magnitude.suffix);
  }
  return std::to_string(money);
}

}  // namespace plumfall

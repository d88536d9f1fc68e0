#pragma once
// The small records that ad rules are parsed into, and their text forms.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumfall {

class Json;

using NetworkCodes = std::vector<int>;

// "0,10". Pieces that are not integers are skipped.
[[nodiscard]] NetworkCodes ParseNetworkCodes(std::string_view text);

// A step string: "cir:3#re:0,10" gives the round-robin order and the fallback order. A list that the text does not
// name stays as it is.
void ParseStepString(std::string_view text, NetworkCodes& circle, NetworkCodes& fallback);

// The interstitial orders of a band of levels: "1;10;cir:3#re:0".
struct StepLevelShowfull {
  // None unless the text names at least one network.
  [[nodiscard]] static std::optional<StepLevelShowfull> fromStringData(std::string_view text);

  int startlevel = 0;
  int endLevel = 0;
  NetworkCodes fullStepShowCircle;
  NetworkCodes fullStepShowRe;
};

// One ad for every `deltal4Show` requests in a range of levels: "1,10,3".
struct IntervalLevelShowfull {
  // None unless the start is below the end and the count is not negative.
  [[nodiscard]] static std::optional<IntervalLevelShowfull> fromStringData(std::string_view text);

  int startlevel = 0;
  int endLevel = 0;
  int deltal4Show = 0;
};

// Other orders and another interstitial interval while the session count or play time is in [startCon, endCon).
struct SpecialConditionShow {
  // Reads as far as the first member of a wrong kind.
  [[nodiscard]] static SpecialConditionShow fromStringData(const Json& object);
  [[nodiscard]] std::string toJsonOb() const;

  [[nodiscard]] bool HasFullStep() const;
  [[nodiscard]] bool HasGiftStep() const;

  int startCon = 0;
  int endCon = 0;
  int deltal4Show = 0;  // ms
  std::string stepFull;
  std::string stepGift;
};

}  // namespace plumfall

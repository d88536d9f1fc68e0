/*
 * Turns rule texts and JSON objects into small records, and writes the special conditions back as
 * JSON. Each text form is split by its own separator, and ParseStepString hands the list after
 * each tag to ParseNetworkCodes. A level record that breaks its form comes back as nullopt, which
 * lets a caller drop it and keep its neighbours, while a special condition comes back with the
 * fields read so far.
 */
#include "kit/ads/rules/ad_rule_records.h"

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"

namespace plumfall {
namespace {

constexpr std::string_view kCircleTag = "cir:";
constexpr std::string_view kFallbackTag = "re:";
// Anything shorter cannot name a network.
constexpr size_t kShortestStep = 4;

// These two answer false for a member of the wrong kind, and leave the field alone for an absent one.
bool ReadMember(const Json* member, int& field) {
  if (!member) return true;
  const std::optional<int> value = member->AsInt();
  field = value.value_or(field);
  return value.has_value();
}

bool ReadMember(const Json* member, std::string& field) {
  // A JSON null counts as an absent text, so the field keeps its value.
  if (!member || member->IsNull()) return true;
  if (member->IsString()) field = *member->AsString();
  return member->IsString();
}

}  // namespace

NetworkCodes ParseNetworkCodes(std::string_view text) {
  NetworkCodes codes;
  for (const std::string& piece : Split(text, ',')) {
    if (const std::optional<int> code = ParseInt(piece)) codes.push_back(*code);
  }
  return codes;
}

void ParseStepString(std::string_view text, NetworkCodes& circle, NetworkCodes& fallback) {
  for (const std::string& piece : Split(text, '#')) {
    // A tag with no integer after it, as in "cir:#re:0", empties its list, while a missing tag
    // leaves the list alone. When a tag is repeated, the last one wins.
    if (piece.starts_with(kCircleTag)) circle = ParseNetworkCodes(piece.substr(kCircleTag.size()));
    if (piece.starts_with(kFallbackTag)) fallback = ParseNetworkCodes(piece.substr(kFallbackTag.size()));
  }
}

std::optional<StepLevelShowfull> StepLevelShowfull::fromStringData(std::string_view text) {
  const std::vector<std::string> pieces = Split(text, ';');
  if (pieces.size() != 3) return std::nullopt;
  const auto start = ParseInt(pieces[0]), end = ParseInt(pieces[1]);
  if (!start || !end) {
    LogWarning("dodev: StepLevelShowfull fromStringData ex=a level is not an integer in \"{}\"", text);
    return std::nullopt;
  }
  // "1;10;cir:3#re:0" gives levels 1 to 10, circle {3} and fallback {0}.
  StepLevelShowfull band{*start, *end, {}, {}};
  LogInfo("dodev: StepLevelShowfull fromStringData data={}", pieces[2]);
  ParseStepString(pieces[2], band.fullStepShowCircle, band.fullStepShowRe);
  if (band.fullStepShowCircle.empty() && band.fullStepShowRe.empty()) return std::nullopt;
  return band;
}

std::optional<IntervalLevelShowfull> IntervalLevelShowfull::fromStringData(std::string_view text) {
  const std::vector<std::string> pieces = Split(text, ',');
  if (pieces.size() != 3) return std::nullopt;
  const auto start = ParseInt(pieces[0]), end = ParseInt(pieces[1]), every = ParseInt(pieces[2]);
  if (!start || !end || !every) {
    LogWarning("dodev: fromStringData ex=not three integers in \"{}\"", text);
    return std::nullopt;
  }
  // "1,10,3" passes and "5,5,3" does not. A count of 0 is accepted.
  if (*start >= *end || *every < 0) return std::nullopt;
  return IntervalLevelShowfull{*start, *end, *every};
}

SpecialConditionShow SpecialConditionShow::fromStringData(const Json& object) {
  SpecialConditionShow condition;
  // The && chain stops at the first failure, so the order of reads matters: a "delta" of the wrong
  // kind leaves start and end as read, and both step texts empty.
  const bool isWhole =
      ReadMember(object.Find("start"), condition.startCon) && ReadMember(object.Find("end"), condition.endCon) &&
      ReadMember(object.Find("delta"), condition.deltal4Show) && ReadMember(object.Find("full"), condition.stepFull) &&
      ReadMember(object.Find("gift"), condition.stepGift);
  if (!isWhole) LogWarning("dodev: fromStringData ex=a member of the wrong kind in {}", object.Write());
  return condition;
}

std::string SpecialConditionShow::toJsonOb() const {
  Json object;
  object.Set("start", startCon).Set("end", endCon).Set("delta", deltal4Show);
  if (HasFullStep()) object.Set("full", stepFull);
  if (HasGiftStep()) object.Set("gift", stepGift);
  return object.Write();
}

// "re:0", at four characters, is the shortest text that names a network. toJsonOb leaves out a
// shorter one.
bool SpecialConditionShow::HasFullStep() const { return stepFull.size() >= kShortestStep; }

bool SpecialConditionShow::HasGiftStep() const { return stepGift.size() >= kShortestStep; }

}  // namespace plumfall

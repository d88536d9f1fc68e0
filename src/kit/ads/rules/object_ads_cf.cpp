/*
 * Fills the parsed lists of a rule set from its texts and finds the band for a level. The banner,
 * interstitial and rewarded step texts pass through FitToCountry before ParseStepString, so
 * countrycode must be set before they are parsed. Record lists go through ParseRecords, which
 * replaces the whole list.
 */
#include "kit/ads/rules/object_ads_cf.h"

#include <algorithm>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "kit/ads/ads_helper.h"

namespace plumfall {
namespace {

constexpr size_t kShortestSpecialData = 4;

// In Russia, an install that came through LevelPlay asks that network first and myTarget last.
std::string FitToCountry(std::string_view steps, std::string_view country) {
  const AdsHelper* helper = AdsHelper::Instance();
  if (!helper || helper->statusLogicIron != 1 || country != "ru" || !steps.starts_with("cir:8")) {
    return std::string(steps);
  }
  // "cir:8#re:0,10" becomes "cir:3#re:0,10,8", and "cir:8#re:0,8" becomes "cir:3#re:0,8". The
  // added code joins whichever list ends the text, so "cir:8" alone becomes "cir:3,8".
  const std::string fitted = ReplaceAll(steps, "cir:8", "cir:3");
  return ContainsText(fitted, "8") ? fitted : fitted + ",8";
}

void ParseSteps(std::string_view parser, std::string_view text, NetworkCodes& circle, NetworkCodes& fallback) {
  if (text.empty()) return;
  LogInfo("dodev: {}={}", parser, text);
  ParseStepString(text, circle, fallback);
}

template <class Record>
std::vector<Record> ParseRecords(std::string_view text, char separator) {
  std::vector<Record> records;
  for (const std::string& piece : Split(text, separator)) {
    // A piece that does not parse is dropped and the rest are kept: "1,10,3;5,5,2" gives one
    // record.
    if (auto record = Record::fromStringData(piece)) records.push_back(std::move(*record));
  }
  return records;
}

std::vector<SpecialConditionShow> ReadConditions(const Json& list) {
  std::vector<SpecialConditionShow> conditions;
  for (const Json& item : list.Items()) {
    if (item.IsObject()) conditions.push_back(SpecialConditionShow::fromStringData(item));
  }
  return conditions;
}

}  // namespace

// Both ends are inclusive, so with bands 1 to 10 and 10 to 20, level 10 gets whichever is listed
// first. The pointer leads into fullListStepLevelShow and dies when parserFullStepLevelShow
// replaces that list.
const StepLevelShowfull* ObjectAdsCf::GetStepLevelShowfull(int level) const {
  for (const StepLevelShowfull& band : fullListStepLevelShow) {
    if (band.startlevel <= level && level <= band.endLevel) return &band;
  }
  return nullptr;
}

std::string ObjectAdsCf::listIntervaltoString(const std::vector<IntervalLevelShowfull>& intervals) {
  std::vector<std::string> items;
  for (const auto& [start, end, every] : intervals) items.push_back(Format("{},{},{}", start, end, every));
  return Join(items, ";");
}

void ObjectAdsCf::parSerStepBN(std::string_view text) {
  ParseSteps("parSerStepBN", FitToCountry(text, countrycode), bnStepShowCircle, bnStepShowRe);
}

void ObjectAdsCf::parSerStepFull(std::string_view text) {
  ParseSteps("parSerStepFull", FitToCountry(text, countrycode), fullStepShowCircle, fullStepShowRe);
}

void ObjectAdsCf::parSerStepFull2(std::string_view text) {
  // The second ad's order is used as written, with no change for the country.
  ParseSteps("parSerStepFull2", text, full2StepShowCircle, full2StepShowRe);
}

void ObjectAdsCf::parSerStepGift(std::string_view text) {
  ParseSteps("parSerStepGift", FitToCountry(text, countrycode), giftStepShowCircle, giftStepShowRe);
}

void ObjectAdsCf::parSerStepNative(std::string_view text) {
  // This text has no tags; it is a bare list such as "0,10".
  if (!text.empty()) nativeStepShow = ParseNetworkCodes(text);
}

void ObjectAdsCf::parSerExcluseFull(std::string_view text) {
  if (text.empty()) return;
  LogInfo("dodev: parSerExcluseFull={}", text);
  fullExcluseShowRunning = ParseNetworkCodes(text);
}

void ObjectAdsCf::parserIntervalnumoverShow(std::string_view text, bool isFull) {
  (isFull ? fullListIntervalShow : clListIntervalShow) = ParseRecords<IntervalLevelShowfull>(text, ';');
}

void ObjectAdsCf::parserFullStepLevelShow(std::string_view text) {
  fullListStepLevelShow = ParseRecords<StepLevelShowfull>(text, '&');
}

void ObjectAdsCf::parSerSpecial(const Json& object) {
  listSpecialShow = ReadConditions(object["data"]);
  if (object.Members().empty()) return;
  specialType = object["type"].AsInt().value_or(0);
  if (object["data"].Items().empty()) return;
  // The text is rebuilt from the parsed records, not copied from the input. It is a JSON array,
  // the form that parSerSpecialStep reads back after a restart.
  std::vector<std::string> texts;
  for (const SpecialConditionShow& condition : listSpecialShow) texts.push_back(condition.toJsonOb());
  specialData = Format("[{}]", Join(texts, ","));
}

void ObjectAdsCf::parSerSpecialStep(std::string_view text) {
  // A text that is long enough but is not valid JSON is read as an empty Json value.
  if (text.size() >= kShortestSpecialData) listSpecialShow = ReadConditions(Json::Parse(text).value_or(Json()));
}

}  // namespace plumfall

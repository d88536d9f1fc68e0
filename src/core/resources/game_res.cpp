/*
 * Reads and changes levels and resource amounts kept as integers in the preferences. Names are
 * turned into keys with separate prefixes for levels and amounts, and reads pull a stored value
 * back into its range. The AddRes forms gather their arguments in a Change, which Apply carries
 * out at once or after a delay. Apply reads the balance, tells the callback and the log if asked
 * to, stores the result and may post a notice.
 */
#include "core/resources/game_res.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "core/events/observer.h"
#include "core/storage/player_prefs_base.h"
#include "core/util/helper.h"
#include "engine/scene/dispatcher.h"

namespace plumfall {
namespace {

constexpr int kFirstLevel = 1;
// Read back as the default, it shows that nothing is stored.
constexpr int kNoAmount = -100000234;

// What a stored counter may hold. A damaged one is read as the nearest end, which is stored in its place, so that it is
// reported once.
struct StoredRange {
  int least;
  int most;
};

constexpr StoredRange kLevels{kFirstLevel, PlayerPrefsBase::kMaxInt};
constexpr StoredRange kAmounts{0, PlayerPrefsBase::kMaxInt};

// An amount stored as -5 is logged, rewritten as 0 and returned as 0; the next read finds 0 and
// stays quiet.
int WithinRange(const std::string& key, int stored, StoredRange range) {
  const int used = std::clamp(stored, range.least, range.most);
  if (used == stored) return stored;
  LogWarning("The stored \"{}\" of {} is out of range: {} is used instead", key, stored, used);
  PlayerPrefsBase::setInt(key, used);
  return used;
}

int ReadLevel(const std::string& key) { return WithinRange(key, PlayerPrefsBase::getInt(key, kFirstLevel), kLevels); }

// Owns its strings, because a delayed change outlives the views the caller passed in.
struct Change {
  std::string nameRes;
  int value = 0;
  std::string description;
  bool isLog = false;
  GameRes::AddCallback callback;
  bool postsNotice = false;
};

std::string_view NameOf(Level_type type) {
  switch (type) {
    case Level_type::Normal:
      return "normal";
    case Level_type::Adventure:
      return "adventure";
    case Level_type::Classic:
      return "classic";
    // Falls through to the empty name, which LevelKey turns into "cm".
    case Level_type::Common:
      break;
  }
  return {};
}

std::string NameOf(RES_type type) { return ToLower(EnumToText(type)); }

std::string NameOf(DataTypeResource key) { return DataTypeResource::ToKeyName(key.type, key.id); }

std::string LevelKey(std::string_view name) { return Format("game_res_lv_{}", name.empty() ? "cm" : name); }

std::string AmountKey(std::string_view name) { return Format("game_res_{}", name); }

// With 30 stored and a change of -50, the callback and the log get -20, 0 is stored and the result
// is false. The change is made even then, so a caller that must not overspend asks isAddRes first.
bool Apply(const Change& change) {
  const int before = GameRes::getRes(change.nameRes);
  const int after = SaturatingAdd(before, change.value);
  if (change.callback) change.callback(before, after);
  if (change.isLog) {
    GameRes::OnResourceFlow->Emit(
        {GameRes::LevelCommon(), change.nameRes, change.value, before, after, change.description});
  }
  // Written from the sum computed above, so a change to the same amount made inside the callback
  // or a log listener is overwritten.
  PlayerPrefsBase::setInt(AmountKey(change.nameRes), std::max(after, 0));
  if (change.postsNotice) Observer::Notify(notice::kResourcesChanged);
  return after >= 0;
}

bool Add(const Change& change, float delay) {
  if (delay <= 0) return Apply(change);
  // The balance is read when the delay ends, not now, so the result cannot say whether it
  // sufficed. Whatever the callback refers to must still exist then.
  Dispatcher::Main().Enqueue(
      [change, delay] { Helper::Object().CallAfter(delay, TimeMode::Scaled, [change] { Apply(change); }); });
  return true;
}

}  // namespace

int GameRes::LevelCommon() { return GetLevel(Level_type::Common); }

int GameRes::GetLevel(Level_type lvType) { return GetLevel(NameOf(lvType)); }

int GameRes::GetLevel(std::string_view nameLevel) { return ReadLevel(LevelKey(nameLevel)); }

void GameRes::SetLevel(Level_type lvType, int lv) { SetLevel(NameOf(lvType), lv); }

void GameRes::SetLevel(std::string_view nameLevel, int lv) { PlayerPrefsBase::setInt(LevelKey(nameLevel), lv); }

void GameRes::IncreaseLevel(Level_type lvType) { IncreaseLevel(NameOf(lvType)); }

void GameRes::IncreaseLevel(std::string_view nameLevel) {
  SetLevel(Level_type::Common, SaturatingAdd(LevelCommon(), 1));
  // Skipped for the empty name, which is the common level and was raised already.
  if (!nameLevel.empty()) SetLevel(nameLevel, SaturatingAdd(GetLevel(nameLevel), 1));
}

void GameRes::transLevelOld2New() {
  const int old = ReadLevel("game_res_level");
  // The old counter is left in place, and the comparison lets this run repeatedly: an old 12
  // replaces a Normal 1 but not a Normal 15.
  if (old > GetLevel(Level_type::Normal)) SetLevel(Level_type::Normal, old);
}

int GameRes::getRes(std::string_view nameRes, int defaultva) {
  const std::string key = AmountKey(nameRes);
  if (const int stored = PlayerPrefsBase::getInt(key, kNoAmount); stored != kNoAmount) {
    return WithinRange(key, stored, kAmounts);
  }
  // A default of 0 is not stored, so a later read with another default can still set the starting
  // amount.
  if (defaultva == 0) return 0;
  PlayerPrefsBase::setInt(key, defaultva);
  return WithinRange(key, defaultva, kAmounts);
}

int GameRes::getRes(RES_type type, int defaultva) { return getRes(NameOf(type), defaultva); }

int GameRes::GetRes(DataTypeResource type, int defaultVal) { return getRes(NameOf(type), defaultVal); }

// Exactly enough counts: 30 with -30 gives 0 and true, with -31 false.
bool GameRes::isAddRes(std::string_view nameRes, int value) { return SaturatingAdd(getRes(nameRes), value) >= 0; }

bool GameRes::isAddRes(RES_type type, int value) { return isAddRes(NameOf(type), value); }

bool GameRes::AddRes(DataTypeResource type, int value, std::string_view desUpdate, bool isLog, float delayTime,
                     AddCallback cbAddRes) {
  return Add({NameOf(type), value, std::string(desUpdate), isLog, std::move(cbAddRes), true}, delayTime);
}

bool GameRes::AddRes(RES_type type, int value, std::string_view desUpdate, bool isLog, float delayTime,
                     AddCallback cbAddRes) {
  return AddRes(NameOf(type), value, desUpdate, isLog, delayTime, std::move(cbAddRes));
}

bool GameRes::AddRes(std::string_view nameRes, int value, std::string_view desUpdate, bool isLog, float delayTime,
                     AddCallback cbAddRes) {
  return Add({std::string(nameRes), value, std::string(desUpdate), isLog, std::move(cbAddRes), false}, delayTime);
}

}  // namespace plumfall

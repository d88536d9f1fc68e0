/*
 * Keeps each streak in the preferences under a key made of outcome and mode; nothing is cached
 * here, so a read sees the last value stored.
 */
#include "game/backend/play_streaks.h"

#include "base/format.h"
#include "base/saturating.h"
#include "game/data/game_status.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

// The mode's number is part of the key: renumbering EGameMode would hand saved streaks to other
// modes.
std::string WinKey(EGameMode mode) { return Format("consecutive_win_{}", static_cast<int>(mode)); }
std::string LoseKey(EGameMode mode) { return Format("consecutive_lose_{}", static_cast<int>(mode)); }

void Store(const std::string& key, int value, bool isAdd) {
  // The sum stops at the limit of int instead of overflowing.
  Prefs().SetInt(key, isAdd ? SaturatingAdd(Prefs().GetInt(key), value) : value);
}

}  // namespace

EGameMode PlayStreaks::CurrentMode() { return GameStatus::GameMode(); }
int PlayStreaks::CurrentLevel() { return GameStatus::CurrentLevel(); }

int PlayStreaks::ConsecutiveWin(EGameMode mode) { return Prefs().GetInt(WinKey(mode)); }
int PlayStreaks::ConsecutiveLose(EGameMode mode) { return Prefs().GetInt(LoseKey(mode)); }

void PlayStreaks::SetConsecutiveWin(int value, bool isAdd, EGameMode mode) { Store(WinKey(mode), value, isAdd); }
void PlayStreaks::SetConsecutiveLose(int value, bool isAdd, EGameMode mode) { Store(LoseKey(mode), value, isAdd); }

void PlayStreaks::CountResult(bool isWin) {
  const EGameMode mode = CurrentMode();
  // A win at 2 wins and 0 losses leaves 3 and 0; a loss then leaves 0 and 1.
  Store(isWin ? WinKey(mode) : LoseKey(mode), 1, true);
  Store(isWin ? LoseKey(mode) : WinKey(mode), 0, false);
}

}  // namespace plumfall

/*
 * Builds LevelData values for tests. LevelWith sets the goals, and Timed, WithMoves and WithScore
 * each take a level by value, switch on one limit together with its amount and hand the level
 * back, so limits can be nested: Timed(WithMoves(LevelWith(), 5), 30) has five moves and thirty
 * seconds.
 */
#pragma once
// Small levels for the adventure's tests.

#include "game/play/items/item_ids.h"
#include "support/adventure_test.h"

namespace plumfall {

constexpr MissionRequire FruitGoal(DevozType type, int amount = 1) { return {ItemIdOf(type), ItemType::Devoz, amount}; }
constexpr MissionRequire ObjectGoal(int id, int amount = 1) { return {id, ItemType::Object, amount}; }

// Keeps a level from being won.
inline constexpr MissionRequire kFarGoal = FruitGoal(DevozType::Size11, 9);

inline LevelData LevelWith(std::vector<MissionRequire> goals = {kFarGoal}) {
  LevelData level;
  level.missionRequires = std::move(goals);
  return level;
}

inline LevelData Timed(LevelData level, int seconds) {
  level.timeCount = true;
  level.timeRemaining = seconds;
  return level;
}

inline LevelData WithMoves(LevelData level, int moves) {
  level.hasMoveCount = true;
  level.moveAmount = moves;
  return level;
}

inline LevelData WithScore(LevelData level, int score) {
  level.hasScoreCount = true;
  level.scoreRemaining = score;
  return level;
}

// Longer than any token's flight.
inline constexpr float kTokenSeconds = 2.6f;

}  // namespace plumfall

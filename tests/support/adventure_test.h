#pragma once
// A whole-game fixture that plays a level of the test's own making.

#include "base/archive.h"
#include "base/format.h"
#include "game/data/data_level_extractor.h"
#include "game/play/adventure/adventure_mode.h"
#include "game/play/adventure/mission_tracker.h"
#include "game/play/merge/merge_board_template.h"
#include "support/merge_test.h"

namespace plumfall {

class AdventureTest : public MergeTest {
 public:
  // Every booster is unlocked, and it has no help page, no bonus offer and no ad between levels.
  static constexpr int kPlainLevel = 9;

  // Puts the level in place of the packaged one under that number, for the running game.
  static void Substitute(const LevelData& level, int number = kPlainLevel, const std::string& limits = {}) {
    *DataLevelExtractor::substitutes = {
        {"Levels/ConfigLevelOrder",
         Format("Level,LevelUse,LevelType\n{},1,9", DataLevelExtractor::ConvertLevel(number))},
        {"Levels/ConfigLevel_9", "level,hasTime,requireTime,hasScore,requireScore,hasMove,requireMove\n" + limits},
        {"Levels/Level_9/Level00001", ToJson(level)}};
  }

 protected:
  static constexpr float kFloor = BoardLayout{}.floor;

  // Opens the level under that number, from the menu, as far as its goals popup. `limits` is its table row.
  void Open(const LevelData& level, int number = kPlainLevel, const Action& prepare = {}, std::string limits = {}) {
    LaunchInMenu(number, prepare);
    Substitute(level, number, limits);
    TapWhenReady("adventureModeButton");
    Await("UIMissionContainer");
  }

  // As Open, and waits until the board is the player's.
  void Play(const LevelData& level, int number = kPlainLevel, const Action& prepare = {}, std::string limits = {}) {
    Open(level, number, prepare, std::move(limits));
    AwaitGone("UIMissionContainer");
    Wait(0.2f);
  }

  [[nodiscard]] static AdventureMode& Mode() { return *Handle<AdventureMode>(AdventureMode::Current()); }
  [[nodiscard]] static int Missing(size_t goal = 0) { return Mode().missions->Goals().at(goal).requireAmount; }

  template <class Item>
  [[nodiscard]] static std::vector<Item*> OnBoard() {
    return Mode().board->itemContainer->GetAllInChildren<Item>();
  }

  [[nodiscard]] static DevozLVData OnFloor(DevozType type, float x) { return {type, {x, kFloor + DevozRadius(type)}}; }
};

}  // namespace plumfall

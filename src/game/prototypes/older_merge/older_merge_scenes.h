#pragma once
// The older merge game as scenes of its own: a menu, from which three maps are played. Nothing in the game registers
// or loads them; a build that wants them calls RegisterOlderMergeScenes and loads kOlderMenuScene.

#include <array>
#include <string_view>

#include "game/prototypes/older_merge/older_menu.h"

namespace plumfall::older_merge {

inline constexpr int kOlderMenuScene = kFirstMapScene + kMapCount;

enum class DropStyle { Normal, Block };

struct MapInfo {
  std::string_view title;
  // A number of the game's backdrop table.
  int theme;
  DropStyle drop;
};

// The maps in the order of their scenes.
inline constexpr std::array<MapInfo, kMapCount> kMaps = {
    MapInfo{"Orchard", 0, DropStyle::Normal}, {"Beach", 1, DropStyle::Normal}, {"Winter", 3, DropStyle::Block}};

void BuildOlderMenuScene(GameObject& scene);
void BuildMapScene(GameObject& scene, const MapInfo& map);

void RegisterOlderMergeScenes();

}  // namespace plumfall::older_merge

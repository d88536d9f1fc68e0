#pragma once
// The sorting mode's table of fruits: which template, colour and scale stand for each fruit type.

#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "engine/scene/templates.h"
#include "game/data/game_types.h"

namespace plumfall {

class Archive;

namespace devoz_sort {

struct DevozInfo {
  void Fields(Archive& a);

  // The fruit's template, or null when none is registered at assetPath.
  [[nodiscard]] const Template* GetObject() const { return Templates::Find(assetPath); }

  std::string assetPath;
  DevozType devozType = DevozType::Size1;
  Color color = Color::FromHex(0x000000, 0);
  float scale = 0;
};

struct DevozContainerSO {
  static constexpr std::string_view kPath = "Data/DevozSortFruits";

  void Fields(Archive& a);

  // The first record of that type; an empty one when there is none.
  [[nodiscard]] DevozInfo GetDevoz(DevozType type) const;

  std::vector<DevozInfo> container;
};

}  // namespace devoz_sort
}  // namespace plumfall

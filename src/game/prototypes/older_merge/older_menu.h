#pragma once
// The older scene's menu: the best score and the watermelons, and the choice of a map.

#include "engine/scene/component.h"

namespace plumfall {

class Text;

namespace older_merge {

// The build indices of the three maps.
inline constexpr int kFirstMapScene = 2;
inline constexpr int kMapCount = 3;

class MenuHighScore final : public Component {
 public:
  Handle<Text> highScoreText;
  Handle<Text> CurrentWatermelon;

 private:
  void OnUpdate() override;
};

class SelectMapManager final : public Component {
 public:
  void Map1() const;
  void Map2() const;
  void Map3() const;
};

}  // namespace older_merge
}  // namespace plumfall

/*
 * Declares plain records that hold their initial values until their Fields method is run over an
 * Archive. BackgroundSO, ConfigSO and LevelDataObjectSO are holders around the records that carry
 * the values.
 */
#pragma once
// Small packaged tables of the play modes: theme pictures, fruit physics and level lists.

#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "game/data/level_data.h"

namespace plumfall {

class Archive;

struct BackGroundData {
  void Fields(Archive& a);

  Sprite bg;
  Sprite box;
};

struct BackgroundSO {
  // The asset path is kept beside the type that is read from it.
  static constexpr std::string_view kPath = "Data/Backgrounds";

  void Fields(Archive& a);

  // By theme number.
  std::vector<BackGroundData> backGroundDatas;
};

struct ConfigDevoz {
  void Fields(Archive& a);

  float mass = 0;
  float gravityScale = 0;
  float dampingRatio = 0;
  float frequency = 0;
};

struct ConfigSO {
  void Fields(Archive& a);

  ConfigDevoz defaultDevozConfig;
};

// Physics values for one devozType and setUpType. The root members are a second set of radius,
// mass and gravity scale, separate from the first.
struct DB_ConfigDevozStats {
  void Fields(Archive& a);

  DevozType devozType = DevozType::Size1;
  int setUpType = 0;
  float mass = 0;
  float gravityScale = 0;
  float radiusCircleCollider2D = 0;
  float dampingRatioSpringJoint2D = 0;
  float frequencySpringJoint2D = 0;
  float breakForceSpringJoint2D = 0;
  float rootRadiusCircleCollider2D = 0;
  float rootMass = 0;
  float rootGravityScale = 0;
  Vec2 offsetCollider2D;
};

struct LevelDataObjectSO {
  void Fields(Archive& a);

  std::vector<LevelData> levelData;
};

}  // namespace plumfall

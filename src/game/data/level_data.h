#pragma once
// One adventure level, as its JSON file holds it. Positions are in world units. A copy shares nothing with its source.

#include <vector>

#include "base/math.h"
#include "game/data/game_types.h"

namespace plumfall {

class Archive;

// A goal. For a fruit the id is ItemIdOf its type; otherwise it is the id of an item definition.
struct MissionRequire {
  void Fields(Archive& a);

  int itemID = 0;
  ItemType itemType = ItemType::Devoz;
  int requireAmount = 0;
};

// An object placed on the board.
struct Items {
  void Fields(Archive& a);

  int itemID = 0;
  ItemType itemType = ItemType::Devoz;
  Vec3 position;
  bool inIce = false;
};

struct CupData {
  void Fields(Archive& a);

  int itemID = 0;
  // The fruit that the cup collects.
  DevozType devozType = DevozType::Size1;
  Vec3 position;
  bool inIce = false;
};

struct MovingObjectData {
  void Fields(Archive& a);

  int itemID = 0;
  Vec3 position;
  // The two ends of the path, relative to the position.
  Vec3 startPos;
  Vec3 endPos;
  float speed = 0;
};

struct ChainData {
  void Fields(Archive& a);

  bool hasChain = false;
  int itemID = 0;
  // The fruit whose merge opens the chain.
  DevozType devozType = DevozType::Size1;
  Vec3 position;
};

// A fruit that lies on the board at the start.
struct DevozLVData {
  void Fields(Archive& a);

  DevozType devozType = DevozType::Size1;
  Vec3 position;
  bool inIce = false;
};

struct LevelData {
  static constexpr int kMergeLevel = 0;
  static constexpr int kCardSortLevel = 1;

  void Fields(Archive& a);

  int gamemode = kMergeLevel;
  // For the author; play goes by the level order.
  int level = 0;
  bool hasMoveCount = false;
  int moveAmount = 0;
  std::vector<MissionRequire> missionRequires;
  std::vector<Items> items;
  std::vector<CupData> cups;
  std::vector<MovingObjectData> movingItems;
  std::vector<DevozLVData> fruits;
  ChainData chainData;
  bool timeCount = false;
  // Seconds.
  int timeRemaining = 0;
  bool hasScoreCount = false;
  int scoreRemaining = 0;
  bool hasWater = false;
};

}  // namespace plumfall

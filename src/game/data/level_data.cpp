/*
 * Ties the members of an adventure level to the names under which an Archive finds them. LevelData
 * is the root, and its lists and chainData hold the smaller records, each with a Fields of its
 * own. The quoted names are the keys of the level files, so a renamed key no longer matches the
 * existing ones.
 */
#include "game/data/level_data.h"

#include "base/archive.h"

namespace plumfall {

void MissionRequire::Fields(Archive& a) {
  a.Field("itemID", itemID);
  a.Field("itemType", itemType);
  a.Field("requireAmount", requireAmount);
}

void Items::Fields(Archive& a) {
  a.Field("itemID", itemID);
  a.Field("itemType", itemType);
  a.Field("position", position);
  a.Field("inIce", inIce);
}

void CupData::Fields(Archive& a) {
  a.Field("itemID", itemID);
  a.Field("devozType", devozType);
  a.Field("position", position);
  a.Field("inIce", inIce);
}

// The ends are offsets: position x 2 with startPos x -1 and endPos x 1 gives a path from 1 to 3.
void MovingObjectData::Fields(Archive& a) {
  a.Field("itemID", itemID);
  a.Field("position", position);
  a.Field("startPos", startPos);
  a.Field("endPos", endPos);
  a.Field("speed", speed);
}

void ChainData::Fields(Archive& a) {
  a.Field("hasChain", hasChain);
  a.Field("itemID", itemID);
  a.Field("devozType", devozType);
  a.Field("position", position);
}

void DevozLVData::Fields(Archive& a) {
  a.Field("devozType", devozType);
  a.Field("position", position);
  a.Field("inIce", inIce);
}

// Each limit is a flag with an amount, such as hasMoveCount with moveAmount; timeCount is the flag
// of timeRemaining.
void LevelData::Fields(Archive& a) {
  a.Field("gamemode", gamemode);
  a.Field("level", level);
  a.Field("hasMoveCount", hasMoveCount);
  a.Field("moveAmount", moveAmount);
  a.Field("missionRequires", missionRequires);
  a.Field("items", items);
  a.Field("cups", cups);
  a.Field("movingItems", movingItems);
  a.Field("fruits", fruits);
  a.Field("chainData", chainData);
  a.Field("timeCount", timeCount);
  a.Field("timeRemaining", timeRemaining);
  a.Field("hasScoreCount", hasScoreCount);
  a.Field("scoreRemaining", scoreRemaining);
  a.Field("hasWater", hasWater);
}

}  // namespace plumfall

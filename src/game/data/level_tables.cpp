/*
 * Ties the columns of two CSV tables to their rows; an order row leads to its limits where
 * LevelUse equals the other table's level.
 */
#include "game/data/level_tables.h"

#include "base/archive.h"

namespace plumfall {

void DB_LevelOrder::Fields(Archive& a) {
  a.Field("Level", Level);
  a.Field("LevelUse", LevelUse);
  a.Field("LevelType", LevelType);
}

void DB_LevelConfig::Fields(Archive& a) {
  a.Field("level", level);
  a.Field("hasTime", hasTime);
  a.Field("requireTime", requireTime);
  a.Field("hasScore", hasScore);
  a.Field("requireScore", requireScore);
  a.Field("hasMove", hasMove);
  a.Field("requireMove", requireMove);
}

}  // namespace plumfall

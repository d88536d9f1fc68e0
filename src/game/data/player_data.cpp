/*
 * Reads or writes the player's profile through one list of fields; an empty name is written as
 * null.
 */
#include "game/data/player_data.h"

#include "game/data/record_fields.h"

namespace plumfall {

void PlayerData::Fields(Archive& a) {
  a.Field("prefData", prefData);
  a.Field("lastTimeLogin", lastTimeLogin);
  a.Field("firstTimeJoinGame", firstTimeJoinGame);
  NullableField(a, "playerName", playerName);
  a.Field("avatar_id", avatar_id);
}

}  // namespace plumfall

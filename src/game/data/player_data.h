#pragma once
// The player's profile, which is also part of every user record.

#include <cstdint>
#include <string>

namespace plumfall {

class Archive;

struct PlayerData {
  void Fields(Archive& a);

  // The JSON of DataManager's key/value store.
  std::string prefData;
  // Unix milliseconds.
  int64_t lastTimeLogin = 0;
  int64_t firstTimeJoinGame = 0;
  std::string playerName;
  int avatar_id = 1;
};

}  // namespace plumfall

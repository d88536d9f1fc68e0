#pragma once
// The record by which the backend knows a player. It describes the simulated users too.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/player_data.h"

namespace plumfall {

class Archive;

struct DataGame {
  static constexpr uint8_t kThePlayer = 0;
  static constexpr uint8_t kSimulatedUser = 1;

  void Fields(Archive& a);

  [[nodiscard]] bool IsPlayer() const { return type_player == kThePlayer; }
  // Kept in the profile. A record without one gets a random avatar at each call.
  [[nodiscard]] int avatar_id() const;
  void SetAvatarId(int avatarId);

  // Copies of a record share it. The backend may send none.
  std::shared_ptr<PlayerData> playerData = std::make_shared<PlayerData>();
  int score_leagues = 0;
  int level = 0;
  int classic_high_score = 0;
  int rank = 0;
  bool has_golden_name = false;
  // Unix milliseconds.
  int64_t time_login_new_day = 0;
  uint8_t type_player = kThePlayer;
};

// An empty text is null in JSON.
struct DataUser {
  void Fields(Archive& a);

  // Gives a fresh record its identity.
  void GenerateBaseInfor();
  // Brings the player's own record up to date with the device and the profile.
  void CheckBaseInfor();
  // The copy that is saved: without the country, the password and the game part.
  [[nodiscard]] DataUser GetInforSave() const;

  std::string player_uuid;
  std::string device_id;
  std::string social_id;
  std::string platform;
  std::string name;
  // A lower-case code, or "default".
  std::string country;
  std::string password;
  std::string access_token;
  // The push-messaging token.
  std::string gcm_id;
  // Where the install came from.
  std::string media_name;
  int media_type = -1;
  int ver_app = 0;
  int day_install = 0;
  int day_login = 0;
  int section_login = 0;
  DataGame game_info;
};

struct DataRankingGlobal {
  void Fields(Archive& a);

  std::vector<DataUser> global_rank;
  // The player's own entry; may be null.
  std::shared_ptr<DataUser> player_global_rank;
};

// "android_" and a new UUID.
[[nodiscard]] std::string NewPlayerId();
// Any avatar but the first, which is the player's default.
[[nodiscard]] int RandomAvatarId();

}  // namespace plumfall

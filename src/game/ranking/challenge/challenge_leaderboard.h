#pragma once
// The challenge's leaderboard: the player among simulated rivals, of whom one more joins every minute until the
// window's end.
// RankingChallengeManager inherits these members.

#include <string>
#include <vector>

#include "base/app_static.h"

namespace plumfall {

class Archive;
struct DataUser;

struct DataUserRanking {
  void Fields(Archive& a);

  bool isPlayer = false;
  std::string name;
  std::string country;
  int idAvatar = 0;
  int score = 0;
};

// The stored form.
struct DataUserRankingChallenge {
  void Fields(Archive& a);

  std::vector<DataUserRanking> listDataUser;
};

class ChallengeLeaderboard {
 public:
  // Highest score first, and the player first among equals. One that cannot be read is empty.
  [[nodiscard]] static const std::vector<DataUserRanking>& ListDataUser() { return Loaded(); }
  static void SetListDataUser(std::vector<DataUserRanking> users);
  // Tops the leaderboard up to the size that is due by now, or by the window's end once that has passed, or first
  // starts a new one. The player is always on it.
  static void SetDataUser(bool isNewRanking);
  // Moves the player's entry to the place of the best total, and gives that place, from 0.
  static int RankCurrent();

  // The score from which the next strong rival steps down.
  [[nodiscard]] static int ScoreBotMax();
  static void SetScoreBotMax(int value);
  // The rivals that a window opens with. Drawn at the first reading after it was set to 0.
  [[nodiscard]] static int RandomBotDefaultInMode();
  static void SetRandomBotDefaultInMode(int value);
  [[nodiscard]] static int IndexBotCurrent();
  static void SetIndexBotCurrent(int value);

  [[nodiscard]] static const DataUser& dataUserCurrentDataManager();
  [[nodiscard]] static int ID_Avatar();

 private:
  static std::vector<DataUserRanking>& Loaded();

  static inline AppStatic<DataUserRankingChallenge> listDataUserCache_;
};

}  // namespace plumfall

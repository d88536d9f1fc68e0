#pragma once
// The daily challenge: four timed rounds, whose best total ranks the player until the window ends and pays its reward.

#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/templates.h"
#include "game/ranking/challenge/challenge_leaderboard.h"
#include "game/ranking/challenge/challenge_progress.h"
#include "game/ranking/challenge/challenge_rewards.h"
#include "game/ranking/player_row.h"

namespace plumfall {

class UIPopupOnPopup;

class RankingChallengeManager : public Singleton<RankingChallengeManager>,
                                public ChallengeProgress,
                                public ChallengeLeaderboard {
 public:
  // The name of a replay in the ad manager's and the wallet's records.
  static constexpr const char* kReplayPlace = "replay_ranking_challenge_mode";

  [[nodiscard]] static std::string Convert(int value) { return RankingNumber(value); }
  [[nodiscard]] static Sprite GetSpriteAvatar(int id) { return AvatarSprite(id); }

  // From a round to the challenge's screen, whose closing then shows the main menu.
  static void BackToMenu();

  // Opens one of the challenge's own popups. A class without a template logs an error and gives an absent handle.
  template <class T>
  Handle<T> ShowPopup(GameObject& transParent) {
    return static_cast<T*>(ShowPopup(TypeName<T>(), transParent));
  }

  // By the name of the popup's class.
  std::map<std::string, Template> listPopupPrefab;
  std::vector<Handle<UIPopupOnPopup>> listPopupOpen;
  DataRewardSO dataIcon;

 private:
  // Reads the stored leaderboard while the game loads: a long one takes milliseconds, too many for the frame of the
  // tap that opens the screen.
  void OnStart() override;
  UIPopupOnPopup* ShowPopup(const std::string& className, GameObject& transParent);
};

}  // namespace plumfall

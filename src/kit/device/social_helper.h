#pragma once
// The kit's entry to a games service. This build has none: nobody signs in, and scores and achievements go nowhere.

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace plumfall {

class Image;

enum class LEADER_BOARD_TYPE { TYPE_LEVEL };

class SocialHelper : public Component {
 public:
  // A status, 0 for a failure, and three texts about the player.
  using LoginCallback = std::function<void(int, const std::string&, const std::string&, const std::string&)>;

  [[nodiscard]] static SocialHelper* Instance() { return instance_->Get(); }

  Routine authentSocialDelay(LoginCallback onLoginService, float seconds) const;
  void authentSocial(const LoginCallback& /*onLoginService*/) {}
  [[nodiscard]] static bool checkGamePlayInstalled();

  [[nodiscard]] std::string getImgUrl() const { return {}; }
  // Tells the callback whether the image shows the player's picture.
  void showAvatar(Handle<Image> img, std::function<void(bool)> cb) const;

  [[nodiscard]] std::string getLeaderBoardId(LEADER_BOARD_TYPE /*type*/) const { return {}; }
  void showLeaderBoard() {}
  void submitScore(LEADER_BOARD_TYPE /*type*/, int /*score*/) {}
  void showArchivement() {}
  void submitArchivement(const std::string& /*archivement*/, double /*progress*/) {}
  void incrementAchievement(const std::string& /*archivement*/, int /*stepAchive*/) {}

  // The same for a player who is signed in.
  void _showLeaderBoard() {}
  void _submitScore(const std::string& /*lid*/, int /*score*/) {}
  void _showArchivement() {}
  void _submitArchivement(const std::string& /*archivementid*/, double /*progress*/) {}
  void _incrementAchievement(const std::string& /*aid*/, int /*step*/) {}

  // The Java side of the service. A failure reaches the caller.
  static void javaAuthen();
  static void javaSubmitscore(int score, const std::string& lid);
  static void javaShowLeaderboard();

  // 0 before a sign-in, 1 during it, 2 after it; anything else is a failure.
  int stateAuthent = 0;

 private:
  void OnCreate() override;

  static inline AppStatic<Handle<SocialHelper>> instance_;
};

}  // namespace plumfall

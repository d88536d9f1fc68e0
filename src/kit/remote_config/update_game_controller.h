#pragma once
// The popup that asks the player to update the game.

#include <string>

#include "engine/scene/component.h"
#include "kit/startup/kit_popups.h"

namespace plumfall {

class Text;

// Any other remote number gives a prompt that can be closed and comes back at every check.
namespace update_status {
inline constexpr int kNone = 0;
inline constexpr int kOptional = 1;
inline constexpr int kForced = 2;
}  // namespace update_status

class UpdateGameController : public Component, public UpdatePrompt {
 public:
  void showUpdate(int verup, int status, const std::string& gameid, const std::string& link, const std::string& title,
                  const std::string& des) override;
  void onClickUpdate();
  void onclickClose();

  Handle<Text> txtTitle;
  Handle<Text> txtDes;
  Handle<GameObject> btClose;

 private:
  void SetShown(bool isShown);

  int statusUpdate_ = update_status::kNone;
  std::string gameidUpdate_;
  std::string linkUpdate_;
};

void BuildUpdatePrompt(GameObject& root);

}  // namespace plumfall

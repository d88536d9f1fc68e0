#pragma once
// Presents a level's goals, and then flies them to their place on the level screen.

#include <optional>
#include <vector>

#include "game/data/level_data.h"
#include "game/ui/popup_ui.h"

namespace plumfall {

class Button;
class Text;

class UIMissionContainer : public PopupUI {
 public:
  void Initialize(UIManager& manager) override;
  // The target is a point of the canvas. `complete` runs as the flight begins; the popup hides as it ends.
  void SetMissionRequires(const std::vector<MissionRequire>& goals, Vec2 targetPosition, Action complete);
  void SetScoreGoal(std::optional<int> score) const;
  // A press anywhere, or the end of the wait, whichever comes first.
  void ContinueButton();
  [[nodiscard]] static float DelayTime();

  Handle<GameObject> missionInfo;
  Handle<GameObject> requireInfoHolder;
  Handle<Text> level;
  Handle<Text> scoreGoal;
  Handle<GameObject> scoreGoalGroup;
  Handle<Button> continueButton;

 private:
  Vec2 targetPosition_;
  Action onComplete_;
  bool isLeaving_ = false;
};

// A bare dialog on the subject of goals. Nothing opens it.
class UIMissionPopup : public PopupUI {};

// Marks where a goal's details would go. It has no behaviour, and nothing uses it.
class UIQuestInfo : public Component {};

}  // namespace plumfall

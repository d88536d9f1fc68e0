#pragma once
// The popups that open a level: its goals, the offer of bonus time, and a help page or a new booster.

#include <vector>

#include "engine/scene/component.h"
#include "game/data/level_data.h"

namespace plumfall {

class Dropper;
class UILevelModeScreen;

class LevelIntro : public Component {
 public:
  void Play(UILevelModeScreen& screen, const std::vector<MissionRequire>& goals, bool isTimed);

  // The bought seconds have reached the timer.
  Signal<float> OnBonusTime;

  // Its reach between the walls is where the first level's guide shows the swipe.
  Handle<Dropper> dropper;

 private:
  void ShowHelpPage();
  void ShowBonusTime(bool isTimed);
  void GiveBonusTime(float seconds);
  void CheckAndUnlockBooster();
  void ShowUnlockBoosterPopup(EBoosterType type);

  Handle<UILevelModeScreen> screen_;
};

}  // namespace plumfall

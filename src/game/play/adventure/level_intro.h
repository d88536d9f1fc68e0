#pragma once
// The popups that open a level: its goals, the offer of bonus time, and a help page or a new booster.

#include <vector>

#include "engine/scene/component.h"
#include "game/data/level_data.h"

namespace plumfall {

class UILevelModeScreen;

class LevelIntro : public Component {
 public:
  void Play(UILevelModeScreen& screen, const std::vector<MissionRequire>& goals, bool isTimed);

  // The bought seconds have reached the timer.
  Signal<float> OnBonusTime;

 private:
  void ShowBonusTime(bool isTimed);
  void CheckAndUnlockBooster();
  void ShowUnlockBoosterPopup(EBoosterType type);

  Handle<UILevelModeScreen> screen_;
};

}  // namespace plumfall

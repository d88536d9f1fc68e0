#pragma once
// One goal: its icon with the amount still missing, or with a tick once it is met.

#include <string>

#include "engine/scene/templates.h"
#include "engine/theme/widget.h"
#include "game/data/level_data.h"

namespace plumfall {

class Image;

class UIRequireDisplay : public Component {
 public:
  // A goal without a definition leaves the icon as it was.
  void SetInfo(const MissionRequire& goal);
  void SetActive(bool status) const { Object().SetActive(status); }
  void PlayCompletionParticles() const;

  Handle<Image> iconMission;
  Handle<Text> requireAmount;
  Handle<GameObject> completeMark;
  Handle<GameObject> glowObj;
  // May be empty.
  Template completionParticles;
  // A copy of the goal shown.
  MissionRequire missionRequire;

 private:
  void OnDisable() override;
  void Swell(float seconds, Action done = {});
  void PlayCompletionAnimation();

  int previousAmount_ = 0;
  bool animated_ = false;
};

namespace ui {

// A square, with the amount over its lower right corner.
Widget<UIRequireDisplay> RequireDisplay(GameObject& parent, std::string name, float size = 106);

}  // namespace ui

}  // namespace plumfall

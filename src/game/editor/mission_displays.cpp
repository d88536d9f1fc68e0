/*
 * Fits a list of displays to a list of goals, growing it but never shrinking it: with 5 displays
 * and 3 goals, the last two are hidden and kept for a longer list.
 */
#include "game/editor/mission_displays.h"

#include "game/play/adventure/ui_require_display.h"

namespace plumfall {

void ShowMissionInfo(std::vector<Handle<UIRequireDisplay>>& displays, const std::vector<MissionRequire>& goals,
                     const std::function<Handle<UIRequireDisplay>()>& make) {
  if (make) {
    while (displays.size() < goals.size()) displays.push_back(make());
  }
  for (size_t i = 0; i < displays.size(); ++i) {
    // An empty handle still takes its index, so its goal is not shown.
    if (!displays[i]) continue;
    displays[i]->SetActive(i < goals.size());
    if (i < goals.size()) displays[i]->SetInfo(goals[i]);
  }
}

}  // namespace plumfall

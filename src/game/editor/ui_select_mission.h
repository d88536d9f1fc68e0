#pragma once
// The editor's picker of item definitions, one tab for each item type.

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace plumfall {

class Button;
class Image;
class UISelectMission;
struct ItemObjectSO;

using PickAction = std::function<void(const ItemObjectSO&)>;

class UISelectMissionButton final : public Component {
 public:
  void Initialize(UISelectMission& picker);
  void SetData(const ItemObjectSO& definition);
  void SetActive(bool status) const { Object().SetActive(status); }
  // Closes the picker and hands it this button's definition.
  void OnClick() const;

  Handle<Image> iconImg;
  Handle<Button> button;
  const ItemObjectSO* itemObject = nullptr;
  Handle<UISelectMission> uiSelectMission;
};

class UISelectMission final : public Component {
 public:
  static constexpr int kTabCount = 6;

  // Makes the tabs. Later calls do nothing, so panels that share the picker may each initialise it.
  void Initialize();
  // Shows the picker on its first tab; the action receives the pick.
  void Active(PickAction action);
  // Lists the definitions of that item type.
  void ChangeTab(int index);
  void Close();
  void OnSelect(const ItemObjectSO& definition);

  Handle<Button> closeButton;
  Handle<GameObject> tabHolder;
  // The first tab, which the others copy.
  Handle<Button> tabButtonPrefab;
  Template missionButtonPrefab;
  Handle<GameObject> buttonHolder;
  // Stands in for the grid on a tab that lists nothing.
  Handle<GameObject> emptyNote;
  // Tab i stands for item type i.
  std::vector<Handle<Button>> listTabButton;
  std::vector<Handle<UISelectMissionButton>> listMissionButton;
  PickAction callBack;
};

}  // namespace plumfall

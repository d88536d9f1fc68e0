/*
 * Fills one shared grid of buttons with the item definitions of the chosen tab and hands the
 * clicked one to whoever opened the picker. Active stores the caller's action and lists tab 0. A
 * click then goes from the button to OnSelect, which hides the picker and runs that action.
 * Initialize has to come before Active, because ChangeTab colours the tabs that it made.
 */
#include "game/editor/ui_select_mission.h"

#include "base/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/item_objects.h"

namespace plumfall {
namespace {

constexpr Color kChosenTab{0, 1, 0, 1};

}  // namespace

void UISelectMissionButton::Initialize(UISelectMission& picker) {
  uiSelectMission = picker;
  button->onClick.Connect(this, &UISelectMissionButton::OnClick);
}

void UISelectMissionButton::SetData(const ItemObjectSO& definition) {
  itemObject = &definition;
  iconImg->sprite = definition.icon;
}

void UISelectMissionButton::OnClick() const {
  if (!uiSelectMission || !itemObject) return;
  uiSelectMission->OnSelect(*itemObject);
}

void UISelectMission::Initialize() {
  if (!listTabButton.empty()) return;
  listTabButton.push_back(tabButtonPrefab);
  for (int index = 0; index < kTabCount; ++index) {
    // Tab 0 is the prefab itself, so five clones complete the six tabs.
    if (index > 0) listTabButton.push_back(Clone(tabButtonPrefab->Object(), tabHolder.Get()).Require<Button>());
    Button& tab = *listTabButton.back();
    tab.Object().name = EnumToText(static_cast<ItemType>(index));
    if (auto* label = tab.Object().GetInChildren<Text>(Inactive::Include)) label->text = tab.Object().name;
    tab.onClick.Connect(this, [this, index] { ChangeTab(index); });
  }
  closeButton->onClick.Connect(this, &UISelectMission::Close);
}

void UISelectMission::Active(PickAction action) {
  callBack = std::move(action);
  Object().SetActive(true);
  ChangeTab(0);
}

void UISelectMission::ChangeTab(int index) {
  std::vector<const ItemObjectSO*> listed;
  for (const auto& definition : ItemObjectContainerSO::Items().container) {
    if (static_cast<int>(definition->itemType) == index) listed.push_back(definition.get());
  }
  for (size_t tab = 0; tab < listTabButton.size(); ++tab) {
    if (listTabButton[tab] && listTabButton[tab]->image) {
      listTabButton[tab]->image->color = static_cast<int>(tab) == index ? kChosenTab : kWhite;
    }
  }
  // The pool of buttons grows and never shrinks: after a tab of 5 items, a tab of 2 reuses the
  // first two buttons and the loop below hides the other three.
  while (listMissionButton.size() < listed.size()) {
    auto& button = Instantiate<UISelectMissionButton>(missionButtonPrefab, buttonHolder.Get(), "missionButton");
    button.Initialize(*this);
    listMissionButton.push_back(button);
  }
  for (size_t i = 0; i < listMissionButton.size(); ++i) {
    listMissionButton[i]->SetActive(i < listed.size());
    if (i < listed.size()) listMissionButton[i]->SetData(*listed[i]);
  }
  if (emptyNote) emptyNote->SetActive(listed.empty());
}

// Runs no action, so closing without a pick tells the caller nothing. callBack stays until the
// next Active replaces it.
void UISelectMission::Close() { Object().SetActive(false); }

void UISelectMission::OnSelect(const ItemObjectSO& definition) {
  Close();
  if (callBack) callBack(definition);
}

}  // namespace plumfall

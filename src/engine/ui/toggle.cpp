/*
 * Keeps an on/off state, shows the matching look, and lets exclusive toggles under one parent
 * switch each other off. Rivals go off before the toggle itself goes on, so their listeners are
 * told first.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/templates.h"

namespace plumfall {

void Toggle::SetOn(bool on) {
  if (on == isOn_) return;
  if (on) {
    // The nested call passes false and so looks for no rivals, which ends the recursion. Rivals
    // already off emit nothing.
    for (Toggle* rival : Rivals()) rival->SetOn(false);
  }
  SetOnWithoutNotify(on);
  onValueChanged.Emit(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  if (on) {
    for (Toggle* rival : Rivals()) rival->SetOnWithoutNotify(false);
  }
  isOn_ = on;
  ShowLook();
}

void Toggle::Relink(const CloneMap& map) {
  Button::Relink(map);
  map.Relink(onLook);
  map.Relink(offLook);
}

void Toggle::ShowLook() const {
  if (onLook) onLook->SetActive(isOn_);
  if (offLook) offLook->SetActive(!isOn_);
}

std::vector<Toggle*> Toggle::Rivals() const {
  std::vector<Toggle*> rivals;
  if (!exclusive || !Object().Parent()) return rivals;
  // Direct children of the same parent count; toggles nested deeper do not.
  for (const auto& sibling : Object().Parent()->ChildSpan()) {
    Toggle* toggle = sibling->Get<Toggle>();
    if (toggle && toggle != this && toggle->exclusive) rivals.push_back(toggle);
  }
  return rivals;
}

}  // namespace plumfall

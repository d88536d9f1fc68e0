#pragma once
// A button of the main menu's tab bar: selected, it lifts its icon and shows its label.

#include <array>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "game/ui/click_sound.h"

namespace plumfall {

class Button;
class Image;

// Its object also carries the Button.
class ButtonScreen : public Component, public HasOwnClickSound {
 public:
  // What a click does.
  void Select();
  void OnSelectButton();
  void OnDeselectButton();
  void SetEventClick(Action action) { clickAction = std::move(action); }

  Handle<Button> btn;
  Handle<Image> btnImg;
  Handle<GameObject> IconImage;
  Handle<GameObject> textObj;
  // The background: normal, selected.
  std::array<Sprite, 2> spBtn;
  Action clickAction;

 private:
  void OnCreate() override;
  void OnDisable() override;
};

}  // namespace plumfall

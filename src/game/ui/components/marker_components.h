#pragma once
// Components without behaviour, which mark an object or carry values for other code.

#include <string>

#include "engine/scene/component.h"

namespace plumfall {

class Button;
class Image;
class Text;

class BtnTabChat : public Component {
 public:
  Handle<Button> btn;
  Handle<Image> imgSelect;
  Handle<Text> txt;
  // Of the chat that the tab stands for.
  std::string id;
};

class FontReplace : public Component {
 public:
  // The font's name.
  std::string newFont;
};

class NewBehaviourScript : public Component {};
class RadialFillSprite : public Component {};
class UpdateParentPosition : public Component {};

}  // namespace plumfall

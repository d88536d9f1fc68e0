#pragma once
// A line of text that floats up and fades. It never stops the pointer.

#include <string>

#include "engine/scene/component.h"

namespace plumfall {

class CanvasGroup;
class Text;

class UINotifyPanel : public Component {
 public:
  // Replaces the notice that is showing.
  void ShowNotify(const std::string& content);

  Handle<GameObject> rect;
  Handle<CanvasGroup> canvasGroup;
  Handle<Text> text;

 private:
  void OnCreate() override { rect->SetActive(false); }
};

}  // namespace plumfall

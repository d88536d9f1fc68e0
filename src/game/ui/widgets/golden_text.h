#pragma once
// One name in two stacked text elements, the upper of which gives it a shine.

#include <string>

#include "engine/scene/component.h"

namespace plumfall {

class Text;

class GoldenText : public Component {
 public:
  void Initialize(const std::string& name) const;

  Handle<Text> txtVisual;
  Handle<Text> txtMask;
  bool isIgnoreChangeFont = false;
};

}  // namespace plumfall

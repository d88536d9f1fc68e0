#pragma once
// Everything that a template needs to build a screen or a popup. docs/interface.md shows how.

#include "engine/theme/controls.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shrink_to_fit.h"

namespace plumfall::ui {

struct PopupOptions {
  float width = 880;
  // 0 stacks the panel's children in a column, 28 apart, and makes it as high as they need. With a height, place them
  // yourself: the title covers the top 100 units, and the frame about 50 all round.
  float height = 0;
  bool closable = true;
};

struct PopupParts {
  Widget<Image> dim;
  // The parent of the popup's content, and the object to animate.
  Widget<Image> panel;
  Widget<Text> title;
  // Absent unless the popup is closable.
  Handle<Button> closeButton;
};

// Stretches the root over its parent and gives it a veil and a panel with a title plate (hidden while the title given
// here is empty) and a close button. A panel too large for the screen is scaled down.
PopupParts PopupFrame(GameObject& root, std::string title, PopupOptions options = {});

}  // namespace plumfall::ui

#pragma once
// The templates of the popups that the main menu opens.

#include "engine/theme/widget.h"

namespace plumfall {

class CheatPanel;
class Image;

void RegisterMenuPopups();

// Hidden, over the whole parent.
CheatPanel& AddCheatPanel(GameObject& parent);

// The default avatar in its frame.
ui::Widget<Image> FramedAvatar(GameObject& parent, std::string name, float size);

}  // namespace plumfall

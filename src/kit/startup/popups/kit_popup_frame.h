#pragma once
// What the templates of the kit's popups share.

#include <string>

#include "engine/theme/theme.h"

namespace plumfall {

// The themed frame with a localised title. Its panel springs open whenever the popup is shown, and is a little
// smaller on a tablet.
ui::PopupParts KitPopupFrame(GameObject& root, const std::string& titleKey, ui::PopupOptions options = {});

ui::Widget<Button> LocalisedButton(GameObject& parent, std::string name, const std::string& key);

}  // namespace plumfall

#pragma once
// Builders of the flying effects, used like the theme's.

#include <string>
#include <string_view>

#include "engine/theme/theme.h"
#include "game/ui/effects/butterfly.h"
#include "game/ui/effects/item_fly_ui.h"
#include "game/ui/widgets/starfiller.h"

namespace plumfall {

namespace ui {

// Place it where the icons should burst out. They are drawn above the popups.
Widget<ItemFlyUI> ItemFly(GameObject& parent, std::string name, std::string_view picture, float iconSize = 110);

// Three empty stars in an arc, 700 by 280.
Widget<Starfiller> StarRow(GameObject& parent, std::string name);

}  // namespace ui

// A flapping butterfly with a score under it: Instantiate<Butterfly>(BuildButterfly, &parent, "Butterfly").
void BuildButterfly(GameObject& root);

// The sparkle that answers every press. It goes on a layer of the canvas.
void BuildTouchParticle(GameObject& root);

}  // namespace plumfall

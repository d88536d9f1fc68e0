#pragma once
// Where the shop enters the scenes: the scheduler, the shop page, the mini shop and the menu's offer buttons.

#include "engine/theme/widget.h"

namespace plumfall {

class Button;
class ShopPanel;

// The mini shop and the pack popups.
void RegisterShopTemplates();
// Under the game's managers. Its popups are drawn above the screens and below all other popups.
void AddOfferScheduler(GameObject& managers);

// Fills a page of the menu. The margins are what the menu's bars cover of it.
ShopPanel& BuildShop(GameObject& page, Margins bars);

// Makes one of the menu's round side buttons, with a caption in its part "caption".
using SideButtonMaker = ui::Widget<Button> (*)(GameObject& column, std::string name, std::string_view picture,
                                               std::string captionKey);
// At most two on the left and two on the right.
void AddOfferButtons(GameObject& leftColumn, GameObject& rightColumn, SideButtonMaker addButton);

}  // namespace plumfall

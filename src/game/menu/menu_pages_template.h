#pragma once
// The pages behind the menu's tabs. Each builder is given its page, which fills the screen, and adds the panel to it.

#include "engine/ui/geometry.h"

namespace plumfall {

class GameObject;
class MenuTabPanel;
class UIMainMenuScreen;

// What the top bar and the tab bar cover of every page.
inline constexpr float kMenuTopBarHeight = 170;
inline constexpr float kMenuTabBarHeight = 176;
// The selected tab's picture lifts this far above the tab bar, over the page.
inline constexpr float kMenuRaisedTabHeight = 32;
// Where a page's content ends above the bottom, clear of the raised tab.
inline constexpr float kMenuPageBottom = kMenuTabBarHeight + kMenuRaisedTabHeight;

MenuTabPanel& BuildStoryPage(UIMainMenuScreen& menu, GameObject& page);
MenuTabPanel& BuildShopPage(UIMainMenuScreen& menu, GameObject& page);
MenuTabPanel& BuildHomePage(UIMainMenuScreen& menu, GameObject& page);
MenuTabPanel& BuildRankingPage(UIMainMenuScreen& menu, GameObject& page);
MenuTabPanel& BuildCollectPage(UIMainMenuScreen& menu, GameObject& page);

}  // namespace plumfall

/*
 * Assembles the main menu from a table of tabs, with one button and one hidden page for each
 * entry, and then lays the top bar, the cheat panel and the input blocker over them. The builders
 * share the menu screen and pass handles to each other through it, so their order matters: the
 * task bar comes before the pages, and the pages before the top bar. Here nothing is shown or
 * selected; the pages stay hidden until the menu opens one.
 */
#include "game/menu/menu_template.h"

#include "base/format.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "game/building/area_template.h"
#include "game/building/building_manager.h"
#include "game/building/ui_building.h"
#include "game/menu/cheat_panel.h"
#include "game/menu/menu_pages_template.h"
#include "game/menu/menu_popups_template.h"
#include "game/menu/ui_main_menu_screen.h"
#include "game/ranking/lists/ranking_extras.h"
#include "game/ranking/lists/ui_ranking.h"
#include "game/ui/button_screen.h"
#include "game/ui/menu_tab_panel.h"
#include "game/ui/ui_template.h"
#include "game/ui/widgets/widgets_template.h"

namespace plumfall {
namespace {

struct Tab {
  // Its button is named with "Tab" after this, and its page with "Page".
  std::string_view name;
  std::string_view picture;
  const char* labelKey;
  MenuTabPanel& (*build)(UIMainMenuScreen& menu, GameObject& page);
};

// The order is that of the buttons from left to right, and an entry's position is also its index
// in the menu's buttons and panels.
constexpr std::array kTabs = {
    Tab{"story", "icons/book", "tab_story", BuildStoryPage},
    Tab{"shop", "icons/shop", "tab_shop", BuildShopPage},
    Tab{"home", "icons/home", "tab_home", BuildHomePage},
    Tab{"ranking", "icons/trophy", "tab_ranking", BuildRankingPage},
    Tab{"collect", "fruits/orchard/plum", "tab_fruits", BuildCollectPage},
};
// The menu refers to these three tabs by index, so moving one in the table without its constant
// stops the build. The other two entries are not checked.
static_assert(kTabs[UIMainMenuScreen::kShopTab].name == "shop" && kTabs[UIMainMenuScreen::kHomeTab].name == "home" &&
              kTabs[UIMainMenuScreen::kRankingTab].name == "ranking");

// Five tabs with gaps of 6 take 5 * 208 + 4 * 6 = 1064.
constexpr float kTabWidth = 208;
// The bar reaches across a wide window, and down far enough for the bounce with which it returns.
constexpr Margins kBarOverhang{-3000, 0, -3000, -200};

ButtonScreen& AddTabButton(GameObject& row, const Tab& tab) {
  const auto button = ui::Make<ButtonScreen>(row, Format("{}Tab", tab.name)).Size(kTabWidth, kMenuTabBarHeight - 16);
  // The plate reaches 200 below the button, as the bar does, so that no edge shows when the bar
  // bounces.
  const auto plate = ui::Art(button, "btnImg", "theme/tab_off").Stretch({0, 0, 0, kBarOverhang.bottom});
  button.Object().Add<HitArea>();
  ui::Clickable(button)->pressedScale = 1;
  button->btnImg = plate;
  // The sprite for a tab that is not selected comes first, then the one for the selected tab.
  button->spBtn = {plate->sprite, Sprite("theme/tab_on")};
  button->IconImage = ui::Box(button, "IconImage");
  ui::Icon(*button->IconImage, "picture", tab.picture, 128).At(0, -6);
  const auto label = ui::Label(button, "textObj", "", ui::kCaption.Sized(46)).Width(kTabWidth - 24).At(kBottom, 0, 46);
  button->textObj = ui::Keyed(label, tab.labelKey);
  return *button;
}

// The ranking tab's button also carries the notice of a league season that has ended.
void AddRankingNotice(ButtonScreen& tab, UIRanking& ranking) {
  auto& notice = tab.Object().Add<RankingMainBtn>();
  notice.btn = tab.Object().Get<Button>();
  notice.noti = ui::Badge(tab.Object(), "noti");
  notice.ranking = ranking;
}

void AddTabs(UIMainMenuScreen& menu, GameObject& root) {
  // Made before the bar, so that the pages lie behind it and a raised tab picture can overlap
  // them.
  const auto pages = ui::Group(root, "pages");
  const auto bar = ui::Box(root, "menuTaskBar").Dock(kBottom, kMenuTabBarHeight);
  ui::Art(bar, "bar", "theme/tab_bar")
      .Stretch({kBarOverhang.left, 24, kBarOverhang.right, kBarOverhang.bottom})
      ->raycastTarget = true;
  // Has to be set before the loop, because BuildStoryPage copies this handle.
  menu.menuTaskBar = bar;
  menu.uiBot.push_back(bar);
  const auto row = ui::Row(bar, "tabButtons", 6).In(kBottom);
  for (const Tab& tab : kTabs) {
    menu.tabButtons.emplace_back(AddTabButton(row, tab));
    // Added in step with the button above, which keeps both lists on the same index.
    menu.panels.emplace_back(tab.build(menu, ui::Group(pages, Format("{}Page", tab.name)).Hidden()));
  }
  // The cast is unchecked: it relies on BuildRankingPage returning a UIRanking, and on the
  // assertion that ties the index to that page.
  AddRankingNotice(*menu.tabButtons[UIMainMenuScreen::kRankingTab],
                   static_cast<UIRanking&>(*menu.panels[UIMainMenuScreen::kRankingTab]));
}

void AddTopBar(UIMainMenuScreen& menu, GameObject& root) {
  const auto bar = ui::Box(root, "topBar").Dock(kTop, kMenuTopBarHeight);
  const auto avatar = FramedAvatar(bar, "changeAvatar", 124).At(kLeft, 80, 0);
  menu.avatarDisplay = avatar;
  menu.changeAvatar = ui::Clickable(avatar);
  const auto resources = ui::ResourceBar(bar, "resourceUI", {.isOnMain = true}).At(0, 0);
  menu.ticket = resources->ticketIcon;
  // The building widget is created by BuildHomePage, so this handle is empty until AddTabs has
  // run.
  menu.buiding->targetGift = avatar;
  menu.settingButton = ui::IconButton(bar, "settingButton", "icons/settings").Size(112).In(kRight, -16, 0);
  menu.uiTop.push_back(bar);
}

void BuildMainMenu(UIMainMenuScreen& menu, GameObject& root) {
  AddTabs(menu, root);
  AddTopBar(menu, root);
  menu.cheatPanel = AddCheatPanel(root);
  // The last child, and so above all the rest, the cheat panel included.
  menu.objBlock = ui::Blocker(root, "objBlock");
  menu.packTypes = {PackType::StarterPack,      PackType::RemoveAdsFull, PackType::HalloweenPack,
                    PackType::BattlePassPack,   PackType::BombPack,      PackType::ClearDevozPack,
                    PackType::UpgradeDevozPack, PackType::ShakePack};
}

}  // namespace

void RegisterMenuTemplates() {
  RegisterUI(BuildMainMenu);
  RegisterMenuPopups();
}

// Needs an existing BuildingManager, whose current chapter decides which area is loaded. The
// sprite is the logo that BuildHomePage shows.
void PreloadMainMenu() {
  PreloadBuildingArea(BuildingManager::Require().CurrentChapter().path);
  PreloadSprite(Sprite("brand/logo"), 0.56f);
}

}  // namespace plumfall

/*
 * Builds the widget trees of the five tab pages, and leaves handles to their parts in the menu
 * screen and in the panel that each builder returns. Three pages start from AddPageFrame, while
 * the home page lays out its own parts and the shop gets only its margins. The builders depend on
 * the menu being filled in order: the story page copies the task bar's handle, so that must be set
 * first, and the home page sets the building widget that the top bar needs later.
 */
#include "game/menu/menu_pages_template.h"

#include "base/format.h"
#include "engine/animation/figure.h"
#include "game/building/building_template.h"
#include "game/building/ui_building.h"
#include "game/building/ui_story.h"
#include "game/data/item_objects.h"
#include "game/menu/menu_panels.h"
#include "game/menu/ui_main_menu_screen.h"
#include "game/ranking/challenge/challenge_templates.h"
#include "game/ranking/lists/ranking_template.h"
#include "game/ranking/lists/ui_ranking.h"
#include "game/shop/screens/shop_panel.h"
#include "game/shop/shop_template.h"
#include "game/ui/ui_template.h"
#include "kit/promotion/promo_widgets.h"
#include "platform/developer_mode.h"

namespace plumfall {
namespace {

constexpr float kHeadingHeight = 150;
constexpr float kSideButtonSize = 150;
constexpr float kModeButtonHeight = 230;
constexpr Vec2 kFruitCard{270, 290};
// From one card's corner to the next one's, which leaves gaps of 60 across and 26 down between
// cards.
constexpr Vec2 kFruitPitch{330, 316};
constexpr int kFruitsPerRow = 3;

// Gives the page a backdrop and a heading, unless the key is empty, and gives the room that is left between the
// heading and the tab bar.
ui::Widget<GameObject> AddPageFrame(GameObject& page, std::string_view backdrop, std::string headingKey) {
  ui::Backdrop(page, "backdrop", backdrop);
  // With a heading the content starts 170 + 150 = 320 below the top, and without one at 170. Its
  // lower margin is 208 in both cases.
  const float top = kMenuTopBarHeight + (headingKey.empty() ? 0 : kHeadingHeight);
  const auto content = ui::Group(page, "content").Stretch({0, top, 0, kMenuPageBottom});
  if (headingKey.empty()) return content;
  // Narrow enough to leave a counter room beside it.
  ui::Keyed(ui::Ribbon(page, "heading", "", ui::Tone::Purple), std::move(headingKey))
      .Width(560)
      .In(kTop, 0, -kMenuTopBarHeight);
  return content;
}

// Only the two top corners are meant: whatever is not kTopLeft counts as a right-hand corner, and
// the offset of 24 is then turned to point left, into the page.
ui::Widget<LinearLayout> AddSideColumn(GameObject& page, std::string name, Vec2 corner) {
  const float inward = corner == kTopLeft ? 1 : -1;
  return ui::Column(page, std::move(name), 44).In(corner, 24 * inward, -kMenuTopBarHeight - 30);
}

// A picture on a round plate, over a caption.
ui::Widget<Button> AddSideButton(GameObject& column, std::string name, std::string_view picture,
                                 std::string captionKey) {
  const auto button = ui::RoundButton(column, std::move(name), "", ui::Tone::Purple).Size(kSideButtonSize);
  ui::Icon(button, "picture", picture, kSideButtonSize * 0.72f).At(0, 12);
  ui::Keyed(ui::Label(button, "caption", "", ui::kCaption.Sized(38)), std::move(captionKey))
      .Width(190)
      .At(kBottom, 0, 6);
  return button;
}

// The controls are built in every mode and only the row is switched off outside developer mode, so
// the menu's handles to them are set either way. The row stands above the mode buttons, 176 + 230
// + 140 = 546 from the bottom.
void AddDeveloperControls(UIMainMenuScreen& menu, GameObject& page) {
  const auto row = ui::Row(page, "developerControls", 16).In(kBottom, 0, kMenuTabBarHeight + kModeButtonHeight + 140);
  row.Object().SetActive(IsDeveloperMode());
  menu.cheatButton = ui::TextButton(row, "cheatButton", "Cheats", ui::Tone::Grey).Size(240, 100);
  menu.level = ui::TextField(row, "level", "Level", InputContent::Integer).Size(220, 96);
  menu.levelEditorButton = ui::TextButton(row, "levelEditorButton", "Editor", ui::Tone::Grey).Size(240, 100);
  // That mode has no entrance of its own: its levels are part of the adventure.
  menu.devozSortButton = ui::TextButton(row, "devozSortButton", "Sort", ui::Tone::Grey).Size(240, 100).Hidden();
  menu.uiBot.push_back(row);
}

// Both buttons get an empty text of their own, and their captions are separate labels, so that
// these can be placed among the other parts and, on the adventure button, animated.
void AddModeButtons(UIMainMenuScreen& menu, GameObject& row) {
  const auto adventure = ui::TextButton(row, "adventureModeButton", "").Size(440, kModeButtonHeight);
  const auto face = ui::Make<Figure>(adventure, "face");
  ui::Keyed(ui::Label(face, "caption", "", ui::kTitle.Sized(100)), "play").Size(380, 124).At(0, 44);
  menu.currentLevelTexts =
      ui::Label(face, "currentLevelTexts", "", ui::kHeading.Sized(54).Colored(ui::kCream)).Width(380).At(0, -46);
  // The clip refers to the label above by its name, so a new name for the label has to be given
  // here too. Only the caption pulses; the level text below it stays still.
  face->AddClip("Invite", 1.6f).Pulse("caption", {1.06f, 1.06f});
  face->Play("Invite", Repeat::Loop);
  menu.adventureModeButton = adventure;

  const auto classic = ui::TextButton(row, "classicModeButton", "", ui::Tone::Blue).Size(280, kModeButtonHeight);
  ui::Icon(classic, "left", "fruits/orchard/lemon", 112).At(kTop, -76, -62).Rotate(14);
  ui::Icon(classic, "right", "fruits/orchard/cherry", 104).At(kTop, 78, -66).Rotate(-14);
  ui::Icon(classic, "middle", "fruits/orchard/watermelon", 168).At(kTop, 0, -42);
  ui::Keyed(ui::Label(classic, "caption", "", ui::kHeading.Sized(58)), "classic").Width(236).At(0, -42);
  menu.classicModeButton = classic;
}

// Places one card of the ladder by its index, counted from 0, while the name, the text key and the
// rank count from 1. The count must be at least 2, because the growth is divided by count - 1.
void AddFruitCard(GameObject& ladder, const ItemObjectSO& fruit, int index, int count) {
  const int row = index / kFruitsPerRow;
  const int column = index % kFruitsPerRow;
  // The last row may be short: with 11 fruits, row 3 holds min(3, 11 - 9) = 2 cards.
  const int inRow = std::min(kFruitsPerRow, count - row * kFruitsPerRow);
  // Centres the row about the middle: three cards stand at -330, 0 and 330, two at -165 and 165.
  const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kFruitPitch.x;
  const bool isLast = index == count - 1;
  const auto card = ui::Art(ladder, Format("fruit{}", index + 1), isLast ? "theme/row_gold" : "theme/card");
  card.Size(kFruitCard.x, kFruitCard.y).In(kTop, x, -110 - static_cast<float>(row) * kFruitPitch.y);
  // Runs from 0 for the first fruit to 1 for the last, so the pictures grow evenly from 130 to
  // 240.
  const float growth = static_cast<float>(index) / static_cast<float>(count - 1);
  ui::Icon(card, "picture", "", 130 + 110 * growth).At(0, 30)->sprite = fruit.icon;
  ui::Keyed(ui::Label(card, "name", "", ui::kStrong.Sized(42)), Format("fruit_{}", index + 1))
      .Width(230)
      .At(kBottom, 0, 54);
  ui::Badge(card, "rank", std::to_string(index + 1), ui::Tone::Green).At(kTopLeft, 22, -22);
  // The arrow is as wide as the gap of 60 between two cards, and half the gap puts it in the
  // middle. The last card of a row has no neighbour on its right and gets none.
  if (column + 1 < inRow) ui::Icon(card, "arrow", "icons/arrow_right", 60).At(kRight, 30, 0);
}

}  // namespace

// The mode row comes first because the building widget is given it to work with, and the widget in
// turn supplies the build button. The side columns must exist before the offer and promo buttons,
// which are added to them.
MenuTabPanel& BuildHomePage(UIMainMenuScreen& menu, GameObject& page) {
  auto& home = page.Add<HomePanel>();
  const auto modes = ui::Row(page, "modeButtons", 16).In(kBottom, 0, kMenuTabBarHeight + 64);
  menu.buiding = AddBuildingWidget(page, modes);
  // The widget was added after the mode row; as the first child it lies behind that row and
  // everything else on the page.
  menu.buiding->Object().SetAsFirstSibling();
  menu.buildButton = menu.buiding->btnBuilding;
  AddModeButtons(menu, modes);
  menu.uiBot.push_back(modes);

  // HomePanel rescales this in each late update from the page's height. With 280 as the logo's
  // height, it has its full size from 1570 + 280 = 1850 upwards, and its smallest scale of 0.6
  // from 1738 down.
  home.logo = ui::Icon(page, "logo", "brand/logo").Size(560, 280).In(kTop, 0, -kMenuTopBarHeight);
  menu.uiTop.push_back(home.logo);

  const auto leftButtons = AddSideColumn(page, "leftButtons", kTopLeft);
  menu.dailyReward = AddSideButton(leftButtons, "dailyReward", "icons/calendar", "daily");
  home.dailyBadge = ui::Badge(menu.dailyReward->Object(), "dailyBadge");
  menu.uiLeft.push_back(leftButtons);

  const auto rightButtons = AddSideColumn(page, "rightButtons", kTopRight);
  menu.tournamentButton = AddSideButton(rightButtons, "tournamentButton", "ranking/challenge_cup", "challenge_button");
  MakeChallengeButton(menu.tournamentButton->Object());
  menu.uiRight.push_back(rightButtons);
  // The builder of side buttons is handed over, so that the offers look like the buttons made
  // here.
  AddOfferButtons(leftButtons, rightButtons, AddSideButton);
  AddPromoButton(rightButtons).Size(kSideButtonSize);

  AddDeveloperControls(menu, page);
  return home;
}

MenuTabPanel& BuildStoryPage(UIMainMenuScreen& menu, GameObject& page) {
  const auto content = AddPageFrame(page, "backdrops/beach", "tab_story");
  // The list begins under a rail below the heading, so that no banner slides beneath the heading.
  constexpr float kRailDepth = kMenuTopBarHeight + 120;
  constexpr float kRailHeight = 48;
  // Replaces the margins from AddPageFrame. The rail is centred 290 below the top and 48 high, so
  // its lower edge, where the list begins, is at 290 + 24 = 314.
  content.Stretch({0, kRailDepth + kRailHeight / 2, 0, kMenuPageBottom});
  const auto rail = ui::Art(page, "rail", "play/plank").Size(6000, kRailHeight).At(kTop, 0, -kRailDepth);
  // Directly after the content and before the heading: the rail covers banners that scroll up
  // under it, but not the heading.
  rail.Object().SetSiblingIndex(content.Object().SiblingIndex() + 1);
  const auto progress = ui::Counter(page, "buildProgressText", "icons/hammer").Width(250);
  menu.buildProgressText = progress.In(kTopRight, -16, -kMenuTopBarHeight - 22);

  auto& screen = page.Add<UIBuildScreen>();
  screen.uIStory = AddStoryList(page, content);
  // A copy of the handle, taken now: the menu must already have its task bar when this page is
  // built.
  screen.uIStory->menuTaskBar = menu.menuTaskBar;
  // The content is an empty group until AddStoryList has filled it, so the search has to come
  // after that call.
  screen.scrollRect = content.Object().GetInChildren<ScrollView>();
  auto& panel = page.Add<StoryPanel>();
  panel.buildScreen = screen;
  return panel;
}

MenuTabPanel& BuildShopPage(UIMainMenuScreen&, GameObject& page) {
  return BuildShop(page, {0, kMenuTopBarHeight, 0, kMenuPageBottom});
}

MenuTabPanel& BuildRankingPage(UIMainMenuScreen&, GameObject& page) {
  // The tab bar names the page, and the list takes the heading's room.
  const auto content = AddPageFrame(page, "backdrops/winter", "");
  return BuildRankingScreen(page, content.Object());
}

MenuTabPanel& BuildCollectPage(UIMainMenuScreen&, GameObject& page) {
  const auto content = AddPageFrame(page, "backdrops/autumn", "tab_fruits");
  // Four rows fit: 110 + 3 * 316 + 290 = 1348 of the 1420. A thirteenth fruit would start a fifth
  // row, which needs a taller ladder.
  const auto ladder = ui::Make<ShrinkToFit>(content, "ladder").Size(1000, 1420);
  ui::Keyed(ui::Label(ladder, "hint", "", ui::kCaption.Sized(46)), "fruits_hint").Width(980).In(kTop, 0, -10);
  const auto& fruits = ItemObjectContainerSO::Fruits().container;
  const int count = static_cast<int>(fruits.size());
  for (int index = 0; index < count; ++index) AddFruitCard(ladder, *fruits[index], index, count);
  return page.Add<CollectPanel>();
}

}  // namespace plumfall

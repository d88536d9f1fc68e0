/*
 * Builds the object trees of the in-play, lose and win screens and of the loading popup, in code.
 * A builder gets the screen component and its root object, hangs the widgets under that root and
 * stores in the component's handles those that its methods need later; purely decorative ones stay
 * local. The builders set only layout and starting looks, and connect no button to a handler.
 * RegisterCardSortScreens hands them over and has to run before one of these screens is asked for.
 */
#include "game/card_sort/kn_screens_template.h"

#include "engine/animation/figure.h"
#include "engine/render/effects/particle_presets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/card_sort/animal_figure.h"
#include "game/card_sort/kn_screens.h"
#include "game/play/screens/end_screen.h"
#include "game/ui/ui_template.h"

namespace plumfall {
namespace {

constexpr float kTopBarHeight = 230;

void BuildInGameUI(KN_InGameUI& self, GameObject& root) {
  const auto bar = ui::Box(root, "topUi").Dock(kTop, kTopBarHeight);
  self.settingBtn = ui::IconButton(bar, "settingBtn", "icons/settings").At(kTopLeft, 100, -104);
  self.replayBtn = ui::IconButton(bar, "replayBtn", "icons/replay", ui::Tone::Green).At(kTopRight, -100, -104);
  const auto tab = ui::Art(bar, "levelTab", "theme/button_small_amber").Size(300, 96).At(kTop, 0, -104);
  // The text starts empty and is held to 270 of the tab's 300, which leaves 15 free on each side
  // for a long number.
  self.levelTxt = ui::Label(tab, "levelTxt", "", ui::kCaption.Sized(52)).Width(270).At(0, 6);

  const auto bottom = ui::Box(root, "bottomUi").Dock(kBottom, 220);
  // The caption is passed empty and Keyed attaches a text key instead, so no wording is fixed in
  // the layout.
  self.addAnAreaBtn =
      ui::Keyed(ui::IconTextButton(bottom, "addAnAreaBtn", "icons/plus", "", ui::Tone::Blue), "card_sort_add_area")
          .Size(480, 150)
          .At(kBottom, 0, 100);
  // Kept for the board's own use; the player never sees them.
  self.removeCharBtn = ui::IconButton(bottom, "removeCharBtn", "icons/trash").At(kBottomLeft, 100, 100).Hidden();
  self.skipLvBtn = ui::IconButton(bottom, "skipLvBtn", "icons/play").At(kBottomRight, -100, 100).Hidden();
  self.inputField =
      ui::TextField(bar, "inputField", "#", InputContent::Integer).Size(180, 90).At(kTopLeft, 285, -104).Hidden();
  self.fxWin = ui::Make<ParticleSystem>(root, "fxWin", particles::Confetti()).At(kTop, 0, -300);
  // Without this the confetti would burst as soon as the screen is enabled; now it waits for an
  // explicit play.
  self.fxWin->playOnEnable = false;
}

void BuildLoseScreen(KN_LoseScreen& self, GameObject& root) {
  ui::Dim(root);
  const auto panel = ui::Panel(root, "panel").Size(840, 640).At(0, 60);
  ui::Keyed(ui::Ribbon(panel, "title", ""), "level_failed").Width(900).At(kTop, 0, -4);
  const auto bomb = ui::Icon(panel, "bomb", "card_sort/bomb", 240).At(0, 60);
  // The count on the bomb's plate, as it stood when it went off.
  ui::Label(bomb, "count", "0", ui::kHeading.Sized(84)).Size(100, 100).At(-19, -29);
  ui::Keyed(ui::Label(panel, "message", "", ui::kStrong), "card_sort_bomb").Width(760).At(0, -140);
  // Both buttons hang from the root, not the panel, so moving or resizing the panel leaves them
  // where they are.
  self.homeBtn = ui::IconButton(root, "homeBtn", "icons/home").At(-230, -420);
  self.replayBtn = ui::Keyed(ui::IconTextButton(root, "replayBtn", "icons/replay", "", ui::Tone::Green), "replay_title")
                       .Size(460, 156)
                       .At(110, -420);
}

// The figure gets a holder box of its own, so position and size belong to the holder. It starts as
// Dog_Default whichever animal is due, because the template doesn't know the level; a caller that
// needs another has to change it afterwards.
Figure& BuildUiAnimal(GameObject& parent, std::string name, float size, Vec2 at) {
  const auto holder = ui::Box(parent, std::move(name), size, size).At(at.x, at.y);
  return BuildAnimalFigure(holder, CardType::Dog_Default, Space::Interface, size);
}

void BuildWinScreen(KN_WinScreen& self, GameObject& root) {
  ui::Dim(root);
  const auto panel = ui::Panel(root, "panel").Size(860, 980).At(0, 80);
  ui::Keyed(ui::Ribbon(panel, "title", "", ui::Tone::Green), "level_complete").Width(900).At(kTop, 0, -4);
  self.visual = BuildUiAnimal(panel, "visual", 320, {0, 200});
  const auto well = ui::Well(panel, "nextFriend").Size(700, 360).At(0, -200);
  ui::Keyed(ui::Label(well, "caption", "", ui::kStrong), "card_sort_next_friend").Width(640).At(kTop, 0, -44);
  self.newCharSkeleton = BuildUiAnimal(well, "newCharSkeleton", 200, {-170, -30});
  // Shares the animal's centre and is 210 across against 200, so it reaches 5 past it on each
  // side. At 0.6 alpha the shape beneath still shows through.
  self.processMask = ui::Icon(well, "processMask", "theme/disc", 210).At(-170, -30).Tint(kBlack.WithAlpha(0.6f));
  self.processMask->fill = ImageFill::Upward;
  self.processText = ui::Label(well, "processText", "0%", ui::kNumber.Sized(96)).Width(300).At(150, -30);
  self.homeBtn = ui::IconButton(root, "homeBtn", "icons/home").At(-330, -560);
  self.replayBtn = ui::IconButton(root, "replayBtn", "icons/replay").At(-150, -560);
  self.nextLevelBtn = ui::Keyed(ui::TextButton(root, "nextLevelBtn", "", ui::Tone::Green), "card_sort_next")
                          .Size(380, 156)
                          .At(170, -560);
}

void BuildLoadingPopup(KN_LoadingPopupUI& self, GameObject& root) {
  const auto veil = ui::Veil(self);
  const auto plate = ui::Card(root, "plate").Size(600, 200);
  ui::Keyed(ui::Label(plate, "label", "", ui::kStrong), "card_sort_loading").Width(540);
  self.mainPopUp = plate.Object();
  // The clips find the card by the name "plate" given above, so a rename has to be made in both
  // places. OutBack carries the scale slightly past 1 before it settles.
  auto& animator = root.Add<Figure>();
  animator.AddClip("LoadingShow", 0.3f)
      .Fade("plate", {{0, 0}, {0.3f, 1}})
      .Scale("plate", {{0, 0.8f}, {0.3f, 1, Ease::OutBack}});
  // Lasts as long as the popup's kHideSeconds, 0.5; change the two together.
  animator.AddClip("LoadingHide", 0.5f).Fade("plate", {{0, 1}, {0.5f, 0}});
  (void)veil;
}

}  // namespace

void RegisterCardSortScreens() {
  // No key is passed along: the screen type in a builder's first parameter is what tells the
  // registrations apart.
  RegisterUI(BuildInGameUI);
  RegisterUI(BuildLoseScreen);
  RegisterUI(BuildWinScreen);
  RegisterUI(BuildLoadingPopup);
}

}  // namespace plumfall

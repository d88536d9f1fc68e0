/*
 * Builds the object trees of the adventure mode: the play field, the level screen, the goal popups
 * and the win and lose screens. A builder creates widgets under its root and stores handles to
 * them in the component it is given, so that the component's own methods can reach them at run
 * time. RegisterAdventureTemplates hands the builders over, and must run before the mode or one of
 * these screens is created from them. WireBoosterGuide sets two tutorial hooks that look up the
 * current screen and mode at each call, so they hold nothing of a level that has ended.
 */
#include "game/play/adventure/adventure_templates.h"

#include "base/format.h"
#include "engine/animation/figure.h"
#include "engine/render/effects/particle_presets.h"
#include "game/flow/game_manager.h"
#include "game/play/adventure/adventure_boosters.h"
#include "game/play/adventure/adventure_mode.h"
#include "game/play/adventure/box_fittings.h"
#include "game/play/adventure/level_intro.h"
#include "game/play/adventure/mission_tracker.h"
#include "game/play/adventure/ui_ad_lose_screen.h"
#include "game/play/adventure/ui_ad_win_screen.h"
#include "game/play/adventure/ui_level_mode_screen.h"
#include "game/play/adventure/ui_mission_container.h"
#include "game/play/adventure/ui_require_display.h"
#include "game/play/boosters/ui_booster_panel.h"
#include "game/play/boosters/wall_shake.h"
#include "game/play/items/item_effects_template.h"
#include "game/play/items/item_templates.h"
#include "game/play/merge/board_framing.h"
#include "game/play/merge/fruit_board.h"
#include "game/play/merge/merge_board_template.h"
#include "game/play/screens/screen_templates.h"
#include "game/play/screens/ui_combo_animation.h"
#include "game/ui/effects/effects_template.h"
#include "game/ui/tutorial/ui_tutorial.h"
#include "game/ui/ui_template.h"
#include "game/ui/widgets/widgets_template.h"

namespace plumfall {
namespace {

// Both components are added before BuildMergeBoard, which takes them by reference. The lines after
// it read the board, the framing, the dropper and the wall shake, none of which is set here before
// that call, so it has to stay ahead of them.
void BuildAdventureMode(GameObject& root) {
  auto& mode = root.Add<AdventureMode>();
  auto& boosters = root.Add<AdventureBoosters>();
  BuildMergeBoard(mode, boosters);
  mode.board->effectScale = &DevozItemObjectSO::fxScale;
  // The score bar hangs below the top bar.
  mode.framing->topRoom = 242;
  mode.missions = root.Add<MissionTracker>();
  mode.intro = root.Add<LevelIntro>();
  mode.intro->dropper = mode.dropper;
  boosters.fxBombTemplate = BuildFruitBombEffect;
  boosters.playArea = mode.GetBoundsMap();
  auto& fittings = root.Add<BoxFittings>();
  // The same wall object as the wall shake's, so the fittings follow whatever pose the shake gives
  // it.
  fittings.wallObject = boosters.wallShake->wallObject;
  fittings.itemContainer = mode.board->itemContainer;
}

// Reaches the bubble and the pill by going up one step from widgets that exist once
// BuildTimedPlayScreen has run. It must be called after that, and it relies on the icon and the
// counter staying direct children of those two.
void BuildMoveCounter(UILevelModeScreen& self) {
  GameObject& bubble = *self.nextDevozIconImage->Object().Parent();
  bubble.Find("nextLabel")->SetActive(false);
  GameObject& pill = *self.remainFruitsCount->Object().Parent();
  pill.SetActive(true);
  self.infinityCount = ui::Icon(pill, "infinityCount", "icons/infinity", 78).At(0, 4);
}

void BuildWarning(UILevelModeScreen& self) {
  const auto warning = ui::Make<Figure>(self.Object(), "warningScreen").Stretch().Hidden();
  ui::Art(warning, "glow", "play/warning_glow").Stretch();
  // The glow rises from 0.35 to 1 in the first quarter of the clip and sinks back over the rest.
  // It starts and ends on the same value, so the loop shows no jump.
  warning->AddClip("Beat", 1).Fade("glow", {{0, 0.35f}, {0.25f, 1}, {1, 0.35f}});
  warning->Play("Beat", Repeat::Loop);
  // It is added after the other widgets, so it is moved ahead of them in the child order to lie
  // behind them.
  warning.Object().SetAsFirstSibling();
  self.warningScreen = warning;
}

// BuildTimedPlayScreen goes first, because the top bar, the move counter and the combo animation
// used below come from it.
void BuildLevelScreen(UILevelModeScreen& self, GameObject& root) {
  BuildTimedPlayScreen(self, kBoosterTypes);
  GameObject& top = *self.topUi;
  const auto tab = ui::Art(top, "levelTab", "theme/button_small_amber").Size(200, 64).At(kTop, 0, -38);
  self.curentLevel = ui::Label(tab, "curentLevel", "", ui::kCaption.Sized(40)).Width(170).At(0, 4);
  BuildMoveCounter(self);

  self.comboAnimation->targetFlyRect = self.scoreCountGroup;

  self.requireHolder = ui::Box(top, "requireHolder").At(kTop);
  self.goalRow = ui::Row(*self.requireHolder, "goalRow", 32).At(0, -8);
  // MissionTracker puts its flying tokens under this group and sets their positions in interface
  // coordinates.
  self.flights = ui::Group(root, "flights");
  BuildWarning(self);
}

void BuildMissionContainer(UIMissionContainer& self, GameObject& root) {
  const auto frame = ui::DialogTitledLater(self, {.width = 820, .closable = false});
  self.animType = AnimShowPopUp::None;
  self.missionInfo = frame.panel;
  // The title is left empty here and kept as a handle, for the popup to fill in with the level.
  self.level = frame.title;
  ui::Keyed(ui::Label(frame.panel, "caption", "", ui::kStrong), "goals");
  const auto well = ui::Well(frame.panel, "goalWell").Size(700, 270);
  self.requireInfoHolder = ui::Row(well, "requireInfoHolder", 36);
  const auto scoreWell = ui::Well(frame.panel, "scoreWell").Size(700, 140);
  self.scoreGoalGroup = scoreWell;
  self.scoreGoal = ui::Amount(scoreWell, "scoreGoal", "icons/star");
  // The button sits on the blocker laid over the root rather than on the panel, so a press need
  // not hit a particular spot.
  self.continueButton = ui::Blocker(root, "continueButton").Object().Add<Button>();
}

// The root is not needed, but the parameter stays so that the signature matches the other builders
// given to RegisterUI.
void BuildMissionPopup(UIMissionPopup& self, GameObject&) {
  const auto frame = ui::Dialog(self, "goals");
  ui::Icon(frame.panel, "scroll", "events/mission_scroll", 260);
  frame.closeButton->onClick.Connect(&self, &UIMissionPopup::Hide);
}

void BuildCheer(GameObject& content) {
  const auto cheer = ui::Make<Figure>(content, "cheer").At(0, 470);
  ui::Shine(cheer, "shine", 900, ui::kGold);
  FigureClip& enter = cheer->AddClip("Enter", 1.4f);
  float delay = 0.3f;
  // Side picks the place and the loop order picks the time. Side -1 makes star1 at x -255,
  // starting at 0.3; side 1 makes star3 at x 255, starting at 0.55; side 0 makes the larger star2
  // in the middle, starting at 0.8. That last one is done at 1.2, inside the clip's 1.4, so a
  // longer delay needs a longer clip. The clips find the stars by these names.
  for (const int side : {-1, 1, 0}) {
    const auto lean = static_cast<float>(side);
    const std::string name = Format("star{}", side + 2);
    ui::Icon(cheer, name, "icons/star", side == 0 ? 330 : 240).At(255 * lean, side == 0 ? 40 : -20).Rotate(-14 * lean);
    enter.Scale(name, {{delay, 0}, {delay + 0.4f, 1, Ease::OutBack}}).Rotate(name, {{delay, 60}, {delay + 0.4f, 0}});
    delay += 0.25f;
  }
  cheer->AddClip("Idle", 2.4f).Sway("star1", 4).Sway("star3", -4).Pulse("star2", {1.05f, 1.05f});
  cheer->Play("Enter");
  // Queued rather than played, so the idle sway waits for the entrance to finish.
  cheer->Queue("Idle", Repeat::Loop);
}

// What the win screen has to keep of a prize: the number it counts up and the flight it starts
// later.
struct Prize {
  Handle<Text> amount;
  Handle<ItemFlyUI> flight;
};

// The name also serves as a prefix for the children, so "hammer" gives "hammerAmountText" and
// "hammerFlyFX". The picture is the large icon that stays in the well, and flown is the one that
// travels to the wallet.
Prize BuildPrize(GameObject& panel, const std::string& name, std::string_view picture, std::string_view flown,
                 float x) {
  const auto well = ui::Well(panel, name).Size(330, 310).At(x, -22);
  ui::Icon(well, "icon", picture, 180).At(0, 48);
  return {ui::Label(well, name + "AmountText", "0", ui::kNumber.Sized(84)).Width(300).At(0, -92),
          ui::ItemFly(well, name + "FlyFX", flown).At(0, 48)};
}

// Lowered, so that the stars stay clear of the counters on a short screen.
GameObject& BuildEndContent(EndScreen& screen) { return ui::Place(BuildEndScreen(screen)).At(0, -55); }

void BuildWinScreen(UIADWinScreen& self, GameObject& root) {
  GameObject& content = BuildEndContent(self);
  BuildCheer(content);
  const auto panel = ui::Panel(content, "panel").Size(840, 520).At(0, 0);
  ui::Keyed(ui::Ribbon(panel, "title", "", ui::Tone::Green), "level_complete").Width(900).At(kTop, 0, -4);
  // The wells are 330 wide, so centres at -180 and 180 leave a gap of 30 between them and 75 to
  // either edge of the 840 panel.
  const Prize coins = BuildPrize(panel, "addCoin", "icons/coins_medium", "icons/coin", -180);
  const Prize hammers = BuildPrize(panel, "hammer", "icons/hammer", "icons/hammer", 180);
  self.addCoinAmountText = coins.amount;
  self.coinFlyFX = coins.flight;
  self.hammerAmountText = hammers.amount;
  self.hammerFlyFX = hammers.flight;

  // With its pivot at the top, the column keeps its upper edge 50 below the panel, whose lower
  // edge is at -260, even when the doubling button is hidden.
  const auto buttons = ui::Column(content, "buttonHolder", 24).Pivot(kTop).At(0, -310);
  self.buttonHolder = buttons;
  const auto doubled = DoubleRewardButton(buttons, "x2CoinButton");
  self.x2CoinButton = doubled;
  // The doubled sum is counted on the button's own label.
  self.bonusCoinText = doubled.Part<Text>("label");
  self.nextButton = ui::Keyed(ui::TextButton(buttons, "nextButton", "", ui::Tone::Blue), "collect").Width(620);

  const auto wallet =
      ui::ResourceBar(root, "resourceUI", {.hearts = false, .tickets = false, .hammers = true, .shortcuts = false})
          .In(kTopLeft, 40, -40);
  // The icons in this wallet are where the coin and hammer flights end, so the bar has to show
  // hammers and be built with the screen.
  self.coinTargetPos = wallet->goldIcon;
  self.hammerTargetPos = wallet->hammerIcon;
  ui::Make<ParticleSystem>(root, "confetti", particles::Confetti()).At(0, 100);
}

void BuildLoseScreen(UIADLoseScreen& self, GameObject& root) {
  GameObject& content = BuildEndContent(self);
  self.starFiller = ui::StarRow(content, "starFiller").At(0, 480);
  const auto panel = ui::Panel(content, "panel").Size(840, 520);
  ui::Keyed(ui::Ribbon(panel, "title", ""), "level_failed").Width(900).At(kTop, 0, -4);
  ui::LostHeart(ui::Well(panel, "well").Size(460, 330).At(0, -22), 280);
  const auto buttons = ui::Column(content, "buttons", 24).Pivot(kTop).At(0, -310);
  self.restartButton =
      ui::Keyed(ui::IconTextButton(buttons, "restartButton", "icons/replay", "", ui::Tone::Green), "restart");
  self.continueButton = ui::Keyed(ui::IconTextButton(buttons, "continueButton", "icons/home", ""), "main_menu");
  // Hearts are not switched off as they are on the win screen, because the restart here depends on
  // them.
  ui::ResourceBar(root, "resourceUI", {.tickets = false, .hammers = true, .shortcuts = false}).In(kTop, 0, -40);
}

}  // namespace

ui::Widget<UIRequireDisplay> ui::RequireDisplay(GameObject& parent, std::string name, float size) {
  const auto display = Make<UIRequireDisplay>(parent, std::move(name)).Size(size);
  // Every measure follows from the size. At 100 the corner lies at (30, -30), the amount is set in
  // 48, the tick is 56 wide and the glow 160. Amount and tick share that corner, so the tick
  // should show when the amount does not.
  const Vec2 corner = Vec2{0.3f, -0.3f} * size;
  display->glowObj = Shine(display, "glowObj", 1.6f * size, kGold).Hidden();
  display->iconMission = Icon(display, "iconMission", {}, size);
  display->requireAmount =
      Label(display, "requireAmount", {}, kHeading.Sized(0.48f * size)).Width(0.8f * size).At(corner.x, corner.y);
  display->completeMark = Icon(display, "completeMark", "icons/tick", 0.56f * size).At(corner.x, corner.y).Hidden();
  return display;
}

// The mode is registered under GameManager's own key, so both sides agree on the name. A screen's
// builder is passed alone, and its first parameter tells which class it is for.
void RegisterAdventureTemplates() {
  RegisterItemTemplates();
  Templates::Register(std::string(GameManager::kAdventureTemplate), BuildAdventureMode);
  RegisterUI(BuildLevelScreen);
  RegisterUI(BuildMissionContainer);
  RegisterUI(BuildMissionPopup);
  RegisterUI(BuildWinScreen);
  RegisterUI(BuildLoseScreen);
}

void WireBoosterGuide() {
  // Gives null when no level screen is active or its panel has no button of that type, so the
  // guide must be ready for that.
  UITutorial::hooks->findButton = [](EBoosterType type) -> Button* {
    const auto screen = UIManager::Require().GetScreenActive<UILevelModeScreen>();
    const UIBoosterButton* booster = screen ? screen->boosterPanel().GetBoosterButton(type) : nullptr;
    return booster ? booster->button.Get() : nullptr;
  };
  UITutorial::hooks->listFruits = [] {
    std::vector<GuideFruit> fruits;
    const AdventureMode* mode = AdventureMode::Current();
    if (!mode) return fruits;
    for (Devoz* fruit : mode->board->ListDevoz()) {
      // Fruits held in ice are left out, so the guide does not point at them.
      if (!fruit->inIce) fruits.push_back({fruit->devozType, fruit->Object()});
    }
    return fruits;
  };
}

}  // namespace plumfall

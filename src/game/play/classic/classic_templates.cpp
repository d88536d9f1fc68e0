/*
 * Builds the classic mode's board object and its in-game and lose screens.
 * RegisterClassicTemplates hands three builders to the registries. The builders add components and
 * children to the object they are given and store handles to them in the public fields that the
 * screen classes work with later. The names given to the parts matter where a clip or a lookup
 * finds a part by its name.
 */
#include "game/play/classic/classic_templates.h"

#include "engine/animation/figure.h"
#include "game/flow/game_manager.h"
#include "game/play/boosters/booster_handler.h"
#include "game/play/classic/classic_mode.h"
#include "game/play/classic/ui_ingame_screen.h"
#include "game/play/classic/ui_lose_screen.h"
#include "game/play/merge/merge_board_template.h"
#include "game/play/screens/screen_templates.h"
#include "game/play/screens/ui_combo_animation.h"
#include "game/ui/effects/effects_template.h"
#include "game/ui/effects/item_fly_ui.h"
#include "game/ui/ui_template.h"
#include "game/ui/widgets/resource_ui.h"
#include "game/ui/widgets/widgets_template.h"

namespace plumfall {
namespace {

void BuildClassicMode(GameObject& root) {
  auto& mode = root.Add<ClassicMode>();
  BuildMergeBoard(mode, root.Add<BoosterHandler>());
}

void BuildIngameScreen(UIIngameScreen& self, GameObject&) {
  // Has to come first: topUi and comboAnimation are dereferenced below and are not set in this
  // function.
  BuildPlayScreen(self, kEndlessBoosters);
  const auto plate = ui::Card(*self.topUi, "scorePlate").Size(440, 190).At(kTop, 0, -120);
  self.scoreText = ui::Label(plate, "scoreText", "0", ui::kNumber.Sized(96)).Size(390, 110).At(0, 30);
  self.highScoreGame = ui::Label(plate, "highScoreGame", "", ui::kSmall.Colored(ui::kBrown)).Width(380).At(0, -44);
  // Starts at scale 0, so it stays invisible until SetScore grows it to show a gain and then
  // shrinks it again.
  self.scoreNextText = ui::Label(plate, "scoreNextText", "", ui::kHeading.Sized(58).Colored(Color::FromHex(0x9df05a)))
                           .Width(200)
                           .At(kRight, 0, -56)
                           .Rotate(8)
                           .Scale(0);
  self.comboAnimation->targetFlyRect = self.scoreText->Object();

  const auto hammers = ui::Counter(*self.topUi, "hammerTranform", "icons/hammer").Width(200).At(kTopLeft, 150, -236);
  // One counter fills both handles: the screen slides it through hammerTranform and rewrites its
  // number through hammerCount.
  self.hammerTranform = hammers;
  self.hammerCount = hammers;
  self.hammerTemplate = [](GameObject& root) { ui::Icon(root, "picture", "icons/hammer", 130); };
}

// Three fruits that jump for joy, or sway with open mouths.
Figure& BuildFruitTrio(GameObject& parent) {
  struct Member {
    const char* name;
    float size;
    float x;
  };
  const auto trio = ui::Make<Figure>(parent, "skeletonGraphic").At(0, 240);
  ui::Shine(trio, "shine", 820, ui::kGold).At(0, 140);
  FigureClip& win = trio->AddClip("Win", 1.1f);
  // A key of 0 at time 0 hides a part, so the shine is left to the "Win" clip.
  FigureClip& lose = trio->AddClip("Lose", 2.4f).Show("shine", {{0, 0}});
  // The jumps are staggered by 0.14 seconds: 0.05, 0.19 and 0.33. The last fruit lands at 0.89 and
  // ends its squash at 1.07, just inside the 1.1 seconds of "Win". A longer stagger or another
  // fruit needs a longer clip.
  float takeOff = 0.05f;
  for (const auto& [name, size, x] : {Member{"tangerine", 250, -265}, {"plum", 380, 0}, {"cherry", 230, 255}}) {
    const std::string part = name;
    const auto fruit = ui::Box(trio, part, size, size).Pivot({0.5f, 0.1f}).At(x, 0);
    // Both faces lie on top of each other, and each clip hides the one that it does not want. The
    // clips find them by these names.
    ui::Icon(fruit, part + "Glad", "fruits/orchard/" + part + "_happy", size);
    ui::Icon(fruit, part + "Upset", "fruits/orchard/" + part + "_falling", size);
    win.Show(part + "Upset", {{0, 0}})
        .Move(part, {{takeOff, 0}, {takeOff + 0.28f, {0, 70}, Ease::OutQuad}, {takeOff + 0.56f, 0, Ease::InQuad}})
        .Scale(part, {{takeOff + 0.54f, 1}, {takeOff + 0.62f, {1.1f, 0.88f}}, {takeOff + 0.74f, 1}});
    lose.Show(part + "Glad", {{0, 0}}).Sway(part, x == 0 ? -5 : 8);
    takeOff += 0.14f;
  }
  return *trio;
}

void BuildLoseScreen(UILoseScreen& self, GameObject& root) {
  GameObject& content = BuildEndScreen(self);
  self.skeletonGraphic = BuildFruitTrio(content);
  const auto panel = ui::Panel(content, "panel").Size(820, 480).At(0, -60);
  self.highScoreTitle =
      ui::Keyed(ui::Ribbon(panel, "highScoreTitle", "", ui::Tone::Green), "new_best_score").At(kTop, 0, -4);
  self.ScoreTitle = ui::Keyed(ui::Ribbon(panel, "ScoreTitle", "", ui::Tone::Purple), "your_score").At(kTop, 0, -4);
  self.scoreText = ui::Label(panel, "scoreText", "0", ui::kNumber.Sized(160)).Size(680, 190).At(0, 60);
  const auto well = ui::Well(panel, "prize").Size(420, 116).At(0, -104);
  self.rewardText = ui::Amount(well, "rewardText", "icons/coin");
  self.coinFX = ui::ItemFly(well, "coinFX", "icons/coin");

  const auto doubled = DoubleRewardButton(content, "rewardBtn").At(0, -410);
  self.rewardBtn = doubled;
  // The button's own label doubles as the bonus text, which SetUp counts up to the doubled prize.
  self.bonusRewardText = doubled.Part<Text>("label");
  self.homeBtn =
      ui::Keyed(ui::IconTextButton(content, "homeBtn", "icons/home", ""), "main_menu").Width(620).At(0, -590);

  self.targetRectCoin = ui::ResourceBar(root, "resourceUI", {.hearts = false, .tickets = false, .shortcuts = false})
                            .In(kTopLeft, 40, -40);
}

}  // namespace

void RegisterClassicTemplates() {
  Templates::Register(std::string(GameManager::kClassicTemplate), BuildClassicMode);
  RegisterUI(BuildIngameScreen);
  RegisterUI(BuildLoseScreen);
}

}  // namespace plumfall

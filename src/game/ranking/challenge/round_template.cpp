/*
 * Builds the objects of a challenge round in code: the mode on its merge board, the round's
 * screen, the pause popup and the end screen. RegisterRoundTemplates hands over the four builders,
 * the mode's under the name that GameManager holds. The builders fill the handles that the classes
 * of round_screens.h use without a test, so a part left out here fails only when a round reaches
 * it. The order of creation matters too, as later siblings lie over earlier ones.
 */
#include "game/flow/game_manager.h"
#include "game/play/boosters/booster_handler.h"
#include "game/play/merge/lose_line.h"
#include "game/play/merge/merge_board_template.h"
#include "game/play/screens/screen_templates.h"
#include "game/play/screens/ui_combo_animation.h"
#include "game/ranking/challenge/challenge_parts_template.h"
#include "game/ranking/challenge/raking_challenge_mode.h"
#include "game/ranking/challenge/round_screens.h"
#include "game/ui/ui_template.h"

namespace plumfall {
namespace {

constexpr int kAutumnTheme = 2;

void BuildRoundMode(GameObject& root) {
  auto& mode = root.Add<RakingChallengeMode>();
  BuildMergeBoard(mode, root.Add<BoosterHandler>());
  InstallBackGround(mode, kAutumnTheme);
  // Concerns the warning alone: crossing the line still ends the round, through OnLineCrossed.
  mode.loseLine->warns = false;
}

// Built hidden, and with an empty number: CountDownPlay::CountDown activates the object and writes
// the first number.
Handle<CountDownPlay> AddCountDown(GameObject& root) {
  const auto countDown = ui::Make<CountDownPlay>(root, "countDownPlay").Stretch().Hidden();
  countDown->canvasGroup = countDown.Object().Add<CanvasGroup>();
  // A booster must not be started before the round is.
  ui::Dim(countDown).Tint({ui::kDim.r, ui::kDim.g, ui::kDim.b, 0.45f});
  // The discs are stacked from large to small, so each shows only as a ring around the next. The
  // rim shows 10 units wide (440 against 420), the gold fill 42 (420 against 336) and the inner
  // rim 8 (336 against 320). Another order would hide the smaller ones.
  ui::Icon(countDown, "rim", "theme/disc", 440).Tint(ui::kInk);
  ui::Icon(countDown, "track", "theme/disc", 420).Tint(ui::kSoftBrown);
  countDown->img_Fill = ui::Icon(countDown, "img_Fill", "theme/disc", 420).Tint(ui::kGold);
  // As fillAmount falls, the gold uncovers the brown track of the same size beneath it.
  countDown->img_Fill->fill = ImageFill::Clockwise;
  ui::Icon(countDown, "innerRim", "theme/disc", 336).Tint(ui::kInk);
  ui::Icon(countDown, "face", "theme/disc", 320).Tint(ui::kCream);
  countDown->txt_Count = ui::Label(countDown, "txt_Count", "", ui::kNumber.Sized(220)).Size(280);
  ui::Keyed(ui::Label(countDown, "caption", "", ui::kTitle.Sized(100)), "challenge_get_ready").Width(900).At(0, 320);
  return countDown;
}

void BuildRoundScreen(UIRankingLevelModeScreen& self, GameObject& root) {
  BuildTimedPlayScreen(self, kEndlessBoosters);
  // This x of 0 is the place without a timer. UIRankingLevelModeScreen::SetUpTimer moves the label
  // aside for the timer and keeps the y given here.
  self.txt_ScoreMode =
      ui::Label(*self.topUi, "txt_ScoreMode", "0", ui::kNumber.Sized(96)).Size(330, 120).At(kTop, 0, -118);
  self.comboAnimation->targetFlyRect = self.txt_ScoreMode->Object();
  // Starts fully transparent, the same colour that SetAlarm restores when the alarm is off.
  self.flashScreenImage = ui::Art(root, "flashScreenImage", "play/warning_glow").Stretch().Tint({1, 1, 1, 0});
  // Puts the glow behind the screen's other children, so that it does not tint the score or the
  // buttons.
  self.flashScreenImage->Object().SetAsFirstSibling();
  // Added last, so that its dimming layer lies over the boosters built above.
  self.countDownPlay = AddCountDown(root);
}

void BuildPausePopup(UISettingPopupRankingChallenge& self, GameObject&) {
  GameObject& panel = BuildSettingSwitches(self, "settings");
  // Whether this button shows is decided at each opening, by SetUpLocation.
  self.mainMenuButton =
      ui::Keyed(ui::IconTextButton(panel, "mainMenuButton", "icons/home", "", ui::Tone::Red), "challenge_end_round");
}

void BuildEndTurn(UIEndTurnRanking& self, GameObject&) {
  GameObject& content = BuildEndScreen(self);
  ui::Shine(content, "shine", 900, ui::kGold).At(0, 340);
  ui::Icon(content, "cup", "ranking/challenge_cup").Size(552, 460).At(0, 370);
  const auto panel = ui::Panel(content, "panel").Size(820, 430).At(0, -120);
  self.roundText = ui::Ribbon(panel, "roundText", "", ui::Tone::Purple).At(kTop, 0, -4);
  ui::Keyed(ui::Label(panel, "caption", "", ui::kStrong), "your_score").At(0, 86);
  self.highScoreText = ui::Label(panel, "highScoreText", "0", ui::kNumber.Sized(160)).Size(680, 190).At(0, -44);
  self.homeBtn = ui::Keyed(ui::TextButton(content, "homeBtn", ""), "challenge_continue").Size(620, 156).At(0, -460);
}

}  // namespace

void RegisterRoundTemplates() {
  Templates::Register(std::string(GameManager::kRankingTemplate), BuildRoundMode);
  RegisterUI(BuildRoundScreen);
  RegisterUI(BuildPausePopup);
  RegisterUI(BuildEndTurn);
}

}  // namespace plumfall

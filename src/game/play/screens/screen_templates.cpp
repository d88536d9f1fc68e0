/*
 * Builds the widget trees of the play screens, end screens and settings popups, and stores handles
 * to the parts in the screen objects, whose methods later fill and animate them. Builders stack: a
 * timed screen is a play screen with more parts under its `topUi`, and the settings popup adds its
 * own buttons to the panel of shared switches. Order matters, because later steps read handles
 * that earlier ones set. Parts that depend on the mode start hidden until the screen's code shows
 * them.
 */
#include "game/play/screens/screen_templates.h"

#include "game/play/boosters/booster_templates.h"
#include "game/play/screens/end_screen.h"
#include "game/play/screens/timed_play_screen.h"
#include "game/play/screens/ui_combo_animation.h"
#include "game/play/screens/ui_setting_popup.h"
#include "game/ui/effects/effects_template.h"
#include "game/ui/ui_template.h"
#include "kit/promotion/promo_widgets.h"

namespace plumfall {
namespace {

constexpr float kTopBarHeight = 230;

// Sets `topUi` first, since the combo banner and the timed screen's parts are attached to it or
// aim at it. The icon gets its fruit later, from SetNextDevoz.
void BuildTopBar(PlayScreen& screen) {
  const auto bar = ui::Box(screen.Object(), "topUi").Dock(kTop, kTopBarHeight);
  screen.topUi = bar;
  screen.pauseButton = ui::IconButton(bar, "pauseButton", "icons/pause").At(kTopLeft, 100, -104);
  const auto bubble = ui::Icon(bar, "next", "play/next_bubble", 176).At(kTopRight, -114, -112);
  screen.nextDevozIconImage = ui::Icon(bubble, "nextDevozIconImage", "", 128).At(0, 4);
  ui::Keyed(ui::Label(bubble, "nextLabel", "", ui::kCaption.Sized(38)), "next_fruit").Width(200).At(kBottom, 0, 6);
}

// Needs `screen.topUi` already set, because the handle is copied here as the butterfly's target.
// The bar is only a default: changing `topUi` afterwards does not move the target.
void BuildComboBanner(PlayScreen& screen) {
  const auto banner = ui::Make<UIComboAnimation>(screen.Object(), "comboAnimation").At({0.5f, 0.6f}, 0, 0);
  banner->comboText = ui::Label(banner, "comboText", "", ui::kNumber.Sized(132)).Width(980).Rotate(4).Hidden();
  banner->encourageText = ui::Label(banner, "encourageText", "", ui::kTitle).Width(980).Rotate(4).Hidden();
  banner->targetFlyRect = screen.topUi;
  banner->parentRect = screen.Object();
  banner->butterflyTemplate = BuildButterfly;
  // The order carries meaning: SetCombo takes the first key for a combo of 2, the second for 3,
  // and so on up to the fifth for 6 and more.
  banner->encourageQuotes = {"combo_quote_1", "combo_quote_2", "combo_quote_3", "combo_quote_4", "combo_quote_5"};
  screen.comboAnimation = banner;
}

// The timer box sits 180 units left of the bar's centre. Text and fill are both written by
// TimedPlayScreen::ShowTime.
void BuildTimer(TimedPlayScreen& self) {
  const auto timer = ui::Box(*self.topUi, "timer", 210, 120).At(kTop, -180, -120);
  self.timer = timer;
  self.remainTimeCount = ui::Label(timer, "remainTimeCount", "", ui::kHeading.Sized(56)).Width(156).At(32, 20);
  ui::Icon(timer, "clock", "icons/clock", 66).At(-78, 20);
  self.timerImg = ui::ProgressBar(timer, "timerImg", ui::Tone::Blue).Size(200, 36).At(0, -32);
}

void BuildScoreBar(TimedPlayScreen& self) {
  const auto score = ui::Box(*self.topUi, "scoreCountGroup", 440, 50).At(kTop, 14, -214);
  const auto bar = ui::ProgressBar(score, "scoreCountImg").Stretch();
  ui::Icon(score, "star", "icons/star", 76).At(kLeft, 0, 2);
  // SetScoreTarget shows or hides this whole group, so the star, bar and label have to stay inside
  // it.
  self.scoreCountGroup = score.Hidden();
  self.scoreCountImg = bar;
  self.scoreCountText = ui::Label(score, "scoreCountText", "", ui::kCaption.Sized(36)).Stretch({44, 0, 20, 0});
}

void BuildBomb(GameObject& root) { ui::Icon(root, "picture", "icons/booster_bomb", 130); }

Handle<Toggle> AddSwitchRow(GameObject& panel, std::string name, std::string_view picture, std::string textKey) {
  // The row takes the text key as its name as well. It has to be made before the key is moved into
  // the label below, or it would be named after a moved-from string.
  const auto row = ui::Well(panel, textKey).Size(700, 128);
  ui::Icon(row, "icon", picture, 84).At(kLeft, 76, 0);
  ui::Keyed(ui::Label(row, "label", "", ui::kStrong), std::move(textKey)).Width(340).Align(kLeft).In(kLeft, 142, 0);
  return ui::Switch(row, std::move(name)).At(kRight, -112, 0);
}

void BuildSettingPopup(UISettingPopup& self, GameObject&) {
  GameObject& panel = BuildSettingSwitches(self, "settings");
  // The three buttons differ only in name, picture, text and tone. They join the same panel as the
  // switch rows, so the order of the calls below sets their order in the stack.
  const auto addButton = [&](std::string name, std::string_view picture, std::string textKey, ui::Tone tone) {
    return ui::Keyed(ui::IconTextButton(panel, std::move(name), picture, "", tone), std::move(textKey));
  };
  self.fanpageButton = addButton("fanpageButton", "icons/globe", "follow_us", ui::Tone::Blue);
  self.restartButton = addButton("restartButton", "icons/replay", "restart", ui::Tone::Green);
  self.mainMenuButton = addButton("mainMenuButton", "icons/home", "main_menu", ui::Tone::Blue);
  AddPromoRow(panel);
}

}  // namespace

// The banner comes after the top bar because it copies the handle to it. The bars in
// `boosterPanels` are alternatives: PlayScreen::Initialize leaves one of them active.
void BuildPlayScreen(PlayScreen& screen, std::span<const EBoosterType> boosters) {
  GameObject& root = screen.Object();
  screen.canvasGroup = root.Add<CanvasGroup>();
  BuildTopBar(screen);
  BuildComboBanner(screen);
  screen.boosterPanels = BuildBoosterBars(root, boosters);
  screen.blockPanel = ui::Blocker(root, "blockPanel").Hidden();
  screen.bombPref = BuildBomb;
}

void BuildTimedPlayScreen(TimedPlayScreen& self, std::span<const EBoosterType> boosters) {
  BuildPlayScreen(self, boosters);
  // The plate goes in before the timer and the score bar, so that these later siblings are drawn
  // over it.
  ui::Card(*self.topUi, "plate").Size(650, 176).At(kTop, 0, -124);
  BuildTimer(self);
  BuildScoreBar(self);
  // Reaches the bubble as the icon's parent, since the screen keeps no handle to it. This holds
  // only while BuildTopBar puts the icon directly into the bubble; a wrapper between them would
  // catch the pill instead.
  GameObject& bubble = *self.nextDevozIconImage->Object().Parent();
  // The pill lies over the caption at the bubble's foot. UpdateMoveCount finds it as the parent of
  // the count label and hides it at zero, so the label has to stay its direct child.
  const auto pill = ui::Art(bubble, "moves", "theme/button_small_blue").Size(132, 76).At(kBottom, 0, -2).Hidden();
  self.remainFruitsCount = ui::Label(pill, "remainFruitsCount", "", ui::kHeading.Sized(50)).Width(110).At(0, 5);
  self.bonusTimeText =
      ui::Label(self.Object(), "bonusTimeText", "", ui::kNumber.Colored(Color::FromHex(0x9df05a))).Hidden();
}

// The veil is added before the content block and so lies behind it. Callers add their parts to the
// returned block and not to the root, or those parts would miss the shrinking.
GameObject& BuildEndScreen(EndScreen& screen) {
  GameObject& root = screen.Object();
  screen.canvasGroup = root.Add<CanvasGroup>();
  ui::Dim(root);
  const auto content = ui::Make<ShrinkToFit>(root, "content").Size(1080, 1400);
  return content;
}

ui::Widget<Button> DoubleRewardButton(GameObject& parent, std::string name) {
  const auto doubled = ui::IconTextButton(parent, std::move(name), "icons/ad", "0", ui::Tone::Green).Size(620, 156);
  ui::Icon(doubled, "coins", "icons/coins_small", 130).At(kRight, -96, 14).Floating();
  ui::Badge(doubled, "factor", "x2").Size(104, 72);
  return doubled;
}

// Sets every handle that SettingPopupBase::Initialize connects without a check. A popup that
// derives from it therefore has to be built through this function before it is initialized.
GameObject& BuildSettingSwitches(SettingPopupBase& popup, const std::string& titleKey) {
  const auto frame = ui::Dialog(popup, titleKey);
  popup.animType = AnimShowPopUp::ScaleBack;
  popup.closeButton = frame.closeButton;
  popup.soundToggleButton = AddSwitchRow(frame.panel, "soundToggleButton", "icons/sound", "sound");
  popup.musicToggleButton = AddSwitchRow(frame.panel, "musicToggleButton", "icons/music", "music");
  popup.vibrateToggleButton = AddSwitchRow(frame.panel, "vibrateToggleButton", "icons/vibration", "vibration");
  popup.rateButton =
      ui::Keyed(ui::IconTextButton(frame.panel, "rateButton", "icons/star", "", ui::Tone::Purple), "rate_title");
  return frame.panel;
}

void RegisterSettingPopup() { RegisterUI(BuildSettingPopup); }

}  // namespace plumfall

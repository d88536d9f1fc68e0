/*
 * Wires the menu's controls, then rebuilds what is visible whenever the screen is shown.
 * Initialize must come before Active, since it prepares the tab panels that Active swipes to.
 * Greet is a chain of attempts in which the first with something to show ends the chain, and
 * OnUpdate runs that chain again when a day turns under the open menu. Tab changes go through
 * SwipePanel, which relies on indexPanel_ for the tab being left. Building events drive the edge
 * panels through paired relative slides, with objBlock raised while a build or a chapter plays
 * out.
 */
#include "game/menu/ui_main_menu_screen.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/building/building_manager.h"
#include "game/building/ui_building.h"
#include "game/data/config_manager.h"
#include "game/data/data_manager.h"
#include "game/data/item_objects.h"
#include "game/data/preference.h"
#include "game/flow/game_manager.h"
#include "game/menu/change_avatar_popup.h"
#include "game/menu/cheat_panel.h"
#include "game/menu/daily_reward.h"
#include "game/menu/menu_offers.h"
#include "game/play/screens/ui_setting_popup.h"
#include "game/ranking/challenge/config_ranking_challenge.h"
#include "game/shop/scheduler/abs_iap_manager.h"
#include "game/ui/ads_helper_wrapper.h"
#include "game/ui/button_screen.h"
#include "game/ui/menu_tab_panel.h"
#include "game/ui/popups/ui_buy_more_heart.h"
#include "game/ui/tutorial/ui_tutorial.h"
#include "game/ui/ui_manager.h"
#include "kit/language/text_mutil.h"

namespace plumfall {
namespace {

constexpr Preference<int> kPackIndex{"pack_idx_show"};
constexpr std::string_view kTournamentTutorial = "tut_tournament";
constexpr std::string_view kClassicTutorial = "classicmodetut";
constexpr float kGuideDelay = 0.5f;
constexpr float kSwipeSeconds = 0.25f;
constexpr float kEdgeTravel = 1300;
constexpr float kEdgeSeconds = 1;

void Guide(Button& button) { UITutorial::Require().GuideButtonClick(button, kGuideDelay); }

// The tutorial is recorded as completed before the tap, so a guide that the player ignores does
// not come back. A missing button returns false without recording anything, which leaves the guide
// still owed.
bool GuideOnce(std::string_view tutorial, Handle<Button> button) {
  if (!button || UITutorial::IsCompletedTutorial(tutorial)) return false;
  UITutorial::CompleteTutorial(tutorial);
  Guide(*button);
  return true;
}

}  // namespace

void UIMainMenuScreen::Initialize(UIManager& manager) {
  ScreenUI::Initialize(manager);
  // Filled silently and ahead of ConnectButtons, so that showing the number does not reach
  // ChangeLevel and write the level back.
  level->SetValueWithoutNotify(std::to_string(DataManager::Level()));
  cheatPanel->Close();
  buiding->Initialize();
  ConnectButtons();
  ConnectBuilding();
  for (const Handle<MenuTabPanel>& panel : panels) panel->Initialize(*this);
}

void UIMainMenuScreen::ConnectButtons() {
  adventureModeButton->onClick.Connect(this, &UIMainMenuScreen::AdventureModeButton);
  devozSortButton->onClick.Connect(this, &UIMainMenuScreen::DevozSortButton);
  classicModeButton->onClick.Connect(this, &UIMainMenuScreen::ClassicModeButton);
  levelEditorButton->onClick.Connect(this, &UIMainMenuScreen::EnterEditMode);
  settingButton->onClick.Connect(this, &UIMainMenuScreen::SettingPopup);
  dailyReward->onClick.Connect(this, &UIMainMenuScreen::DailyRewardButton);
  changeAvatar->onClick.Connect(this, &UIMainMenuScreen::ChangeAvatarButton);
  cheatButton->onClick.Connect(this, &UIMainMenuScreen::OpenCheat);
  level->onValueChanged.Connect(this, &UIMainMenuScreen::ChangeLevel);
  for (int tab = 0; tab < std::ssize(tabButtons); ++tab) {
    // The index is captured by value: each handler needs its own tab, and the loop variable is
    // gone by the time of a click.
    tabButtons[tab]->SetEventClick(Guarded([this, tab] { SwipePanel(tab, false); }));
  }
}

void UIMainMenuScreen::ConnectBuilding() {
  // The block goes up before the slide starts, and the building's own next step waits until the
  // edges have left.
  buiding->OnStartBuild.Connect(this, [this](const Action& next) {
    objBlock->SetActive(true);
    MoveUIElements(next);
  });
  // After an ordinary build the block stays up until the edges are back in place, whereas the end
  // of a chapter lowers it as the return begins.
  buiding->OnFinishBuild.Connect(this, [this] { MoveUIElementsBack([this] { objBlock->SetActive(false); }); });
  buiding->OnStartVisualClaimGiftChapter.Connect(this, [this] { objBlock->SetActive(true); });
  buiding->OnCompleteChapter.Connect(this, &UIMainMenuScreen::MoveUIElements);
  buiding->OnCompleteChapterDone.Connect(this, [this] {
    MoveUIElementsBack({});
    objBlock->SetActive(false);
  });
}

void UIMainMenuScreen::Active() {
  ScreenUI::Active();
  // Without this reset, a menu left on the home tab would count as already showing it, and
  // SwipePanel would return before activating the panel or refreshing the build progress.
  indexPanel_ = kNoTab;
  objBlock->SetActive(false);
  SwipePanel(kHomeTab, true);
  UpdateAvatarDisplay();
  ShowLevel();
  // The day is brought up to date first, so that Greet judges the daily reward by the current day.
  // The result can be ignored, because a greeting follows either way.
  GameManager::Require().CatchUpNewDay();
  Greet();
}

void UIMainMenuScreen::OnUpdate() {
  // What the player has open over the menu, an ad among them, is not pushed aside: the day begins once it is closed.
  // The daily reward alone is the day's own greeting, which shows the day that has begun where it stands.
  const Handle<DailyRewardPopup> reward = dynamic_cast<DailyRewardPopup*>(uiManager->OnlyPopupShowing().Get());
  const AbsIAPManager* offers = AbsIAPManager::Find();
  if (!reward && (uiManager->HasPopupShowing() || (offers && offers->CurrentPopup()))) return;
  if (UIManager::IsInTransition() || AdsHelperWrapper::IsShowingFullScreenAd()) return;
  // Asked after the guards on purpose. A true answer is acted on only here, so taking it while a
  // popup or an ad is up would use up the new day without a greeting.
  if (!GameManager::Require().CatchUpNewDay()) return;
  if (reward) return reward->UpdateDisplay();
  Greet();
}

void UIMainMenuScreen::Deactive() {
  KillTweens(this);
  ScreenUI::Deactive();
}

// The order is the priority: a player due a tutorial step sees only that, even with a reward to
// claim, and an offer comes up only when nothing else did.
void UIMainMenuScreen::Greet() {
  if (GuideNewPlayer()) return;
  if (DailyRewardPopup::IsClaimable()) return DailyRewardButton();
  if (!GuideToNewFeature()) HandleShowPackage();
}

// The step advances before the guide is shown, so the next greeting falls to the default case
// instead of repeating it. Winning an AdventureMode level turns kFirstGameGuided into
// kFirstGameOver, which is what brings the building guide on a later visit.
bool UIMainMenuScreen::GuideNewPlayer() {
  switch (UITutorial::TutorialStep()) {
    case tutorial_step::kNewPlayer:
      UITutorial::SetTutorialStep(tutorial_step::kFirstGameGuided);
      Guide(DataManager::CF_ModeNavigation() != 0 ? *classicModeButton : *adventureModeButton);
      return true;
    case tutorial_step::kFirstGameOver:
      UITutorial::SetTutorialStep(tutorial_step::kGuidedToBuilding);
      Guide(*buildButton);
      return true;
    default:
      return false;
  }
}

bool UIMainMenuScreen::GuideToNewFeature() {
  const ConfigManager& config = ConfigManager::Require();
  const int reached = DataManager::Level();
  const int tournamentLevel = config.GetFeatureLevelUnlock(EFeature::TOURNAMENT);
  // The guide waits for a tap on the button, which is hidden while the challenge is not offered.
  const bool isOffered = ConfigRankingChallenge::Require().IsActiveMode();
  // An unlock level below 1 turns this guide off. It also reaches players who are past the level:
  // with an unlock at 10, a player at 12 is still guided. Once it has been given, GuideOnce
  // returns false and the classic check below gets its turn.
  if (isOffered && tournamentLevel >= 1 && reached >= tournamentLevel &&
      GuideOnce(kTournamentTutorial, tournamentButton))
    return true;
  // Equality, unlike the test above: with 10 configured, a player who first sees the menu at 12
  // gets no classic guide.
  return reached == config.GetFeatureLevelUnlock(EFeature::CLASSIC_TUTORIAL) &&
         GuideOnce(kClassicTutorial, classicModeButton);
}

int UIMainMenuScreen::indexPackShow() { return kPackIndex.Get(); }

void UIMainMenuScreen::HandleShowPackage() {
  AbsIAPManager* scheduler = AbsIAPManager::Find();
  // An offer of the launch may be up already.
  if (!scheduler || scheduler->CurrentPopup()) return;
  // A pack has to be running and still below its purchase limit. When no pack qualifies, the
  // choice below is empty and the menu stays as it is.
  const auto canOffer = [&](PackType pack) { return scheduler->IsActive(pack) && !scheduler->IsMaxPurchase(pack); };
  const int reached = DataManager::Level();
  const int configured = ConfigManager::Require().GetPackShow(reached);
  if (const auto pack = ChooseMenuOffer(packTypes, reached, configured, indexPackShow(), canOffer)) {
    scheduler->ShowPopupPromo(*pack, LogBuyPack::main, false);
  }
}

void UIMainMenuScreen::SwipePanel(int newIndex, bool ignoreAnimate) {
  for (const Handle<ButtonScreen>& tab : tabButtons) tab->OnDeselectButton();
  // The index must be valid for both lists, but only this lookup checks it, by throwing. The
  // highlight is renewed before the early return, so a tap on the open tab reselects its button
  // and leaves its panel alone.
  tabButtons.at(newIndex)->OnSelectButton();
  if (newIndex == indexPanel_) return;

  UpdateBuildProgress();
  for (int tab = 0; tab < std::ssize(panels); ++tab) {
    tab == newIndex ? panels[tab]->Active() : panels[tab]->Deactive();
  }
  GameObject& page = panels[newIndex]->Object();
  // A swipe still running on this page would otherwise keep moving it away from the position set
  // below.
  KillTweens(page);
  const float width = uiManager->GetCanvasSize().x;
  // The page enters from the side its tab lies on: going from tab 2 to tab 1 it starts at -width,
  // from 2 to 3 at +width.
  const float startX = newIndex < indexPanel_ ? -width : width;
  page.SetAnchoredPosition({ignoreAnimate ? 0 : startX, 0});
  if (!ignoreAnimate) TweenMoveX(page, 0, kSwipeSeconds, MoveSpace::Anchored).SetEase(Ease::OutQuart);
  // Stored last, because the direction above is worked out against the tab being left.
  indexPanel_ = newIndex;
}

void UIMainMenuScreen::UpdateBuildProgress() {
  const ChapterProgress progress = BuildingManager::Require().Progress();
  if (progress.IsAllBuilt()) {
    Localise(*buildProgressText, "complete");
  } else {
    // Beside a hammer, a bare "3/7" would read as a count of hammers.
    Localise(*buildProgressText, "built_x", progress.Text());
  }
}

Sprite UIMainMenuScreen::GetAvatarById(int avatarId) {
  const ItemObjectSO* avatar = DataManager::Require().avatarContainer.GetItemObject(avatarId, ItemType::Avatar);
  return avatar ? avatar->icon : Sprite();
}

void UIMainMenuScreen::UpdateAvatarDisplay() {
  // An unknown id yields an empty sprite, and the picture already on display is then kept.
  if (const Sprite avatar = GetAvatarById(DataManager::CurrentAvatarSelect())) avatarDisplay->sprite = avatar;
}

void UIMainMenuScreen::ShowLevel() { Localise(*currentLevelTexts, "level_x", DataManager::Level()); }

void UIMainMenuScreen::MoveUIElements(Action onDone) { SlideEdges(kEdgeTravel, std::move(onDone)); }
void UIMainMenuScreen::MoveUIElementsBack(Action onDone) { SlideEdges(-kEdgeTravel, std::move(onDone)); }

// A positive distance moves every edge outward and a negative one brings it back. A top panel at y
// 0 goes to 1300 and returns by -1300 to 0, so the calls must come in pairs.
void UIMainMenuScreen::SlideEdges(float distance, Action onDone) {
  // The moves are relative, so one cut short would leave the panels out of place for good.
  edgeSlide_.Complete();
  const Sequence slide = MakeSequence(this);
  const auto move = [&](const std::vector<Handle<GameObject>>& edge, Vec2 outward) {
    for (const Handle<GameObject>& panel : edge) {
      // Everything is inserted at time 0, so the four edges move together and the whole slide
      // lasts one second.
      slide.Insert(0, TweenAnchoredMove(*panel, outward * distance, kEdgeSeconds).SetRelative().SetEase(Ease::OutBack));
    }
  };
  move(uiTop, {0, 1});
  move(uiBot, {0, -1});
  move(uiLeft, {-1, 0});
  move(uiRight, {1, 0});
  if (onDone) slide.OnComplete(this, std::move(onDone));
  edgeSlide_ = slide;
}

void UIMainMenuScreen::AdventureModeButton() { PlayAdventureOrOfferHearts(); }

void UIMainMenuScreen::ClassicModeButton() {
  // Recorded on any tap, so a player who finds the mode unaided is not guided to it later.
  UITutorial::CompleteTutorial(kClassicTutorial);
  GameManager::Require().PlayClassicMode(false);
}

void UIMainMenuScreen::DevozSortButton() { GameManager::Require().PlayDevozSortMode(); }
void UIMainMenuScreen::EnterEditMode() { GameManager::Require().PlayEditMode(); }
void UIMainMenuScreen::SettingPopup() { ShowPopup<UISettingPopup>()->SetUpLocation(false); }

void UIMainMenuScreen::DailyRewardButton() { ShowPopup<DailyRewardPopup>(); }

void UIMainMenuScreen::ChangeAvatarButton() {
  ShowPopup<ChangeAvatarPopup>(Guarded([this] { UpdateAvatarDisplay(); }));
}

void UIMainMenuScreen::OpenCheat() { cheatPanel->Object().SetActive(true); }

void UIMainMenuScreen::ChangeLevel(const std::string& text) {
  // Text that does not parse becomes 0, so the one test below refuses "abc", "0" and "-3" alike.
  const int wanted = ParseInt(text).value_or(0);
  if (wanted < 1) return;
  DataManager::SetLevel(wanted);
  ShowLevel();
}

}  // namespace plumfall

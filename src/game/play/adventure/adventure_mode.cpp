#include "game/play/adventure/adventure_mode.h"

#include <algorithm>

#include "core/events/observer.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "game/backend/log_tracker.h"
#include "game/data/data_level_extractor.h"
#include "game/data/data_manager.h"
#include "game/data/pending_rewards.h"
#include "game/flow/game_manager.h"
#include "game/play/adventure/level_intro.h"
#include "game/play/adventure/level_placement.h"
#include "game/play/adventure/mission_tracker.h"
#include "game/play/adventure/ui_ad_lose_screen.h"
#include "game/play/adventure/ui_ad_win_screen.h"
#include "game/play/adventure/ui_level_mode_screen.h"
#include "game/play/boosters/booster_handler.h"
#include "game/play/items/chain_mission.h"
#include "game/play/items/item_effects_template.h"
#include "game/play/merge/dropper.h"
#include "game/play/merge/fruit_board.h"
#include "game/play/merge/merge_board_template.h"
#include "game/play/merge/merge_effects.h"
#include "game/ui/ads_helper_wrapper.h"
#include "game/ui/popups/offer_popups.h"
#include "game/ui/popups/ui_buy_more_heart.h"
#include "game/ui/popups/ui_notify_popup.h"
#include "game/ui/tutorial/ui_tutorial.h"
#include "game/ui/ui_manager.h"
#include "kit/language/text_mutil.h"

namespace plumfall {
namespace {

constexpr int kBaseWinCoins = 150;
constexpr float kPopSeconds = 0.08f;
constexpr float kWinScreenDelay = 1;
constexpr float kScoreFlightDelay = 0.3f;
// After the last move. The quiet outlasts a combo and its banner, whose bonus may still win the level; fruits that
// water or a mover keeps in motion are given up on after the longer time.
constexpr float kQuietSeconds = 3;
constexpr float kRollingSeconds = 7;
// World units a second.
constexpr float kRestingSpeed = 0.4f;

void PayForLoss(std::string reason) {
  LogTracker::OnEndGame(false, true, std::move(reason));
  DataManager::DecreaseHeart(1);
}

void RetryIfHeartsAllow() {
  if (DataManager::Heart() > 0) return GameManager::Require().PlayAdventureMode();
  ShowPopup<UIBuyMoreHeart>([] {
    if (DataManager::Heart() > 0) return GameManager::Require().PlayAdventureMode();
    GameManager::Require().BackToMenu(false);
  });
}

}  // namespace

AdventureMode* AdventureMode::Current() {
  const GameManager* manager = GameManager::Instance();
  return manager ? dynamic_cast<AdventureMode*>(manager->currentMode.Get()) : nullptr;
}

Sprite AdventureMode::GetDevozTypeSprite(DevozType type) {
  const DevozItemObjectSO* fruit = ItemObjectContainerSO::Fruits().GetDevoz(type);
  return fruit ? fruit->icon : Sprite();
}

bool AdventureMode::IsPointerOverUIObject() { return IsPointerOverInterface(); }

void AdventureMode::OnCreate() {
  MergeMode::OnCreate();
  dropper->OnDrop.Connect(this, [this](Devoz&) { TakeMove(); });
  boosters->OnStarted.Connect(this, [this](EBoosterType) {
    if (!std::exchange(isStart, true)) LogTracker::StartCountTime();
  });
  boosters->OnEvolved.Connect(
      this, [this](DevozType type, Vec2 position) { CheckMission(ItemIdOf(type), ItemType::Devoz, 1, position); });
  missions->OnLanded.Connect(this, &AdventureMode::IfMissionComplete);
  intro->OnBonusTime.Connect(this, [this](float seconds) {
    orginalLevelTimer_ += seconds;
    AddTime(seconds);
  });
}

void AdventureMode::Initialize() {
  MergeMode::Initialize();
  InstallBackGround(*this, GameManager::Require().currentTheme);
}

void AdventureMode::LoadLevel() {
  *GameStatus::isOnLoadLevel = true;
  Clear();
  if (*GameStatus::isOnEditMode) {
    dropper->SetVisible(false);
    return openEditor->Emit(*this);
  }
  const int number = DataManager::Level();
  GameStatus::SetCurrentLevel(number);
  const LevelData level = DataLevelExtractor::GetLevelData(number).value();
  limits_ = LevelLimits::Of(level, DataLevelExtractor::GetLevelConfig(number));
  // Ad breaks and a clock do not go together.
  if (DataManager::CF_EnableTime() != 0) limits_.seconds.reset();
  orginalLevelTimer_ = limits_.seconds.value_or(0);
  adBreak.Begin(EGameMode::ADVENTURE, number, number);

  SetUpScreen(level);
  missions->Begin(level.missionRequires, screen_);
  BeginPlay(*screen_);
  LogTracker::OnStartGame(static_cast<int>(orginalLevelTimer_));
  chain_ = PlaceLevel(level, *this);
  *GameStatus::isOnLoadLevel = false;
}

void AdventureMode::SetUpScreen(const LevelData& level) {
  screen_ = ShowScreen<UILevelModeScreen>();
  screen_->SetUpLevel(level.missionRequires, limits_.score);
  if (limits_.moves) {
    screen_->OnLimitCount();
    screen_->UpdateMoveCount(*limits_.moves);
  } else {
    screen_->OnInfinityCount();
  }
  screen_->SetActiveTimer(limits_.seconds.has_value());
  if (limits_.seconds) AddTime(0);
}

void AdventureMode::Clear() {
  // It was not used, so the bar must not charge for it.
  if (const auto armed = boosters->Using()) Observer::Notify(notice::kCancelBooster, *armed);
  MergeMode::Clear();
  StopAllRoutines();
  KillTweens(this);
  missions->Begin({}, nullptr);
  for (GameObject* placed : board->itemContainer->Children()) {
    placed->SetActive(false);
    placed->Destroy();
  }
  quietSeconds_ = 0;
  isWinDue_ = isChainHeld_ = false;
  // A won level left before its screen keeps what it won.
  if (Outcome() == LevelOutcome::Won && !isRewardShown_) {
    PendingRewards::Credit(std::exchange(reward_.heldHammers, PendingRewardId::None));
    PendingRewards::Credit(std::exchange(reward_.heldCoins, PendingRewardId::None));
  }
  reward_ = {};
  isRewardShown_ = false;
  offer_ = nullptr;
}

void AdventureMode::OnRevealed() { intro->Play(*screen_, missions->Goals(), limits_.seconds.has_value()); }

void AdventureMode::RestartLevel() {
  LoadLevel();
  OnRevealed();
}

void AdventureMode::OnUpdate() {
  if (isWinDue_ && CanShowWin()) PopForWin();
  // Play cannot go on under another screen.
  if (!IsPlaying() || !screen_) return;
  StepPlay();
  if (DataManager::CF_EnableTime() != 0) adBreak.AdsTimmer();
  HoldChainDuringShake();
  if (isEnded || boosters->IsUsingBooster()) return;
  HandleTimeCount();
  if (!isEnded && IsOutOfMoves()) AwaitLastMove();
}

void AdventureMode::TakeMove() {
  if (!limits_.moves) return;
  screen_->UpdateMoveCount(--*limits_.moves);
  if (IsOutOfMoves()) dropper->Clear();
}

void AdventureMode::AddTime(float seconds) {
  *limits_.seconds += seconds;
  screen_->UpdateTimeRemaining(*limits_.seconds, orginalLevelTimer_);
}

void AdventureMode::HandleTimeCount() {
  // After the last move seconds could buy nothing: the wait for the board decides.
  if (!isStart || !limits_.seconds || IsOutOfMoves()) return;
  AddTime(-Time::Delta());
  if (*limits_.seconds <= 0) OfferTime();
}

void AdventureMode::HoldChainDuringShake() {
  if (!chain_ || isChainHeld_ == boosters->IsShaking()) return;
  isChainHeld_ = !isChainHeld_;
  chain_->ChangeChainState(isChainHeld_ ? BodyType::Static : BodyType::Dynamic);
}

void AdventureMode::AwaitLastMove() {
  quietSeconds_ = IsMerging() || boosters->IsShaking() ? 0 : quietSeconds_ + Time::Delta();
  if (quietSeconds_ < kQuietSeconds || missions->HasTokensInFlight() || screen_->HasBonusInFlight()) return;
  const auto rolls = [](const Devoz* fruit) { return fruit->rb2d->Velocity().Length() > kRestingSpeed; };
  if (quietSeconds_ < kRollingSeconds && std::ranges::any_of(board->ListDevoz(), rolls)) return;
  IfMissionComplete();
  if (!isEnded) LoseByMoves();
}

void AdventureMode::CollisionBetweenFruitsCallback(Devoz& sender, Devoz& otherfruit) {
  if (isEnded) return;
  sender.CheckBoxOver();
  otherfruit.CheckBoxOver();
  ProcessMerge(sender, otherfruit);
}

void AdventureMode::OnMerge(const Merge& merge) {
  Devoz::ClearDamagedColliders();
  // Two of the largest fruits make nothing.
  if (merge.result != merge.source) {
    if (chain_) chain_->CheckUnlockDevoz(merge.result, merge.point);
    CheckMission(ItemIdOf(merge.result), ItemType::Devoz, 1, merge.point);
  }
  if (!limits_.score || score >= *limits_.score) return;
  score += merge.points;
  StartRoutine(AddPointToScoreRoutine(merge, score));
}

void AdventureMode::OnMergeLanded(const Merge& merge) {
  if (merge.underWater) PlayEffect(BuildBubbleBlast, board->itemContainer.Get(), merge.point);
}

Routine AdventureMode::AddPointToScoreRoutine(Merge merge, int reached) {
  co_await WaitSeconds(kScoreFlightDelay);
  const DevozItemObjectSO& fruit = FruitBoard::Definition(merge.result);
  const auto theme = static_cast<size_t>(GameManager::Require().currentTheme);
  const Color color = theme < fruit.devozSkins.size() ? fruit.devozSkins[theme].fxColor : fruit.color;
  if (!screen_) co_return;
  co_await screen_->FlyPoints(merge.points, color, merge.point).WaitForEnd();
  if (screen_) screen_->UpdateScoreCount(reached);
  IfMissionComplete();
}

void AdventureMode::OnScoreChanged(int) {
  if (screen_) screen_->UpdateScoreCount(score);
  IfMissionComplete();
}

void AdventureMode::CheckMission(int id, ItemType itemType, int amount, Vec2 position) {
  if (*GameStatus::isOnEditMode) return;
  missions->Credit(id, itemType, amount, position);
  if (itemType != ItemType::Devoz) IfMissionComplete();
}

float AdventureMode::ShareOfGoalsReached() const {
  std::vector<float> shares = missions->SharesReached();
  if (limits_.score) shares.push_back(InverseLerp(0, static_cast<float>(*limits_.score), static_cast<float>(score)));
  if (shares.empty()) return 0;
  float sum = 0;
  for (const float share : shares) sum += share;
  return sum / static_cast<float>(shares.size());
}

void AdventureMode::IfMissionComplete() {
  if (!IsLoaded() || !missions->AllReached() || score < limits_.score.value_or(0)) return;
  // A curtain over the level means that the player has chosen to leave it: a token that lands under it wins nothing.
  if (UIManager::IsInTransition()) return;
  OnMissionComplete();
}

void AdventureMode::OnMissionComplete() {
  // The one gate of a level already decided: a score's flight, a token or an item that lands after the win, or after a
  // loss, wins nothing more.
  if (!Decide(LevelOutcome::Won)) return;
  WithdrawOffers();
  screen_->Freeze();
  screen_->UpdateScoreCount(score);
  // The fruits on the board pay their coins, and so does the one that a merge under way makes; the pops only show them.
  int coins = kBaseWinCoins;
  for (const Devoz* fruit : board->ListDevoz()) coins += fruit->devozItem->coin;
  for (const FruitToCome& fruit : FruitsToCome()) coins += FruitBoard::Definition(fruit.type).coin;
  LogTracker::StopCountTime();
  LogTracker::OnEndGame(true, true, "win");
  reward_ = UIADWinScreen::WinLevel(coins);
  if (UITutorial::TutorialStep() == tutorial_step::kFirstGameGuided) {
    UITutorial::SetTutorialStep(tutorial_step::kFirstGameOver);
  }
  isWinDue_ = true;
  if (CanShowWin()) PopForWin();
}

bool AdventureMode::CanShowWin() const {
  return IsLoaded() && GameStatus::GameState() == EGameState::RUNNING && !UIManager::IsInTransition() &&
         !boosters->IsShaking();
}

void AdventureMode::PopForWin() {
  isWinDue_ = false;
  DestroyAllFruits(
      kPopSeconds, [this] { ShowWin(); },
      [this](Devoz& fruit) { screen_->ShowCoinText(fruit.position(), fruit.devozItem->coin); });
}

void AdventureMode::ShowWin() {
  screen_->Freeze();
  DelayedCall(this, kWinScreenDelay, TimeMode::Unscaled, [this] {
    isRewardShown_ = true;
    ShowScreen<UIADWinScreen>()->SetupReward(reward_);
  });
}

void AdventureMode::WithdrawOffers() {
  // The one gate of an offer's answer after the decision: hidden, it answers nothing, however late its ad pays.
  if (offer_ && offer_->isShowing()) offer_->Hide();
}

void AdventureMode::OnLineCrossed() {
  // With no move left a revive could not change the end, so none is sold: the wait for the board decides.
  if (IsOutOfMoves()) return;
  isEnded = true;
  const auto offer = ShowPopup<UIContinue>();
  offer_ = offer;
  offer->Setup(Guarded([this](int answer) {
    if (answer == UIContinue::kDeclined) {
      Decide(LevelOutcome::Lost);
      screen_->Freeze();
      AdsHelperWrapper::ShowFull("lose_adventure");
      PayForLoss("adventure_over_line");
      return RetryIfHeartsAllow();
    }
    LogTracker::OnContinue();
    Revive();
    IfMissionComplete();
  }));
}

void AdventureMode::OfferTime() {
  isEnded = true;
  const auto offer = ShowPopup<UIBuyMorePopup>();
  offer_ = offer;
  offer->Setup(Guarded([this](int seconds) {
    if (seconds <= 0) {
      Decide(LevelOutcome::Lost);
      screen_->Freeze();
      PayForLoss("out_of_time");
      return RetryIfHeartsAllow();
    }
    LogTracker::OnContinue();
    isEnded = false;
    AddTime(static_cast<float>(seconds));
    IfMissionComplete();
  }));
}

// No rescue is offered: the notice gives way to the lose screen, whose restart needs the next heart.
void AdventureMode::LoseByMoves() {
  Decide(LevelOutcome::Lost);
  screen_->Freeze();
  PayForLoss("out_of_move");
  const float reached = ShareOfGoalsReached();
  ShowPopup<UiNotifyPopup>(Guarded([reached] {
    ShowScreen<UIADLoseScreen>()->SetUp(reached);
  }))->SetContent(Localised("out_of_moves"));
}

}  // namespace plumfall

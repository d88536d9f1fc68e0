#include "game/play/boosters/ui_booster_panel.h"

#include "base/format.h"
#include "core/events/observer.h"
#include "core/resources/game_res.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/log_event_manager.h"
#include "game/data/config_manager.h"
#include "game/data/data_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_mode.h"
#include "game/play/boosters/booster_kinds.h"
#include "game/play/boosters/booster_popups.h"
#include "game/ui/ui_manager.h"
#include "kit/language/mutil_language.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr int kStartingStock = 1;

std::string UnlockKey(EBoosterType type) { return Format("HasShownUnlockBooster_Level{}", EnumToText(type)); }

}  // namespace

bool UIBoosterButton::HasShownUnlock(EBoosterType type) { return Prefs().GetInt(UnlockKey(type), 0) != 0; }

void UIBoosterButton::MarkUnlockShown(EBoosterType type) { Prefs().SetInt(UnlockKey(type), 1); }

void UIBoosterButton::Initialize(UIBoosterPanel& panel) {
  boosterPanel_ = panel;
  button->onClick.Connect(this, &UIBoosterButton::UseBooster);
  SetActiveCancer(false);
}

void UIBoosterButton::SetActiveCancer(bool status) {
  cancerIcon->SetActive(status && button->IsInteractable());
  isUsingBooster_ = status;
  if (!status) return Refresh();
  adIcon->SetActive(false);
  holdAmount->SetActive(false);
}

void UIBoosterButton::Refresh() {
  amount_ = GameRes::GetRes(Wallet::BoosterKey(boosterType), kStartingStock);
  amountText->text = Format("{}", amount_);
  const bool isAvailable = UpdateBoosterAvailability();
  holdAmount->SetActive(isAvailable && amount_ > 0);
  adIcon->SetActive(isAvailable && amount_ < 1);
  boosterPanel_->boosterBackGround->Object().SetActive(false);
}

bool UIBoosterButton::UpdateBoosterAvailability() const {
  const int unlockLevel = ConfigManager::Require().GetFeatureLevelUnlock(feature);
  const bool isAvailable = DataManager::Level() >= unlockLevel || DataManager::CF_ModeNavigation() != 0;
  levelUnlockText->text = Localised("booster_unlock_level", unlockLevel);
  button->SetInteractable(isAvailable);
  unlock->SetActive(!isAvailable);
  objActive->SetActive(isAvailable);
  return isAvailable;
}

void UIBoosterButton::UseBooster() {
  // The one gate of a press, and of the use of one bought in the shop: a decided attempt takes no booster, sold or not.
  if (GameManager::IsPlayDecided()) return;
  if (isUsingBooster_) {
    // A clear or a shake that has begun has changed the board already: it runs to its end and its charge.
    if (boosterPanel_->IsAtWork()) return;
    return Observer::Notify(notice::kCancelBooster, boosterType);
  }
  if (amount_ < 1) return boosterPanel_->OpenShop(*this);
  if (NeedsTarget(boosterType)) {
    BoosterBackGround& mask = *boosterPanel_->boosterBackGround;
    mask.hintText->text = BoosterDescription(boosterType);
    mask.Object().SetActive(true);
  }
  boosterPanel_->UseBooster(boosterType, Guarded([this] { Charge(); }));
  cancerIcon->SetActive(false);
}

void UIBoosterButton::Charge() {
  Wallet::AddBooster(boosterType, -1, {});
  LogEventManager::LogLevelAction({OneBooster(boosterType)});
  MarkUnlockShown(boosterType);
}

void UIBoosterConfirmPanel::OnCreate() {
  yesButton->onClick.Connect(this, &UIBoosterConfirmPanel::Confirm);
  noButton->onClick.Connect(this, &UIBoosterConfirmPanel::Deny);
}

void UIBoosterConfirmPanel::Active(std::string content, std::function<void(bool)> callBack) {
  Object().SetActive(true);
  decsText->text = std::move(content);
  callBack_ = std::move(callBack);
}

void UIBoosterConfirmPanel::Answer(bool yes) {
  Object().SetActive(false);
  TakeAndCall(callBack_, yes);
}

void BoosterBackGround::Place() const {
  const GameMode* mode = GameManager::Require().currentMode.Get();
  if (!mode) return;
  const Rect area = mode->GetBoundsMap();
  rect->SetPosition(WorldToInterface(area.Center()));
  rect->SetSize(WorldToInterface(area.max) - WorldToInterface(area.min));
}

void UIBoosterPanel::Initialize() {
  for (const auto& button : boosterButtons) button->Initialize(*this);
  Observer::AddObserver(notice::kFinishBooster, this, &UIBoosterPanel::Finish);
  Observer::AddObserver(notice::kCancelBooster, this, &UIBoosterPanel::Cancer);
  Observer::AddObserver(notice::kRefreshBooster, this, &UIBoosterPanel::RefreshCount);
  Observer::AddObserver(notice::kPurchasedBooster, this, &UIBoosterPanel::OnBoosterPurchased);
}

void UIBoosterPanel::Refresh() {
  for (const auto& button : boosterButtons) button->Refresh();
}

void UIBoosterPanel::UseBooster(EBoosterType boosterType, Action complete) {
  // Before the announcement, because the mode may answer inside it.
  SetStatusBoosters(true);
  // The one slot of a charge: every use replaces it, and the board finishes no use that was cancelled.
  complete_ = std::move(complete);
  if (boosterType == EBoosterType::CLEAR) return ClearDevoz();
  Start(boosterType);
}

void UIBoosterPanel::Start(EBoosterType boosterType) {
  started_ = boosterType;
  Observer::Notify(notice::kStartBooster, boosterType);
}

bool UIBoosterPanel::IsAtWork() const { return started_ && !NeedsTarget(*started_); }

void UIBoosterPanel::ClearDevoz() {
  GameStatus::Pause();
  confirmPanel->Active(Localised("clear_question"), Guarded([this](bool yes) {
                         GameStatus::Resume();
                         if (yes) return Start(EBoosterType::CLEAR);
                         Observer::Notify(notice::kCancelBooster);
                       }));
}

void UIBoosterPanel::SetStatusBoosters(bool status) {
  for (const auto& button : boosterButtons) button->SetActiveCancer(status);
}

void UIBoosterPanel::OpenShop(UIBoosterButton& button) {
  GameStatus::Pause();
  shop_ = ShowPopup<UIBuyMoreBooster>(&GameStatus::Resume);
  shop_->Setup(button.boosterType, button);
}

void UIBoosterPanel::Settle() {
  // The one gate of the shop's and the clear question's answers once the attempt is decided: hidden, the shop answers
  // nothing more, whatever was pressed or is still playing, and the question is answered no.
  if (shop_ && shop_->isShowing()) shop_->Hide();
  if (confirmPanel->Object().ActiveSelf()) confirmPanel->Deny();
}

UIBoosterButton* UIBoosterPanel::GetBoosterButton(EBoosterType boosterType) const {
  for (const auto& button : boosterButtons) {
    if (button->boosterType == boosterType) return button.Get();
  }
  return nullptr;
}

void UIBoosterPanel::Finish(NoticeValue data) {
  if (data.IsNone()) return;
  started_.reset();
  TakeAndCall(complete_);
  SetStatusBoosters(false);
}

void UIBoosterPanel::Cancer(NoticeValue) {
  started_.reset();
  SetStatusBoosters(false);
}

void UIBoosterPanel::OnBoosterPurchased(NoticeValue data) {
  // The one gate of a use that no press asked for.
  if (GameManager::IsPlayDecided()) return;
  if (const auto type = data.As<EBoosterType>()) UseBooster(*type, {});
}

}  // namespace plumfall

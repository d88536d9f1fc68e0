/*
 * Runs the race popup as three pages over one race, which EventRaceManager holds. The controller
 * opens the board if the player has joined and the join page if not; joining starts the race and
 * leads to the board. The board plays the search for opponents on its first showing and afterwards
 * sets the racers out by the levels they have gained, then looks at the result. A rewarded place
 * brings up the reward page, and claiming leads back to the join page. Pages change only through
 * the controller, to which each keeps a handle.
 */
#include "game/events/race_popups.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/random.h"
#include "core/util/master_helper.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_manager.h"
#include "game/data/data_user_manager.h"
#include "game/data/game_status.h"
#include "game/events/event_race_manager.h"
#include "game/ui/ui_extention.h"
#include "game/ui/widgets/golden_text.h"
#include "game/ui/widgets/group_res_ui.h"
#include "game/ui/widgets/list_res_ui.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

// All of these are seconds. With four opponents to find, the last one appears 1.6 to 2.8 seconds
// into the search.
constexpr float kSearchStepMin = 0.4f;
constexpr float kSearchStepMax = 0.7f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kEntryDelay = 0.5f;
constexpr float kCloseDelay = 0.2f;
constexpr float kResultDelay = 0.3f;
constexpr float kJoinAgainDelay = 0.5f;
constexpr float kGiftPopSeconds = 0.5f;
constexpr float kWinFxDelay = 0.6f;
constexpr std::array kRacerArt{"events/racer_red", "events/racer_blue", "events/racer_green", "events/racer_amber",
                               "events/racer_purple"};

}  // namespace

void ShowRaceDescription(Text& text) {
  UIExtention::SetText(text, "_wimble_race_decs", 1, StateCapText::FirstCap, FormatText::F_Int,
                       EventRaceManager::GetNumOfLevelRace());
}

// One of the two labels is active at a time. The plain one also stands in for a golden name when
// there is no golden label.
void RaceObj::Initialize(const DataUserEventRace& racer, bool isPlayer) {
  const std::string shown = isPlayer ? "You" : racer.dataUser.name;
  const bool isGolden = racer.dataUser.game_info.has_golden_name;
  if (txtGoldenName) {
    txtGoldenName->Object().SetActive(isGolden);
    if (isGolden) txtGoldenName->Initialize(shown);
  }
  txtName->Object().SetActive(!isGolden || !txtGoldenName);
  txtName->text = isGolden ? racer.dataUser.name : shown;
}

void PopupJoinEventRace::OnCreate() {
  btnJoin->onClick.Connect(this, [this] {
    if (controller_) controller_->JoinEvent();
  });
  btnClose->onClick.Connect(this, [this] {
    Hide();
    // The callback is taken out of the member before it runs, so it is called at most once for
    // each Show, and a callback that shows the page again can store a new one.
    if (Action close = std::exchange(onClickClose_, nullptr)) close();
  });
}

void PopupJoinEventRace::Show(PopupEventRaceController& controller, Action onClickClose) {
  controller_ = controller;
  onClickClose_ = std::move(onClickClose);
  ShowRaceDescription(*decsText);
  Object().SetActive(true);
}

void PopupJoinEventRace::Hide() { Object().SetActive(false); }

void PopupEventRace::OnCreate() {
  raceManager_ = GameStatus::GetManagerComponent<EventRaceManager>();
  for (GameObject* lane : startPositionHolder->Children()) startPosition_.push_back(lane->AnchoredPosition());
  for (int i = 0; i < std::ssize(btnRankInfor); ++i) {
    btnRankInfor[i]->onClick.Connect(this, [this, i] { onClickRankInfor(i); });
  }
  btnClose->onClick.Connect(this, [this] {
    Hide();
    if (Action close = std::exchange(onClickClose_, nullptr)) close();
  });
  btnCloseNotiJoinTop->onClick.Connect(this, [this] {
    if (controller_) controller_->ShowPopupJoinEvent();
  });
}

// The search, the slide of the holder and the delayed calls are bound to `this`, so this stops a
// pending result from opening a page after the board has gone.
void PopupEventRace::OnDisable() { KillTweens(this); }

void PopupEventRace::Show(PopupEventRaceController& controller, Action onClickClose) {
  groupRes->Object().SetActive(false);
  notiFinishEvent->SetActive(false);
  notiJoinTop->SetActive(false);
  onClickClose_ = std::move(onClickClose);
  controller_ = controller;
  Object().SetActive(true);
  // Held back until the entry is over: the end of the search brings it back on the first showing,
  // CheckResult on later ones.
  btnClose->Object().SetActive(false);
  // The distance for one level: 610 units over 15 levels make about 40.7.
  raceSpace_ = raceLength / EventRaceManager::GetNumOfLevelRace();
  if (raceManager_) {
    DataEventRace& race = raceManager_->DataEvent();
    if (race.isVisualFindUser) {
      ShowUsers();
    } else {
      // The flag is part of the saved race, so reopening the board, even after a restart, does not
      // search for the same opponents again.
      race.isVisualFindUser = true;
      FindUsers();
      raceManager_->SaveData();
    }
  }
  ShowRaceDescription(*txtDescription);
}

void PopupEventRace::Hide() { Object().SetActive(false); }

Vec2 PopupEventRace::LaneStart(int index) const {
  return index < std::ssize(startPosition_) ? startPosition_[index] : Vec2{};
}

// One index ties a racer's record, picture and lane together. Each item is hidden first, so
// `setUp` has to place it and decide when it is shown.
void PopupEventRace::FillRacers(const std::function<void(RaceObj&, int)>& setUp) {
  const auto& racers = raceManager_->DataEvent().userEvents;
  MasterHelper::InitListObj(racers, raceObjPf, raceObjList_, *holderUser, [&](RaceObj& item, int i) {
    item.Object().SetActive(false);
    const bool isPlayer =
        racers[i].dataUser.player_uuid == DataManager::Require().DataUserManager().GetDataUser().player_uuid;
    item.Initialize(racers[i], isPlayer);
    if (item.avatar) item.avatar->sprite = Sprite(kRacerArt[i % kRacerArt.size()]);
    setUp(item, i);
  });
}

void PopupEventRace::FindUsers() {
  holderUser->SetAnchoredPosition({0, 0});
  const Sequence search = MakeSequence(this);
  float at = 0;
  const std::string& playerId = DataManager::Require().DataUserManager().GetDataUser().player_uuid;
  const auto& racers = raceManager_->DataEvent().userEvents;
  // The player stands in lane from the start and adds no pause. The opponents' pauses add up:
  // draws of 0.5 and 0.6 bring them in at 0.5 and 1.1 seconds.
  FillRacers([&](RaceObj& item, int i) {
    const Vec2 lane = LaneStart(i);
    item.Object().SetAnchoredPosition(lane);
    if (racers[i].dataUser.player_uuid == playerId) {
      item.Object().SetActive(true);
      return;
    }
    at += SharedRandom().Range(kSearchStepMin, kSearchStepMax);
    const Handle<RaceObj> shown = item;
    // The callback runs after this function has returned, so it captures copies, and a handle that
    // tells whether the racer still exists. With the axis {1, 0} a racer bound for x = -330 slides
    // in from -830.
    search.InsertCallback(at, [shown, lane, axis = raceAxis] {
      if (!shown) return;
      GameObject& object = shown->Object();
      object.SetAnchoredPosition(lane - axis * kSearchDrop);
      object.SetActive(true);
      TweenAnchoredMove(object, lane, kSlideSeconds).SetEase(Ease::OutQuad);
    });
  });
  search.OnComplete(this, [this] { btnClose->Object().SetActive(true); });
}

void PopupEventRace::ShowUsers() {
  // The whole field waits 1000 units below its place and rises as one, so the racers can be set
  // out at their final positions before they come into view.
  holderUser->SetAnchoredPosition({0, -kEntryDrop});
  DelayedCall(this, kEntryDelay, TimeMode::Unscaled, [this] {
    DataEventRace& race = raceManager_->DataEvent();
    FillRacers([&](RaceObj& item, int i) {
      DataUserEventRace& racer = race.userEvents[i];
      // Progress counts from the level at which the race began and stays on the track. From a
      // start at 20, level 27 gives 7 steps, about 285 units; level 40 gives 15, the full length;
      // a level below 20 gives 0.
      const int gained = std::clamp(racer.Level() - race.startLevel, 0, EventRaceManager::GetNumOfLevelRace());
      item.Object().SetActive(true);
      item.Object().SetAnchoredPosition(LaneStart(i) + raceAxis * (raceSpace_ * static_cast<float>(gained)));
      racer.lastViewLevel = racer.Level();
    });
    TweenAnchoredMove(*holderUser, {0, 0}, kSlideSeconds).SetEase(Ease::OutQuad).SetId(this).OnComplete(this, [this] {
      CheckResult();
    });
  });
}

void PopupEventRace::CheckResult() {
  DelayedCall(this, kCloseDelay, TimeMode::Unscaled, [this] { btnClose->Object().SetActive(true); });
  // The ranking counts from 0, and a value outside the rewarded places means no reward. It is
  // tested before the finish state, so a rewarded place opens the reward page and skips the
  // race-over notice.
  const int place = raceManager_->GetRanking();
  if (place >= 0 && place < EventRaceManager::kRewardedPlaces) {
    DelayedCall(this, kResultDelay, TimeMode::Unscaled, [this] {
      if (controller_) controller_->ShowPopupClaimGift();
    });
    return;
  }
  if (raceManager_->DataEvent().Finish() == ERaceFinish::Running) return;
  notiFinishEvent->SetActive(true);
  // With the default notice length this is 0.8 + 0.2 + 0.5 = 1.5 seconds.
  DelayedCall(this, notiFinishSeconds + kCloseDelay + kJoinAgainDelay, TimeMode::Unscaled,
              [this] { notiJoinTop->SetActive(true); });
}

void PopupEventRace::OnUpdate() {
  if (!raceManager_ || !txtTime) return;
  // The race's length is in seconds and is widened before the multiplication, because about 25
  // days in milliseconds no longer fit 32 bits.
  UIExtention::CountTime(*txtTime, raceManager_->RaceStartMs(),
                         static_cast<int64_t>(raceManager_->GetTimeRace()) * 1000,
                         [this] { txtTime->text = "FINISH"; });
}

void PopupEventRace::onClickRankInfor(int index) {
  if (!raceManager_ || index >= std::ssize(raceManager_->GetGiftRanking())) return;
  groupRes->SetAnchorPreview(btnRankInfor[index]->Object());
  groupRes->Initialized(raceManager_->GetGiftRanking()[index].data);
}

void PopupReceiveGiftEventRace::OnCreate() {
  raceManager_ = GameStatus::GetManagerComponent<EventRaceManager>();
  btnClaim->onClick.Connect(this, [this] {
    if (controller_) controller_->OnClaimGift(gifts_);
  });
}

void PopupReceiveGiftEventRace::Show(PopupEventRaceController& controller) {
  controller_ = controller;
  Object().SetLocalScale({0, 0});
  TweenScale(Object(), 1, kGiftPopSeconds).SetEase(Ease::OutBack).SetId(this);
  winFx->SetActive(false);
  DelayedCall(this, kWinFxDelay, TimeMode::Unscaled, [this] { winFx->SetActive(true); });
  Object().SetActive(true);
  const int place = raceManager_ ? raceManager_->GetRanking() : -1;
  // Emptied first, so that without a rewarded place the list shows nothing instead of the gifts of
  // an earlier showing. The claim button passes on this same list, so the player claims what was
  // shown.
  gifts_.clear();
  if (place >= 0 && place < std::ssize(raceManager_->GetGiftRanking())) {
    gifts_ = raceManager_->GetGiftRanking()[place].data;
    txtDes->text = Localised(Format("congra_event_{}", place + 1));
  }
  listResUI->Init(gifts_, false);
}

void PopupReceiveGiftEventRace::Hide() {
  KillTweens(this);
  Object().SetActive(false);
}

void PopupEventRaceController::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  raceManager_ = GameStatus::GetManagerComponent<EventRaceManager>();
}

void PopupEventRaceController::HideAllPages() {
  popupJoinEvent->Hide();
  popupEventRace->Hide();
  popupReceiveGift->Hide();
}

void PopupEventRaceController::Show(Action closeCallback) {
  PopupUI::Show(std::move(closeCallback));
  HideAllPages();
  const Action close = Guarded([this] { Hide(); });
  if (raceManager_ && raceManager_->IsJoinEvent()) {
    // Runs before the board opens, so that its changes to the race are there when the board reads
    // it.
    raceManager_->UpdateInforPlayer();
    popupEventRace->Show(*this, close);
  } else {
    popupJoinEvent->Show(*this, close);
  }
}

void PopupEventRaceController::ShowPopupJoinEvent() {
  if (raceManager_) raceManager_->ClearDataEvent();
  popupEventRace->Hide();
  popupJoinEvent->Show(*this, Guarded([this] { Hide(); }));
}

void PopupEventRaceController::JoinEvent() {
  if (!raceManager_) return;
  // Has to come before the board's Show, which reads the race data at once to choose between the
  // search and the standings.
  raceManager_->StartJoinEvent();
  popupJoinEvent->Hide();
  popupEventRace->Show(*this, Guarded([this] { Hide(); }));
}

void PopupEventRaceController::ShowPopupClaimGift() { popupReceiveGift->Show(*this); }

// `gifts` refers to the reward page's own list. Hiding the page leaves that list alone, but
// showing it again or clearing it before ClaimGift would empty the argument.
void PopupEventRaceController::OnClaimGift(const std::vector<DataResource>& gifts) {
  popupReceiveGift->Hide();
  popupEventRace->Hide();
  if (raceManager_) raceManager_->ClaimGift(gifts);
  popupJoinEvent->Show(*this, Guarded([this] { Hide(); }));
}

}  // namespace plumfall

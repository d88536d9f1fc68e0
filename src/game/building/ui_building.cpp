/*
 * Keeps the main menu's building widget in step with the saved chapter and times the steps around
 * a build. A tap opens the quest popup, or the new-chapter popup once the chapter is complete.
 * BuildObject hides the quest popup and offers listeners a continuation that animates the object;
 * FinishBuild then refreshes the button and reopens the popup. Initialize has to run before a
 * build or a celebration, since both use the scene it creates.
 */
#include "game/building/ui_building.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/building/building_manager.h"
#include "game/building/chapter_popups.h"
#include "game/building/ui_building_area.h"
#include "game/building/ui_building_quest_popup.h"
#include "game/data/wallet.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/ui_image.h"

namespace plumfall {
namespace {

constexpr float kPopupLingerSeconds = 0.4f;
constexpr float kPopupLeaveSeconds = 0.6f;
constexpr float kAdmireSeconds = 1;
constexpr float kCelebrationDelay = 1;

}  // namespace

void UIBuilding::OnStart() {
  btnBuilding->onClick.Connect(this, &UIBuilding::onClickArea);
  Wallet::OnAddHammer->Connect(this, [this](int, int, float) { UpdateBadge(); });
}

void UIBuilding::OnDisable() {
  KillTweens(this);
  // FinishBuild's delayed call, which would lift the blocker, has just been killed, so it is
  // lifted here.
  buildBlocker->SetActive(false);
}

void UIBuilding::Initialize() {
  if (buildingArea_) buildingArea_->Object().Destroy();
  buildingArea_ =
      Templates::Instantiate<UIBuildingArea>(BuildingManager::Require().CurrentChapter().path, holderArea.Get());
  buildingArea_->Initialize();
  SetupButton();
}

void UIBuilding::SetupButton() {
  const BuildingManager& manager = BuildingManager::Require();
  const bool isComplete = manager.GetDataBuilding().currentChapter.isComplete;
  progressHolder->SetActive(!isComplete);
  newChapterHolder->SetActive(isComplete && manager.GetNextChapter());
  comingSoonHolder->SetActive(isComplete && !manager.GetNextChapter());

  const ChapterProgress progress = manager.Progress();
  ShowChapterLabel(*txtChapter, manager.CurrentChapter());
  txtProgress->text = progress.Text();
  imgProgress->fillAmount = progress.Fraction();
  UpdateBadge();
}

void UIBuilding::UpdateBadge() {
  // Each quest is compared with the whole balance, not with what is left after the others: with 5
  // hammers, open quests for 3 and 4 give a badge of 2, though only one can be paid.
  const auto payable = std::ranges::count_if(BuildingManager::Require().Progress().openQuests, [](const auto& quest) {
    return quest.require <= Wallet::BuildingHammer();
  });
  noti->SetActive(payable > 0);
  txtNoti->text = std::to_string(payable);
}

void UIBuilding::onClickArea() {
  if (BuildingManager::Require().GetDataBuilding().currentChapter.isComplete) return ShowNewChapterPopup();
  ShowQuestPopup();
}

void UIBuilding::ShowQuestPopup() {
  buildingQuestPopup_ = ShowPopup<UIBuildingQuestPopup>();
  buildingQuestPopup_->SetUp(*this);
}

void UIBuilding::ShowNewChapterPopup() {
  ShowPopup<UIBuildingNewChapter>()->Setup(Guarded([this] { EnterNewChapter(); }));
}

void UIBuilding::EnterNewChapter() {
  // The scene is replaced first, so that the unlock effect plays on the new chapter's area.
  Initialize();
  buildingArea_->UnlockNewChapter();
  OnUnlockNewChapter.Emit(Guarded([this] { ShowQuestPopup(); }));
}

void UIBuilding::BuildObject(int questId) {
  buildBlocker->SetActive(true);
  const Action build =
      Guarded([this, questId] { buildingArea_->BuildObject(questId, Guarded([this] { FinishBuild(); })); });
  // The popup is told to hide at 0.4 s, and the build is offered to listeners at 1.0 s, when it
  // has had 0.6 s to leave.
  MakeSequence(this)
      .AppendInterval(kPopupLingerSeconds)
      .AppendCallback([this] {
        if (buildingQuestPopup_) buildingQuestPopup_->Hide();
      })
      .AppendInterval(kPopupLeaveSeconds)
      .AppendCallback([this, build] {
        PlaySound("Jingle_3");
        OnStartBuild.Emit(build);
      });
}

void UIBuilding::FinishBuild() {
  SetupButton();
  OnFinishBuild.Emit();
  DelayedCall(this, kAdmireSeconds, TimeMode::Unscaled, [this] {
    buildBlocker->SetActive(false);
    ShowQuestPopup();
  });
}

void UIBuilding::OnClaimGiftDone() {
  // Runs after the area's celebration, so the button changes only once the effect is over.
  const Action finish = Guarded([this] {
    SetupButton();
    OnCompleteChapterDone.Emit();
  });
  DelayedCall(this, kCelebrationDelay, TimeMode::Unscaled, [this, finish] {
    PlaySound("Complete");
    OnCompleteChapter.Emit(Guarded([this, finish] { buildingArea_->BuildComplete(finish); }));
  });
}

}  // namespace plumfall

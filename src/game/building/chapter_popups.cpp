/*
 * Runs two popups that share one exit: one sends a player back to play for more hammers, the other
 * offers the next chapter. The second decides in Show whether a chapter is left and keeps the
 * answer in isFullQuest_, which its button reads later. Progress changes only through
 * BuildingManager.
 */
#include "game/building/chapter_popups.h"

#include "core/audio/audio_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/building/area_template.h"
#include "game/building/building_manager.h"
#include "game/data/data_manager.h"
#include "game/flow/game_manager.h"
#include "game/ui/popups/ui_buy_more_heart.h"
#include "game/ui/tutorial/ui_tutorial.h"
#include "game/ui/ui_manager.h"
#include "kit/language/text_mutil.h"

namespace plumfall {
namespace {

constexpr float kExitScale = 0.5f;
constexpr float kExitSeconds = 0.3f;

}  // namespace

UIBuildingKeepPlaying::UIBuildingKeepPlaying() : BuildingPopup(kExitScale, kExitSeconds) {}

void UIBuildingKeepPlaying::Initialize(UIManager& manager) {
  BuildingPopup::Initialize(manager);
  btnPlay->onClick.Connect(this, &UIBuildingKeepPlaying::OnClickPlay);
  btnClose->onClick.Connect(this, &UIBuildingKeepPlaying::OnOnClickClose);
}

void UIBuildingKeepPlaying::Show(Action closeCallback) {
  BuildingPopup::Show(std::move(closeCallback));
  // Showing this popup right after the guided build is what ends the tutorial; at other steps
  // nothing changes.
  if (UITutorial::TutorialStep() == tutorial_step::kGuidedBuildDone)
    UITutorial::SetTutorialStep(tutorial_step::kFinished);
}

void UIBuildingKeepPlaying::OnClickPlay() {
  Hide();
  // Any mode but 0 starts the classic game; 0 goes on to the adventure or the offer of hearts.
  if (DataManager::CF_ModeNavigation() != 0) return GameManager::Require().PlayClassicMode(false);
  PlayAdventureOrOfferHearts();
}

UIBuildingNewChapter::UIBuildingNewChapter() : BuildingPopup(kExitScale, kExitSeconds) {}

void UIBuildingNewChapter::Initialize(UIManager& manager) {
  BuildingPopup::Initialize(manager);
  btnUnlock->onClick.Connect(this, &UIBuildingNewChapter::OnUnlockChapter);
  btnClose->onClick.Connect(this, &UIBuildingNewChapter::OnOnClickClose);
}

void UIBuildingNewChapter::Show(Action closeCallback) {
  BuildingPopup::Show(std::move(closeCallback));
  const DB_ChapterQuest* next = BuildingManager::Require().GetNextChapter();
  isFullQuest_ = !next;
  objNewChapter->SetActive(!isFullQuest_);
  objComingSoon->SetActive(isFullQuest_);
  btnUnlock->Object().GetInChildren<Text>()->text = Localised(isFullQuest_ ? "ok" : "chapter_unlock");
  if (!next) {
    Localise(*txtChapter, "coming_soon");
    return;
  }
  ShowChapterLabel(*txtChapter, *next);
  txtChapterName->text = Localised(next->title);
  imgChapter->sprite = next->bannerChapter;
  // Starts on the next area while the player is still reading, ahead of the unlock.
  PreloadBuildingArea(next->path);
}

void UIBuildingNewChapter::OnUnlockChapter() {
  // The popup stays up for 0.3 s after Hide, and a second call in that time would move on by
  // another chapter.
  if (IsHiding()) return;
  if (!isFullQuest_) {
    PlaySound("NewChapter");
    BuildingManager::Require().NextBuilding();
  }
  Hide();
}

void UIBuildingNewChapter::OnOnClickClose() {
  if (IsHiding()) return;
  // Closing is not unlocking, so the callback is dropped before the popup hides; OnUnlockChapter
  // leaves it set.
  OnUnlockNewChapter = nullptr;
  Hide();
}

}  // namespace plumfall

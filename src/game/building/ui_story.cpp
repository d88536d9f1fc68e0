/*
 * Shows a banner for each chapter and opens the scene of a finished one for viewing. Initialize
 * creates the banners that are missing and refreshes the others, so it can run again whenever
 * progress has changed. What a banner shows follows from the saved data: the current chapter and
 * those left behind. OnBannerClicked creates the viewed scene, and CancelBanner destroys it and
 * brings the task bar back.
 */
#include "game/building/ui_story.h"

#include <numeric>
#include <ranges>

#include "base/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/building/area_template.h"
#include "game/building/building_manager.h"
#include "game/building/ui_building_area.h"
#include "game/data/find_by.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

constexpr float kCancelButtonDelay = 2;

const DataBuilding& Saved() { return BuildingManager::Require().GetDataBuilding(); }
const DB_ChapterQuest* FindChapter(int id) { return FindBy(BuildingManager::Chapters(), &DB_ChapterQuest::id, id); }

}  // namespace

void UIStory::OnCreate() { uiCancelButton->onClick.Connect(this, &UIStory::CancelBanner); }

void UIStory::Initialize() {
  for (const DB_ChapterQuest& chapter : BuildingManager::Chapters() | std::views::reverse) {
    // A new id gets an empty handle here, which the next line fills, so a chapter keeps one banner
    // over repeated calls.
    Handle<ChapterBannerInfo>& banner = existingBanners_[chapter.id];
    if (!banner) banner = CreateBanner(chapter);
    UpdateBanner(*banner, chapter);
    // A finished chapter's banner opens its scene, whose pictures are prepared meanwhile.
    if (IsChapterFinished(chapter.id)) PreloadBuildingArea(chapter.path);
  }
  uiCancelButton->Object().SetActive(false);
}

bool UIStory::IsChapterUnlocked(int chapterId) {
  return chapterId == Saved().currentChapter.id || Saved().HasLeftBehind(chapterId);
}

bool UIStory::IsChapterFinished(int chapterId) {
  if (Saved().HasLeftBehind(chapterId)) return true;
  // The current chapter counts as finished as soon as its last object is built, even before the
  // player moves on.
  return chapterId == Saved().currentChapter.id && BuildingManager::Require().Progress().IsAllBuilt();
}

std::vector<int> UIStory::GetTotalObjectsInChapter(int chapterId) {
  const DB_ChapterQuest* chapter = FindChapter(chapterId);
  // Only the total is wanted, so an empty list of built objects will do. A total of 3 gives 0, 1,
  // 2.
  std::vector<int> objects(chapter ? ChapterProgress(*chapter, {}).total : 0);
  std::iota(objects.begin(), objects.end(), 0);
  return objects;
}

ChapterBannerInfo& UIStory::CreateBanner(const DB_ChapterQuest& chapter) {
  auto& banner = Instantiate<ChapterBannerInfo>(bannerPrefab, bannerParent.Get(), Format("banner{}", chapter.id));
  banner.bannerButton->onClick.Connect(this, [this, id = chapter.id] { OnBannerClicked(id); });
  return banner;
}

void UIStory::UpdateBanner(ChapterBannerInfo& banner, const DB_ChapterQuest& chapter) {
  const bool isUnlocked = IsChapterUnlocked(chapter.id);
  const bool isFinished = IsChapterFinished(chapter.id);
  // This is the current chapter's progress, whichever banner is being updated. It fits wherever
  // the bar is seen filled, because an unlocked chapter that isn't finished can only be the
  // current one.
  const ChapterProgress progress = BuildingManager::Require().Progress();
  banner.banner->sprite = chapter.bannerChapter;
  banner.title->text = Localised(chapter.title);
  ShowChapterLabel(*banner.chapter, chapter);
  banner.lockObject->SetActive(!isUnlocked);
  banner.unLockObject->SetActive(isFinished);
  banner.fillBar->Object().Parent()->SetActive(!isFinished);
  banner.fillBar->fillAmount = isUnlocked ? progress.Fraction() : 0;
  banner.progressText->text = isUnlocked ? progress.Text() : Localised("locked");
}

void UIStory::OnBannerClicked(int chapterId) {
  // Ids count from 0 and the log from 1, so id 0 is logged as chapter 1.
  if (!IsChapterFinished(chapterId)) return LogInfo("Chapter_{}_notcomplete", chapterId + 1);
  menuTaskBar->SetActive(false);
  buildingHolder->SetActive(true);
  // The lookup relies on the id being a listed chapter's, as those bound to the banners are.
  buildingArea_ = Templates::Instantiate<UIBuildingArea>(FindChapter(chapterId)->path, buildingHolder.Get());
  buildingArea_->ViewComplete();
  // The way out appears after two seconds, while the scene is already playing.
  DelayedCall(this, kCancelButtonDelay, TimeMode::Unscaled, [this] { uiCancelButton->Object().SetActive(true); });
}

void UIStory::CancelBanner() {
  uiCancelButton->Object().SetActive(false);
  buildingHolder->SetActive(false);
  menuTaskBar->SetActive(true);
  if (buildingArea_) buildingArea_->Object().Destroy();
}

}  // namespace plumfall

#pragma once
// The list of chapters, from which a finished one can be looked at again.

#include <map>
#include <vector>

#include "engine/scene/templates.h"

namespace plumfall {

class Button;
class Image;
class Text;
class UIBuildingArea;
struct DB_ChapterQuest;

class ChapterBannerInfo : public Component {
 public:
  Handle<Image> banner;
  Handle<Text> title;
  Handle<Text> chapter;
  Handle<Text> progressText;
  // Its parent is the bar's frame.
  Handle<Image> fillBar;
  Handle<GameObject> lockObject;
  // The mark of a finished chapter.
  Handle<GameObject> unLockObject;
  Handle<Button> bannerButton;
};

class UIStory : public Component {
 public:
  // Makes the banners, the first chapter's at the bottom, or brings them up to date.
  void Initialize();
  [[nodiscard]] static bool IsChapterUnlocked(int chapterId);
  [[nodiscard]] static bool IsChapterFinished(int chapterId);
  // 0, 1, 2... one for each object. None for an unknown chapter.
  [[nodiscard]] static std::vector<int> GetTotalObjectsInChapter(int chapterId);

  void OnBannerClicked(int chapterId);
  void CancelBanner();

  // A column that takes the height of its banners.
  Handle<GameObject> bannerParent;
  // The parent of a viewed scene. It is shown with one, and stops the pointer.
  Handle<GameObject> buildingHolder;
  // Builds a ChapterBannerInfo.
  Template bannerPrefab;
  Handle<Button> uiCancelButton;
  // Hidden while a scene is viewed.
  Handle<GameObject> menuTaskBar;

 private:
  void OnCreate() override;
  ChapterBannerInfo& CreateBanner(const DB_ChapterQuest& chapter);
  static void UpdateBanner(ChapterBannerInfo& banner, const DB_ChapterQuest& chapter);

  std::map<int, Handle<ChapterBannerInfo>> existingBanners_;
  Handle<UIBuildingArea> buildingArea_;
};

}  // namespace plumfall

#pragma once
// Where the player spends hammers. It opens twice around a build: to take the order, and to tick it off.

#include <vector>

#include "engine/scene/templates.h"
#include "game/building/building_data.h"
#include "game/building/building_popup.h"

namespace plumfall {

class BuildingQuestContainer;
class Button;
class GroupResUI;
class Image;
class UIImage;
class LinearLayout;
class Sequence;
class Text;
class UIBuilding;
class VisualClaimGiftChapter;
class VisualGiftChapter;

class UIBuildingQuestPopup : public BuildingPopup {
 public:
  UIBuildingQuestPopup();

  void Initialize(UIManager& manager) override;
  void Show(Action closeCallback) override;
  // Right after showing it.
  void SetUp(UIBuilding& widget);

  void OnClickGiftChapter();
  void OnClickClose();
  // Throws the quest's hammers at its cell.
  void VisualFly(BuildingQuestContainer& cell, Action onLanded);
  void VisualClaimGift();
  void OnClaimGift();

  Handle<Text> txtProgress;
  Handle<Text> txtTitle;
  // May be absent.
  Handle<Image> imgTitle;
  Handle<UIImage> imgProgress;
  Handle<LinearLayout> questHolder;
  // Builds a BuildingQuestContainer.
  Template questContainerPrefab;
  Handle<Button> btnClose;
  Handle<Button> btnViewGiftChapter;
  Handle<GroupResUI> groupResUI;
  // A hidden hammer, where the flying ones start.
  Handle<GameObject> objFly;
  Handle<GameObject> objBlock;
  Handle<VisualGiftChapter> visualGiftChapter;
  Handle<VisualClaimGiftChapter> giftShow;

 private:
  void ShowProgress(const ChapterProgress& progress);
  // Fits the popup to the cells at once, or over that many seconds.
  void LayOut(const std::vector<DB_BuildingQuest>& quests, float fitSeconds = 0);
  void FitToQuests(float seconds);
  void Build(BuildingQuestContainer& cell);
  void TickOff(const std::vector<DB_BuildingQuest>& pending, int builtId);
  void CountUp(bool isGroupFinished);
  void SettleBuiltChapter();
  void GuideFirstBuild();

  Handle<UIBuilding> uiBuilding_;
  std::vector<Handle<BuildingQuestContainer>> listQuest_;
};

}  // namespace plumfall

#pragma once
// The building game on the main menu: the current chapter's scene, its button, and the timing of a build.

#include "engine/scene/component.h"

namespace plumfall {

class Button;
class UIImage;
class Text;
class UIBuildingArea;
class UIBuildingQuestPopup;

class UIBuilding : public Component {
 public:
  // Loads the current chapter's scene in place of the one shown.
  void Initialize();
  void SetupButton();
  void onClickArea();
  void ShowNewChapterPopup();
  // Takes over from the quest popup: hides it, shows the object being built, and brings the popup back.
  void BuildObject(int questId);
  // Celebrates the chapter, once its gift has arrived.
  void OnClaimGiftDone();

  // The three with a continuation go on only when a listener calls it.
  Signal<const Action&> OnStartBuild;
  Signal<> OnFinishBuild;
  Signal<const Action&> OnUnlockNewChapter;
  Signal<const Action&> OnCompleteChapter;
  Signal<> OnCompleteChapterDone;
  Signal<> OnStartVisualClaimGiftChapter;

  Handle<Button> btnBuilding;
  Handle<UIImage> imgProgress;
  Handle<Text> txtChapter;
  Handle<Text> txtProgress;
  Handle<Text> txtNoti;
  // One of these three is shown.
  Handle<GameObject> progressHolder;
  Handle<GameObject> newChapterHolder;
  Handle<GameObject> comingSoonHolder;
  // The badge with the number of quests that the player can pay for.
  Handle<GameObject> noti;
  Handle<GameObject> holderArea;
  // Where a chapter's gifts fly to.
  Handle<GameObject> targetGift;
  // Stops the pointer between the two showings of the quest popup, where a tap would cut the build short.
  Handle<GameObject> buildBlocker;

 private:
  void OnStart() override;
  void OnDisable() override;
  void UpdateBadge();
  void ShowQuestPopup();
  void FinishBuild();
  void EnterNewChapter();

  Handle<UIBuildingArea> buildingArea_;
  Handle<UIBuildingQuestPopup> buildingQuestPopup_;
};

}  // namespace plumfall

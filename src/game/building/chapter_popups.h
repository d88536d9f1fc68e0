#pragma once
// The two small popups of the building game: out of hammers, and on to the next chapter.

#include "game/building/building_popup.h"

namespace plumfall {

class Button;
class Image;
class Text;

// Sends the player to earn hammers.
class UIBuildingKeepPlaying : public BuildingPopup {
 public:
  UIBuildingKeepPlaying();

  void Initialize(UIManager& manager) override;
  void Show(Action closeCallback) override;
  void OnClickPlay();
  void OnOnClickClose() { Hide(); }

  Handle<Button> btnPlay;
  Handle<Button> btnClose;
};

// Offers the next chapter or, after the last one, says that more are coming.
class UIBuildingNewChapter : public BuildingPopup {
 public:
  UIBuildingNewChapter();

  void Initialize(UIManager& manager) override;
  void Show(Action closeCallback) override;
  void Setup(Action onUnlock) { OnUnlockNewChapter = std::move(onUnlock); }
  void OnUnlockChapter();
  void OnOnClickClose();

  Handle<Button> btnUnlock;
  Handle<Button> btnClose;
  Handle<Text> txtChapter;
  Handle<Text> txtChapterName;
  Handle<GameObject> objNewChapter;
  Handle<GameObject> objComingSoon;
  Handle<Image> imgChapter;
  // Runs as the popup goes, if it goes by the unlock button.
  Action OnUnlockNewChapter;

 private:
  void OnShrunk() override { TakeAndCall(OnUnlockNewChapter); }

  bool isFullQuest_ = false;
};

}  // namespace plumfall

/*
 * Draws a chapter's scene by giving each piece of a built object its own track on one skeleton.
 * BuildCompleteObject lays out the saved progress and sets trackCount_, and BuildObject puts
 * further pieces on the tracks after that. The callbacks wait on delayed calls that OnDisable
 * kills, so they don't run if the area is disabled first.
 */
#include "game/building/ui_building_area.h"

#include "engine/animation/figure.h"
#include "engine/render/effects/particle_system.h"
#include "engine/tween/tweens.h"
#include "game/building/building_manager.h"

namespace plumfall {

void UIBuildingArea::BuildCompleteObject() {
  skeleton->ClearTracks();
  trackCount_ = 0;
  for (const int questId : BuildingManager::Require().GetDataBuilding().currentChapter.listObjectComplete) {
    for (const BuildingAnim& piece : PiecesOf(questId)) {
      const int track = trackCount_++;
      if (piece.animIdle.empty()) {
        skeleton->Play(piece.animApear, Repeat::Once, track);
        skeleton->SkipToEnd(track);
      } else {
        skeleton->Play(piece.animIdle, Repeat::Loop, track);
      }
    }
  }
  int track = 0;
  for (const std::string& clip : defaultAnimations) skeleton->Play(clip, Repeat::Loop, track++);
  // With two object tracks and three default clips the count becomes 3, so the next object built
  // starts on track 3 and replaces no default clip.
  trackCount_ = std::max(trackCount_, track);
}

void UIBuildingArea::BuildObject(int questId, Action onDone) {
  float seconds = 0;
  // An id without pieces leaves the time at 0, and onDone is still scheduled, so the caller's
  // chain goes on.
  for (const BuildingAnim& piece : PiecesOf(questId)) {
    const int track = trackCount_++;
    seconds += skeleton->Play(piece.animApear, Repeat::Once, track);
    if (piece.fx_apear) piece.fx_apear->Play();
    if (!piece.animIdle.empty()) skeleton->Queue(piece.animIdle, Repeat::Loop, track);
  }
  DelayedCall(this, seconds, TimeMode::Unscaled, std::move(onDone));
}

void UIBuildingArea::BuildComplete(Action onDone) {
  fx_CompleteChapter->Object().SetActive(true);
  fx_CompleteChapter->Play();
  DelayedCall(this, timeShowCompleteChapter, TimeMode::Unscaled, [this, onDone = std::move(onDone)] {
    fx_CompleteChapter->Object().SetActive(false);
    onDone();
  });
}

void UIBuildingArea::ViewComplete(Action onDone) {
  // The wait covers the preview and one round of the idle clip, which then keeps looping.
  const float seconds = skeleton->Play(preview) + skeleton->Duration(previewIdle);
  skeleton->Queue(previewIdle, Repeat::Loop);
  if (onDone) DelayedCall(this, seconds, TimeMode::Unscaled, std::move(onDone));
}

void UIBuildingArea::UnlockNewChapter() { fx_UnlockChapter->Play(); }

void UIBuildingArea::OnDisable() { KillTweens(this); }

std::vector<BuildingAnim> UIBuildingArea::PiecesOf(int questId) const {
  if (questId < 0 || questId >= std::ssize(groupAnim)) return {};
  return groupAnim[questId].anim;
}

}  // namespace plumfall

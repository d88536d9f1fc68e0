/*
 * Plays a popup's exit, a shrink with a fade, and lets the base class hide it only once that has
 * finished.
 */
#include "game/building/building_popup.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace plumfall {

void BuildingPopup::Show(Action closeCallback) {
  isHiding_ = false;
  // An exit leaves the group faded to 0.1 and deaf to taps, so both are reset.
  auto& group = Object().GetOrAdd<CanvasGroup>();
  group.interactable = true;
  group.alpha = 1;
  PopupUI::Show(std::move(closeCallback));
}

void BuildingPopup::Hide() {
  // The flag is set only for a popup that is showing.
  if (!isShowing() || std::exchange(isHiding_, true)) return;
  KillTweens(this);
  auto& group = Object().Require<CanvasGroup>();
  group.interactable = false;
  MakeSequence(this)
      .Append(TweenScale(*mainPopUp, exitScale_, exitSeconds_).SetEase(Ease::InBack))
      .Join(TweenFade(group, 0.1f, exitSeconds_).SetEase(Ease::InQuad))
      .SetUnscaled()
      .OnComplete(this, [this] {
        OnShrunk();
        PopupUI::Hide();
      });
}

void BuildingPopup::OnDisable() { KillTweens(this); }

}  // namespace plumfall

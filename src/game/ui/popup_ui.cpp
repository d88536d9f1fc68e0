/*
 * Runs a popup from its showing to its removal. Show stores the close callback, starts the
 * entrance and activates the object; Hide stops the tweens, deactivates it, runs the callbacks
 * and, unless the popup is cached, announces its destruction. ShrinkThen puts an exit animation in
 * front of such an ending. Entrance and exit share the popup as their tween id, so either one can
 * cancel the other.
 */
#include "game/ui/popup_ui.h"

#include "base/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "game/ui/ui_manager.h"

namespace plumfall {
namespace {

constexpr float kEntranceSeconds = 0.3f;
constexpr float kPunchScale = 1.1f;
constexpr float kPunchSettleSeconds = 0.1f;
constexpr float kBackSeconds = 0.5f;
constexpr float kOffScreenX = -2000;

}  // namespace

void PopupUI::Initialize(UIManager& manager) {
  uiManager = manager;
  Object().SetActive(false);
  isShowing_ = false;
}

void PopupUI::Show(Action closeCallback) {
  onClose = std::move(closeCallback);
  isShowing_ = true;
  // The flag outlives Hide, so a cached popup that shrank away still has a CanvasGroup that
  // ignores input. Require suffices because ShrinkThen has added the group.
  if (std::exchange(isShrinking_, false)) {
    KillTweens(this);
    Object().Require<CanvasGroup>().interactable = true;
  }
  AnimateIn();
  Object().SetActive(true);
  OnShow->Emit(*this);
}

void PopupUI::AnimateIn() {
  if (veil) TweenFade(*veil, 1, kEntranceSeconds).From(0).SetUnscaled().SetId(this);
  if (!mainPopUp) return;
  GameObject& panel = *mainPopUp;
  switch (animType) {
    case AnimShowPopUp::Movement:
      panel.SetAnchoredPosition({kOffScreenX, panel.AnchoredPosition().y});
      TweenMoveX(panel, 0, kEntranceSeconds, MoveSpace::Anchored).SetEase(Ease::OutQuart).SetUnscaled().SetId(this);
      break;
    case AnimShowPopUp::ScalePunch:
      panel.SetLocalScale(0);
      MakeSequence(this)
          .Append(TweenScale(panel, kPunchScale, kEntranceSeconds))
          .Append(TweenScale(panel, 1, kPunchSettleSeconds))
          .SetUnscaled();
      break;
    case AnimShowPopUp::ScaleBack:
      TweenScale(panel, 1, kBackSeconds).From(0).SetEase(Ease::OutBack).SetUnscaled().SetId(this);
      break;
    case AnimShowPopUp::None:
      break;
  }
}

void PopupUI::Hide() {
  KillTweens(this);
  if (Object().IsBeingDestroyed()) return;
  // Cleared before the callbacks run, so that a Show made inside one of them can be recognised
  // below.
  isShowing_ = false;
  Object().SetActive(false);
  RunIsolated([this] { TakeAndCall(onClose); });
  TakeAndCall(*OnHide, *this);
  // The callback may have shown this popup again, or hidden it for good.
  if (isShowing_ || Object().IsBeingDestroyed()) return;

  if (uiManager) uiManager->RemovePopupActive(*this);
  if (isCache) return;
  OnDestroyPopup->Emit(*this);
  OnPopupDestroyed();
}

void PopupUI::OnDestroy() {
  if (uiManager) uiManager->OnPopupDestroyed(*this);
}

void PopupUI::ShrinkThen(Action afterwards) {
  // The order of the tests matters: a hidden popup returns before its flag is set.
  if (!isShowing_ || std::exchange(isShrinking_, true)) return;
  KillTweens(this);
  Object().GetOrAdd<CanvasGroup>().interactable = false;
  const Sequence exit = MakeSequence(this);
  if (mainPopUp) exit.Append(TweenScale(*mainPopUp, 0, kBackSeconds).SetEase(Ease::InBack));
  if (veil) exit.Join(TweenFade(*veil, 0, kBackSeconds).SetEase(Ease::InQuart));
  exit.SetUnscaled().OnComplete(this, std::move(afterwards));
}

void PopupUI::ShrinkAndHide() {
  // The qualified call skips virtual dispatch. An override of Hide built on ShrinkAndHide would
  // otherwise land in ShrinkThen again, be turned away by isShrinking_, and never close.
  ShrinkThen([this] { PopupUI::Hide(); });
}

}  // namespace plumfall

/*
 * Steps a gift box from START to IDLE to OPEN as the clips on its main track end. A request to
 * open is taken in IDLE alone, and the box stays in OPEN until it is enabled anew. Events named in
 * the clips play the effects, independently of the state.
 */
#include "game/ui/effects/gift_box.h"

#include "engine/animation/figure.h"
#include "engine/render/effects/particle_system.h"

namespace plumfall {
namespace {

constexpr int kBoxTrack = 0;
constexpr int kSkinTrack = 1;

}  // namespace

void GiftBox::OnCreate() { giftBoxSkeleton->OnEvent.Connect(this, &GiftBox::HandleEvent); }

void GiftBox::OnEnable() {
  state_ = GiftBoxState::START;
  giftBoxSkeleton->Object().SetActive(true);
  // Paired with the disconnection in OnDisable, so that enabling again does not add a second
  // listener. OnEvent is connected once, at creation.
  giftBoxSkeleton->OnComplete.Connect(this, &GiftBox::OnClipComplete);
  giftBoxSkeleton->Play(showIn, Repeat::Once, kBoxTrack);
  if (!boxSkin.empty()) giftBoxSkeleton->Play(boxSkin, Repeat::Once, kSkinTrack);
}

void GiftBox::OnDisable() {
  if (giftBoxSkeleton) giftBoxSkeleton->OnComplete.Disconnect(this);
}

void GiftBox::OnStartOpening() {
  if (state_ != GiftBoxState::IDLE) return;
  state_ = GiftBoxState::OPEN;
  giftBoxSkeleton->Play(open, Repeat::Once, kBoxTrack);
}

void GiftBox::OnClipComplete(const FigureEvent& event) {
  // The skin ends on its own track; if it counted, a short skin clip would end the entrance early.
  if (event.track != kBoxTrack) return;
  if (state_ == GiftBoxState::OPEN) {
    giftBoxSkeleton->Object().SetActive(false);
    OnEndOpening.Emit();
  } else if (state_ == GiftBoxState::START) {
    // The state and the idle clip are set before the signal, so a listener may call OnStartOpening
    // at once without idle replacing the opening clip.
    state_ = GiftBoxState::IDLE;
    giftBoxSkeleton->Play(idle, Repeat::Loop, kBoxTrack);
    OnEndStart.Emit();
  }
}

void GiftBox::HandleEvent(const FigureEvent& event) {
  if (event.name == playfx && openFx) openFx->Play();
  if (event.name == boxJump && smokeFx) smokeFx->Play();
}

}  // namespace plumfall

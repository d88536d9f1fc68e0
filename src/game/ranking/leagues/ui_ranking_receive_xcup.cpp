/*
 * Plays a chest's clips, "Idle" looped, "Open" once and "Idle_open" looped, and reports the start
 * and end of the opening to two callbacks. The popup hands over the callbacks first, then shows
 * the chest and opens it after a delay; the first callback turns on the badge and the effect.
 */
#include "game/ranking/leagues/ui_ranking_receive_xcup.h"

#include "engine/animation/figure.h"
#include "engine/tween/tweens.h"

namespace plumfall {

void VisualChest::Initialized(Action startOpen, Action endOpen) {
  onStartOpen = std::move(startOpen);
  onEndOpen = std::move(endOpen);
}

void VisualChest::Show() {
  Object().SetActive(true);
  figure->Play("Idle", Repeat::Loop, 0, kMixSeconds);
}

void VisualChest::Open() {
  const float seconds = figure->Play("Open", Repeat::Once, 0, kMixSeconds);
  if (onStartOpen) onStartOpen();
  // Waits out the length that Play returned; a shorter wait would cut "Open" off.
  DelayedCall(this, seconds, TimeMode::Unscaled, [this] {
    figure->Play("Idle_open", Repeat::Loop, 0, kMixSeconds);
    if (onEndOpen) onEndOpen();
  });
}

void VisualChest::OnDisable() { KillTweens(this); }

void UIRankingReceiveXCup::Show(Action closeCallback) {
  PopupUI::Show(std::move(closeCallback));
  objX2Leagues->SetActive(false);
  fxOpenchest->SetActive(false);
  visualChest->Initialized(Guarded([this] { OnEndOpenStartGift(); }), Guarded([this] { OnEndOpeningGift(); }));
  visualChest->Show();
  DelayedCall(this, kOpenDelay, TimeMode::Unscaled, [this] { visualChest->Open(); });
}

void UIRankingReceiveXCup::OnEndOpenStartGift() const {
  objX2Leagues->SetActive(true);
  fxOpenchest->SetActive(true);
}

}  // namespace plumfall

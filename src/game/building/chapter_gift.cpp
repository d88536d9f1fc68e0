/*
 * Runs the show in which a chapter's gift box opens. Present makes a box over the small one it is
 * given and one hidden icon for each gift, and the box then jumps to its landing place. Landing
 * leads to OpenBox, and the event inside the open clip leads to FanOut, which spreads the icons
 * and brings up the claim button. FlyTo ends the show and needs the box and icons that Present
 * made.
 */
#include "game/building/chapter_gift.h"

#include "core/audio/audio_manager.h"
#include "engine/animation/figure.h"
#include "engine/render/effects/particle_presets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"

namespace plumfall {
namespace {

constexpr float kJumpHeight = 200;
constexpr float kJumpSeconds = 0.8f;
constexpr int kWidestFanDegrees = 150;
constexpr float kGiftStagger = 0.15f;
constexpr float kFanSeconds = 0.5f;
constexpr float kClaimButtonDelay = 1;
constexpr float kFlightSeconds = 0.7f;

void Punch(GameObject& target) {
  // Gifts arrive faster than a punch dies down, so the old one is stopped and the scale reset.
  // Otherwise each punch would start from a swollen size and the target would not return to 1.
  KillTweens(target);
  target.SetLocalScale(1);
  TweenPunchScale(target, 0.5f, 0.2f, 5);
}

}  // namespace

void VisualGiftChapter::OnEnable() {
  skeleton->OnEvent.Connect(this, [this](const FigureEvent& event) {
    // Reacts only to the effect event of the open clip; events of other clips are ignored.
    if (event.name != eventPlayFx || event.clip != open) return;
    TakeAndCall(onPlayFx_);
    fxOpenGift->Play();
  });
}

void VisualGiftChapter::OnDisable() {
  skeleton->OnEvent.Disconnect(this);
  KillTweens(this);
}

void VisualGiftChapter::Idle() { skeleton->Play(idle, Repeat::Loop); }
void VisualGiftChapter::IdleActive() { skeleton->Play(idleActive, Repeat::Loop); }
void VisualGiftChapter::IdleOpen() { skeleton->Play(idleOpen, Repeat::Loop); }

void VisualGiftChapter::JumToOpen(Vec2 target, Action onLanded) {
  MakeSequence(this)
      .Append(TweenJump(Object(), target, kJumpHeight, 1, kJumpSeconds, MoveSpace::Anchored).SetEase(Ease::OutCubic))
      .Join(TweenScale(skeleton->Object(), 1, kJumpSeconds).SetEase(Ease::OutCubic))
      .OnComplete(this, std::move(onLanded));
}

void VisualGiftChapter::Open(Action onPlayFx, Action onDone) {
  onPlayFx_ = std::move(onPlayFx);
  // Play gives the clip's length, so onDone follows when the clip ends, after onPlayFx, which the
  // clip's event triggers part-way.
  DelayedCall(this, skeleton->Play(open), TimeMode::Scaled, std::move(onDone));
}

void ResVisualFxUI::Arrive() {
  visualHolder->Object().SetActive(false);
  PlayBurst(*Object().Parent(), Object().Position(), particles::Sparkles());
  PlaySound("Coin");
}

// Centres the fan on 90 degrees, straight up. Three gifts at 44 give 134, 90 and 46. Five would
// spread 176, so the spread is cut to 150 and the step to 150 / 4 = 37 in whole degrees, giving
// 165, 128, 91, 54 and 17. One gift stands at 90, and none gives an empty list.
std::vector<float> VisualClaimGiftChapter::FanAngles(int count, float angle) {
  float step = angle;
  float spread = angle * static_cast<float>(count - 1);
  if (spread >= kWidestFanDegrees) {
    const int wholeDegrees = kWidestFanDegrees / (count - 1);
    spread = kWidestFanDegrees;
    step = static_cast<float>(wholeDegrees);
  }
  std::vector<float> angles;
  for (int i = 0; i < count; ++i) angles.push_back(90 + spread / 2 - step * static_cast<float>(i));
  return angles;
}

void VisualClaimGiftChapter::OnDisable() { KillTweens(this); }

void VisualClaimGiftChapter::Present(const VisualGiftChapter& origin, const std::vector<DataResource>& gifts) {
  visualGift_ = Instantiate<VisualGiftChapter>(giftPrefab, &Object(), "visualGift");
  visualGift_->Object().SetPosition(origin.Object().Position());
  visualGift_->skeleton->Object().SetLocalScale(origin.skeleton->Object().LocalScale());
  visualGift_->JumToOpen(targetJum->AnchoredPosition(), Guarded([this] { OpenBox(); }));

  // The icons are made while the box is still in the air, so the list is complete before FanOut
  // reads it.
  listResVisual_.clear();
  for (const DataResource& gift : gifts) {
    auto& icon = Instantiate<ResVisualFxUI>(resPrefab, &Object(), "gift");
    icon.visualHolder->Init(gift);
    icon.Object().SetAnchoredPosition(posSpawnRes->AnchoredPosition());
    icon.Object().SetActive(false);
    listResVisual_.emplace_back(icon);
  }
}

void VisualClaimGiftChapter::OpenBox() {
  PlaySound("OpenGift");
  visualGift_->Open(Guarded([this] { FanOut(); }), Guarded([this] {
                      PlaySound("Open");
                      visualGift_->IdleOpen();
                    }));
}

void VisualClaimGiftChapter::FanOut() {
  panel->SetActive(true);
  btnClaim->Object().SetActive(true);
  const Sequence fan = MakeSequence(this);
  fan.Insert(0, TweenScale(*panel, 1, kFanSeconds).From(0).SetEase(Ease::OutBack));
  fan.Insert(kClaimButtonDelay, TweenScale(btnClaim->Object(), 1, kFanSeconds).From(0));

  const std::vector<float> angles = FanAngles(static_cast<int>(listResVisual_.size()), angle);
  for (size_t i = 0; i < angles.size(); ++i) {
    const Handle<GameObject> icon = listResVisual_[i]->Object();
    const float start = kGiftStagger * static_cast<float>(i);
    // Each icon appears only as its own move begins; until then it would show on top of the box.
    fan.InsertCallback(start, [icon] { icon->SetActive(true); });
    fan.Insert(start, TweenAnchoredMove(*icon, DirectionOf(angles[i]) * radius, kFanSeconds).SetEase(Ease::OutBack));
  }
}

void VisualClaimGiftChapter::FlyTo(GameObject& target, Action onArrived) {
  btnClaim->Object().SetActive(false);
  panel->SetActive(false);
  const Sequence flight = MakeSequence(this);
  flight.Insert(0, TweenScale(visualGift_->Object(), 0, 0.3f).SetEase(Ease::InBack));
  float start = 0;
  for (const Handle<ResVisualFxUI>& icon : listResVisual_) {
    // Moves by world position, unlike the fan, because the target need not share the icons'
    // parent.
    flight.Insert(start, TweenMove(icon->Object(), target.Position(), kFlightSeconds).SetEase(Ease::InBack));
    flight.Insert(start, TweenScale(icon->Object(), 0.6f, 0.6f).SetEase(Ease::InQuint));
    // The target is held by a handle and checked on arrival, since it may be gone by then. Three
    // gifts arrive at 0.7, 0.85 and 1 s.
    flight.InsertCallback(start + kFlightSeconds, [icon, counter = Handle(target)] {
      if (counter) Punch(*counter);
      icon->Arrive();
    });
    start += kGiftStagger;
  }
  flight.OnComplete(this, std::move(onArrived));
}

}  // namespace plumfall

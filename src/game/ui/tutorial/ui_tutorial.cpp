/*
 * Stores the tutorial's progress in the preferences and runs two kinds of guide that share one
 * hand. A button guide dims the screen, waits, then swaps the real button for a copy under the
 * spotlight; pressing the copy ends the guide and passes the click on. A booster guide continues
 * from that click to a fruit, or to a pair to drag together, until a notice reports the booster
 * finished or cancelled. OnLateUpdate keeps the hand on its target and ends a guide whose target
 * has gone. Starting a button guide first ends whichever guide is running.
 */
#include "game/ui/tutorial/ui_tutorial.h"

#include <algorithm>

#include "core/events/observer.h"
#include "engine/animation/figure.h"
#include "engine/render/screen.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/ui/tutorial/spotlight.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr char kStepKey[] = "tut_step";
constexpr float kDimSeconds = 0.3f;
constexpr float kOpeningSeconds = 0.5f;
// The spotlight's size over the button's.
constexpr float kHoleRatio = 1.05f;
// Where on the button the finger rests, so that it leaves the label readable.
constexpr Vec2 kFingerSpot{0.72f, 0.36f};
constexpr float kDragStepSeconds = 1;

std::string CompletedKey(std::string_view id) { return "completed_tutorial_" + std::string(id); }

Vec2 CanvasPointOf(const GameObject& fruit) { return UITutorial::WorldToScreenPoint(fruit.Position()); }

}  // namespace

int UITutorial::TutorialStep() { return Prefs().GetInt(kStepKey); }

void UITutorial::SetTutorialStep(int step) { Prefs().SetInt(kStepKey, step); }

bool UITutorial::IsCompletedTutorial(std::string_view id) { return Prefs().GetInt(CompletedKey(id)) != 0; }

void UITutorial::CompleteTutorial(std::string_view id) { Prefs().SetInt(CompletedKey(id), 1); }

Vec2 UITutorial::WorldToScreenPoint(Vec2 worldPosition) { return WorldToInterface(worldPosition); }

Vec2 UITutorial::WorldToScreenPoint(const GameObject& element) const {
  return handRectTransform->Parent()->InverseTransformPoint(element.WorldRect().Center());
}

Handle<Button> UITutorial::GuideButtonClick(Button& buttonToClick, float delay, Color dim) {
  // Checked before anything is ended, so a refused button leaves a running guide as it was.
  if (!buttonToClick.IsActiveAndEnabled() || !buttonToClick.IsInteractable()) return nullptr;
  EndGuide();
  ClearFruitGuide();
  fillImage->Object().SetActive(true);
  fillImage->opening = 0;
  fillImage->color = dim.WithAlpha(0);
  TweenFade(*fillImage, dim.a, kDimSeconds).SetUnscaled();

  guide_.button = buttonToClick;
  // The copy's parent is still inactive here, so the copy stays out of sight until RevealGuide
  // turns the parent on.
  guide_.copy = Clone(buttonToClick.Object(), guideButtonClick.Get()).Require<Button>();
  guide_.copy->onClick.Connect(this, [this] {
    // Taken out first, since EndGuide empties guide_. The guide ends before the click is passed
    // on, so that a listener of the real button can start a new guide without having it ended
    // here.
    const Handle<Button> button = guide_.button;
    EndGuide();
    if (button) button->onClick.Emit();
  });
  // Kept so that EndGuide can stop the wait; otherwise a guide ended early would still reveal
  // itself.
  guide_.wait = StartRoutine(RevealGuide(delay));
  return guide_.copy;
}

Routine UITutorial::RevealGuide(float delay) {
  co_await WaitSeconds(delay);
  // The button may have been destroyed during the wait. OnLateUpdate then ends the guide.
  if (!guide_.button) co_return;

  GameObject& real = guide_.button->Object();
  // Has to be asked before GetOrAdd, which would make the answer the same for every button.
  // EndGuide removes only a group that was added here.
  guide_.addedGroup = !real.Get<CanvasGroup>();
  guide_.group = real.GetOrAdd<CanvasGroup>();
  // The real button is hidden by its alpha and stays active, because OnLateUpdate would end the
  // guide of an inactive one.
  guide_.alphaBefore = std::exchange(guide_.group->alpha, 0.0f);
  // A group cloned with the button brings along the alpha it had at that moment, perhaps partway
  // through a fade.
  if (auto* copied = guide_.copy->Object().Get<CanvasGroup>()) copied->alpha = 1;

  guideButtonClick->SetActive(true);
  ShowHand({}, "Click2", true);
  FollowButton();
  TweenField(fillImage.Get(), fillImage->opening, 1, kOpeningSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

void UITutorial::OnLateUpdate() {
  // The fruit has merged, or the level has been left.
  if (guidesToFruit_ && !guidedFruit_) ClearFruitGuide();
  // Comes after the check above, which resets this flag once the fruit is gone; the other way
  // round, a dead handle would be dereferenced.
  if (handStaysOnFruit_) PlaceHand(CanvasPointOf(*guidedFruit_));
  if (!guide_.copy) return;
  // With its button gone, a guide would cover the screen with nothing to press.
  if (!guide_.button || !guide_.button->IsActiveAndEnabled()) return EndGuide();
  // During the delay the hand and the copy are not shown yet, so there is nothing to place.
  if (guideButtonClick->ActiveSelf()) FollowButton();
}

// Every frame, since the button may still be sliding in, and the window may be resized.
void UITutorial::FollowButton() const {
  const GameObject& real = guide_.button->Object();
  GameObject& copy = guide_.copy->Object();
  copy.SetAnchor(kCenter);
  copy.SetSize(real.Size());
  copy.SetLocalScale(real.WorldScale());
  copy.SetPosition(real.Position());

  const Rect bounds = real.WorldRect();
  fillImage->Object().SetPosition(bounds.Center());
  fillImage->Object().SetSize(bounds.Size() * kHoleRatio);
  PlaceHand(bounds.At(kFingerSpot));
}

void UITutorial::EndGuide() {
  // Emptied before the clean-up, so that a call made in the course of it finds no guide and
  // returns. A copy is the mark of a running guide.
  const Guide ended = std::exchange(guide_, {});
  if (!ended.copy) return;
  ended.wait.Stop();
  KillTweens(fillImage);
  for (GameObject* part : {&fillImage->Object(), &*guideButtonClick, &*handRectTransform, &ended.copy->Object()}) {
    part->SetActive(false);
  }
  ended.copy->Object().Destroy();
  // There is no group when the guide ended before it was revealed, or when the button was
  // destroyed with it.
  if (!ended.group) return;
  ended.group->alpha = ended.alphaBefore;
  if (ended.addedGroup) ended.group->DestroyComponent();
}

void UITutorial::TutorialBooster(EBoosterType boosterType) {
  Button* button = hooks->findButton ? hooks->findButton(boosterType) : nullptr;
  const Handle<Button> copy = button ? GuideButtonClick(*button, 0) : nullptr;
  // Runs after the listener that GuideButtonClick connected, so the real button has had its click
  // before the hand moves on to a fruit.
  if (copy) copy->onClick.Connect(this, [this, boosterType] { GuideToFruit(boosterType); });
}

// Without suitable fruits on the board there is nothing to point at, and no hand.
void UITutorial::GuideToFruit(EBoosterType boosterType) {
  const std::vector<GuideFruit> fruits = hooks->listFruits ? hooks->listFruits() : std::vector<GuideFruit>{};
  if (fruits.empty()) return;

  if (boosterType == EBoosterType::DRAG) {
    // Takes the first fruit that has a later twin: for types 2, 5, 3, 5 that is the first 5,
    // dragged to the last one. ShowDrag sets guidedFruit_, which stops the loop.
    for (auto first = fruits.begin(); first != fruits.end() && !guidedFruit_; ++first) {
      const auto twin = std::ranges::find(first + 1, fruits.end(), first->type, &GuideFruit::type);
      if (twin != fruits.end()) ShowDrag(first->object, twin->object);
    }
  } else if (boosterType == EBoosterType::BOMB || boosterType == EBoosterType::EVOLUTION) {
    // The bomb is shown on the lowest type and evolution on the highest; among equals, the first
    // in the list is taken.
    const GuideFruit& chosen = boosterType == EBoosterType::BOMB
                                   ? *std::ranges::min_element(fruits, {}, &GuideFruit::type)
                                   : *std::ranges::max_element(fruits, {}, &GuideFruit::type);
    guidedFruit_ = chosen.object;
    handStaysOnFruit_ = true;
    ShowHand(CanvasPointOf(*chosen.object), "Click2", true);
  }
  // Other boosters, and a board without a pair to drag, have set no fruit and end here.
  if (!guidedFruit_) return;
  guidesToFruit_ = true;
  for (const std::string_view end : {notice::kFinishBooster, notice::kCancelBooster}) {
    Observer::AddObserver(end, this, &UITutorial::ClearFruitGuide);
  }
}

void UITutorial::ShowDrag(Handle<GameObject> from, Handle<GameObject> to) {
  // Checked again on each round, since either fruit may have merged in the meantime.
  if (!from || !to) return ClearFruitGuide();
  guidedFruit_ = from;
  GameObject& hand = *handRectTransform;
  ShowHand(CanvasPointOf(*from), "Click", false);
  // The delay leaves time for Click, which lasts 0.8 s, to press the finger down before it slides.
  // Then come a second of sliding and a second from Release to the next round.
  TweenMove(hand, CanvasPointOf(*to), kDragStepSeconds)
      .SetDelay(kDragStepSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(this, [=, this, &hand] {
        skeletonGraphic->Play("Release");
        DelayedCall(&hand, kDragStepSeconds, TimeMode::Unscaled, [=, this] { ShowDrag(from, to); });
      });
}

void UITutorial::ClearFruitGuide(NoticeValue) {
  // Makes repeated calls harmless: only the first after a guide began hides the hand and removes
  // the observers, so a button guide's hand is left alone.
  if (!std::exchange(guidesToFruit_, false)) return;
  guidedFruit_ = nullptr;
  handStaysOnFruit_ = false;
  KillTweens(handRectTransform);
  handRectTransform->SetActive(false);
  for (const std::string_view end : {notice::kFinishBooster, notice::kCancelBooster}) {
    Observer::RemoveObserver(end, this, &UITutorial::ClearFruitGuide);
  }
}

void UITutorial::ShowHand(Vec2 point, std::string_view clip, bool loop) const {
  handRectTransform->SetActive(true);
  PlaceHand(point);
  skeletonGraphic->Play(clip, loop ? Repeat::Loop : Repeat::Once);
}

// The hand reaches in from the lower right, and is mirrored where that would take it off the screen.
void UITutorial::PlaceHand(Vec2 point) const {
  // The furthest point from the middle at which the hand still fits. On a canvas of 1080 by 1920,
  // the 192 by 240 hand gives 405.6 and 792, so a target at x 450 flips it sideways and one at y
  // -800 upside down.
  const Vec2 room = Screen::CanvasSize() / 2 - handRectTransform->Size() * 0.7f;
  handRectTransform->SetLocalScale({point.x > room.x ? -1.0f : 1.0f, point.y < -room.y ? -1.0f : 1.0f});
  handRectTransform->SetPosition(point);
}

}  // namespace plumfall

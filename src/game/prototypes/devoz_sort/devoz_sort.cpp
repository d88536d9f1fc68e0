/*
 * Dresses a fruit in its colour and moves it with tweens. The three moves share one sequence: each
 * kills the one before and stores its own, so the latest call wins from wherever the fruit is at
 * that moment.
 */
#include "game/prototypes/devoz_sort/devoz_sort.h"

#include "engine/animation/figure.h"
#include "engine/tween/tweens.h"

namespace plumfall::devoz_sort {

void DevozSort::SetUp(int colour, bool /*standing*/) {
  id = colour;
  // The lookup throws for a colour outside 0 to 9, and the figure has to be set before this call.
  _animation->SetSkin(skinList.at(static_cast<size_t>(colour)));
}

void DevozSort::PlayOnce(std::string_view clip) const {
  if (_animation) _animation->Play(clip, Repeat::Once, 0);
}

void DevozSort::MoveToTop(float /*startTime*/, float moveTime) {
  _sequence.Kill();
  _sequence = MakeSequence(this).Append(TweenMove(Object(), toptarget, moveTime));
}

void DevozSort::BackIntoPosition(float /*startTime*/, float moveTime) {
  const GameObject* slot = Object().Parent();
  // A fruit without a parent has no slot to return to, so it stays where it is and still plays the
  // clip.
  const Vec2 home = slot ? slot->Position() : Object().Position();
  _sequence.Kill();
  _sequence =
      MakeSequence(this).Append(TweenMove(Object(), home, moveTime)).AppendCallback([this] { PlayOnce("Fall"); });
}

void DevozSort::MoveToTarget(float startTime, Vec2 firstTarget, Vec2 secondTarget, float moveTime) {
  _sequence.Kill();
  _sequence = MakeSequence(this)
                  .Append(TweenMove(Object(), toptarget, startTime))
                  .AppendCallback([this, firstTarget] {
                    // The target is captured by value, because this runs after MoveToTarget has
                    // returned.
                    Object().SetPosition(firstTarget);
                    PlayOnce("Fall");
                  })
                  .Append(TweenMove(Object(), secondTarget, moveTime))
                  .AppendCallback([this] { PlayOnce("Idle"); });
}

}  // namespace plumfall::devoz_sort

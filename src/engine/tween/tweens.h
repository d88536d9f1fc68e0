#pragma once
// The kinds of tween. The first argument is the target: the tween ends with it, and KillTweens finds the tween by it.
//
//   TweenScale(panel, 1, 0.3f).From(0).SetEase(Ease::OutBack).OnComplete(this, [this] { Unlock(); });

#include <functional>
#include <vector>

#include "engine/tween/tween.h"

namespace plumfall {

class GameObject;

// Which position of an object moves.
enum class MoveSpace { World, Local, Anchored };

Tween TweenMove(GameObject& object, Vec2 to, float seconds, MoveSpace space = MoveSpace::World);
Tween TweenMoveX(GameObject& object, float to, float seconds, MoveSpace space = MoveSpace::World);
Tween TweenMoveY(GameObject& object, float to, float seconds, MoveSpace space = MoveSpace::World);
inline Tween TweenLocalMove(GameObject& object, Vec2 to, float seconds) {
  return TweenMove(object, to, seconds, MoveSpace::Local);
}
inline Tween TweenAnchoredMove(GameObject& object, Vec2 to, float seconds) {
  return TweenMove(object, to, seconds, MoveSpace::Anchored);
}

// Hops that rise `height` above the straight line. Linear unless an ease is set.
Tween TweenJump(GameObject& object, Vec2 to, float height, int jumps, float seconds,
                MoveSpace space = MoveSpace::World);

enum class PathType { Linear, CatmullRom };
// From where the object stands through the points, at an even pace but for the ease.
Tween TweenPath(GameObject& object, std::vector<Vec2> points, float seconds, PathType type = PathType::CatmullRom,
                MoveSpace space = MoveSpace::World);

Tween TweenScale(GameObject& object, Vec2 to, float seconds);
inline Tween TweenScale(GameObject& object, float to, float seconds) { return TweenScale(object, {to, to}, seconds); }
Tween TweenScaleX(GameObject& object, float to, float seconds);

// The local rotation, by the numbers: from 0 to 720 is two turns.
Tween TweenRotate(GameObject& object, float toDegrees, float seconds);
Tween TweenRotateShortest(GameObject& object, float toDegrees, float seconds);

// Out by the amount, then swinging back to rest. Vibrato is swings per second (two at the least); elasticity, from 0
// to 1, is how far they go to the other side.
Tween TweenPunchScale(GameObject& object, float amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween TweenPunchPosition(GameObject& object, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween TweenPunchRotation(GameObject& object, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

// Jolts to and fro, ending where it began. Randomness is how many degrees a jolt may stray from straight back.
Tween TweenShakePosition(GameObject& object, Vec2 strength, float seconds, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);

// A field of the owner, which is the target.
Tween TweenField(const Tracked* owner, float& field, float to, float seconds);
Tween TweenColor(const Tracked* owner, Color& color, Color to, float seconds);

// For a sprite renderer, an image or a text.
template <std::derived_from<Tracked> Tinted>
Tween TweenColor(Tinted& graphic, Color to, float seconds) {
  return TweenColor(&graphic, graphic.color, to, seconds);
}

// For those, or for a canvas group.
template <std::derived_from<Tracked> Tinted>
Tween TweenFade(Tinted& graphic, float toAlpha, float seconds) {
  if constexpr (requires { graphic.alpha; }) {
    return TweenField(&graphic, graphic.alpha, toAlpha, seconds);
  } else {
    return TweenField(&graphic, graphic.color.a, toAlpha, seconds);
  }
}

template <std::derived_from<Tracked> FilledImage>
Tween TweenFill(FilledImage& image, float toAmount, float seconds) {
  return TweenField(&image, image.fillAmount, toAmount, seconds);
}

// Any number. The owner is the target.
Tween TweenNumber(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> set);
Tween TweenNumber(const Tracked* owner, std::function<float()> get, float to, float seconds,
                  std::function<void(float)> set);
// A whole number, exact at both ends however large.
Tween TweenCount(const Tracked* owner, int from, int to, float seconds, std::function<void(int)> set);

}  // namespace plumfall

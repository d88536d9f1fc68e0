/*
 * Plays the shake as one coroutine: the camera zooms out, the box is jolted and rocked at the same
 * time, and the camera zooms back. The routine ends before that last zoom does, so shaking_
 * outlives it.
 */
#include "game/play/boosters/wall_shake.h"

#include "engine/tween/tweens.h"
#include "game/play/merge/board_framing.h"

namespace plumfall {
namespace {

constexpr float kZoomOut = 1.312f;
constexpr float kZoomOutSeconds = 1;
constexpr float kZoomBackSeconds = 0.8f;
constexpr float kLeadInSeconds = 1.2f;
constexpr float kJoltSeconds = 2.5f;
constexpr int kJoltVibrato = 2;
constexpr float kJoltRandomness = 40;

}  // namespace

Routine WallShake::ShakeWall() {
  // Completing an earlier zoom back runs its callback, which clears shaking_, so this must come
  // before the flag is set.
  KillTweens(this, KillMode::Complete);
  shaking_ = true;
  TweenField(this, framing->zoomOut, kZoomOut, kZoomOutSeconds);
  co_await WaitUnscaled(kLeadInSeconds);

  TweenShakePosition(*wallObject, strength, kJoltSeconds, kJoltVibrato, kJoltRandomness);
  // The box leans into the first swing and out of the last: a jump in its angle would bat the fruits about.
  const float swingSeconds = duration / static_cast<float>(vibrato);
  // With the defaults a swing takes 2.7 / 6 = 0.45 seconds, and the whole sequence 0.225 + 2.7 +
  // 0.45 = 3.375.
  const Sequence swings =
      MakeSequence(this)
          .Append(TweenRotate(*wallObject, -rotationStrength, swingSeconds / 2).SetEase(Ease::Linear))
          .Append(TweenRotate(*wallObject, rotationStrength, swingSeconds)
                      .SetEase(Ease::Linear)
                      .SetLoops(vibrato, LoopType::Yoyo))
          .Append(TweenRotate(*wallObject, 0, swingSeconds));
  co_await swings.WaitForEnd();
  TweenField(this, framing->zoomOut, 1, kZoomBackSeconds).OnComplete(this, [this] { shaking_ = false; });
}

}  // namespace plumfall

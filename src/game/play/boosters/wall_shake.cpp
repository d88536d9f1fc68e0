#include "game/play/boosters/wall_shake.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace plumfall {
namespace {

constexpr float kZoomOut = 1.312f;
constexpr float kZoomOutSeconds = 1;
constexpr float kZoomBackSeconds = 0.8f;
constexpr float kLeadInSeconds = 1.2f;
constexpr float kJoltSeconds = 2.5f;
constexpr int kJoltVibrato = 2;
constexpr float kJoltRandomness = 40;

Tween Zoom(const Tracked* owner, float to, float seconds) {
  return TweenNumber(owner, Camera::Main()->OrthographicSize(), to, seconds,
                     [](float size) { Camera::Main()->SetOrthographicSize(size); });
}

}  // namespace

Routine WallShake::ShakeWall() {
  KillTweens(this, KillMode::Complete);
  shaking_ = true;
  const float restingSize = Camera::Main()->OrthographicSize();
  Zoom(this, restingSize * kZoomOut, kZoomOutSeconds);
  co_await WaitUnscaled(kLeadInSeconds);

  TweenShakePosition(*wallObject, strength, kJoltSeconds, kJoltVibrato, kJoltRandomness);
  // The box leans into the first swing and out of the last: a jump in its angle would bat the fruits about.
  const float swingSeconds = duration / static_cast<float>(vibrato);
  const Sequence swings =
      MakeSequence(this)
          .Append(TweenRotate(*wallObject, -rotationStrength, swingSeconds / 2).SetEase(Ease::Linear))
          .Append(TweenRotate(*wallObject, rotationStrength, swingSeconds).SetEase(Ease::Linear).SetLoops(vibrato, LoopType::Yoyo))
          .Append(TweenRotate(*wallObject, 0, swingSeconds));
  co_await swings.WaitForEnd();
  Zoom(this, restingSize, kZoomBackSeconds).OnComplete(this, [this] { shaking_ = false; });
}

}  // namespace plumfall

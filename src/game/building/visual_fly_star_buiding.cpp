/*
 * Flies a star along a Bezier curve in two tween sequences, both owned by the component. VisualFly
 * places and swells the star, then hands the end point to FollowPath, which runs path, turn and
 * scale together and finishes with the burst, the hiding of the star's parts and the caller's
 * callback. Each call first kills the component's tweens, so a new flight replaces one still under
 * way.
 */
#include "game/building/visual_fly_star_buiding.h"

#include "core/audio/audio_manager.h"
#include "engine/render/effects/particle_system.h"
#include "engine/tween/tweens.h"

namespace plumfall {
namespace {

constexpr float kSwellScale = 1.6f;
constexpr float kTakeOffScale = 1.3f;
constexpr float kSwellSeconds = 0.2f;

}  // namespace

void VisualFlyStarBuiding::VisualFly(const GameObject& effectAnchor, Action onDone) {
  KillTweens(this);
  StarObject->SetLocalScale(0);
  StarObject->SetLocalRotation(0);
  // Placing the star at the end in world space lets its own anchored position be read there, in
  // the space that the path uses. It goes back to the start before it is shown.
  StarObject->SetPosition(endPosition->Position());
  const Vec2 end = StarObject->AnchoredPosition();
  StarObject->SetAnchoredPosition(startPosition->AnchoredPosition());
  for (const Handle<GameObject>& part : {StarObject, obj_Image, obj_Trail}) part->SetActive(true);
  vfx_Boom->Object().SetPosition(effectAnchor.Position());
  PlaySound(clip_starCompeleted);

  // The scale goes from 0 to 1.6 in 0.2 s and to 1.3 in another 0.2 s, so the flight begins 0.4 s
  // after the call.
  MakeSequence(this)
      .Append(TweenScale(*StarObject, kSwellScale, kSwellSeconds).SetEase(Ease::Linear))
      .AppendCallback([this] {
        vfx_Scale->Object().SetPosition(startPosition->Position());
        vfx_Scale->Play();
      })
      .Append(TweenScale(*StarObject, kTakeOffScale, kSwellSeconds).SetEase(Ease::Linear))
      .OnComplete(this, [this, end, onDone = std::move(onDone)] { FollowPath(end, onDone); });
}

void VisualFlyStarBuiding::FollowPath(Vec2 end, Action onDone) {
  PlaySound(clip_starTrail);
  const Sequence flight = MakeSequence(this);
  DOAnchorPath(flight, *StarObject, DrawPath(startPosition->AnchoredPosition(), end), curve);
  // Read once the path is in the sequence and before the inserts, so that the turn and the scale
  // last as long as the path.
  const float seconds = flight.Duration();
  flight.Insert(0, TweenRotate(*StarObject, rotation, seconds).SetEase(curveRotation));
  flight.Insert(0, TweenScale(*StarObject, targetScale, seconds).SetEase(curveScale));
  flight.OnComplete(this, [this, onDone = std::move(onDone)] {
    vfx_Boom->Play();
    for (const Handle<GameObject>& part : {StarObject, obj_Image, obj_Trail}) part->SetActive(false);
    PlaySound(clip_starEnd);
    if (onDone) onDone();
    if (targetFly) TweenPunchScale(*targetFly, 0.4f, 0.2f, 2);
  });
}

std::vector<Vec2> VisualFlyStarBuiding::DrawPath(Vec2 start, Vec2 end) const {
  const Vec2 first = controlPoint->AnchoredPosition();
  if (pathType == CurveType::Quadratic)
    return VisualFlyCurve::DrawCurveQuadraticBezier(start, end, segmentCount, first);
  return VisualFlyCurve::DrawCurveCubicBezier(start, end, segmentCount, first, controlPoint1->AnchoredPosition());
}

void VisualFlyStarBuiding::DOAnchorPath(const Sequence& sequence, GameObject& frame, const std::vector<Vec2>& points,
                                        const Curve& speedCurve) const {
  VisualFlyCurve::AppendPath(sequence, frame, points, velocity, speedCurve);
}

}  // namespace plumfall

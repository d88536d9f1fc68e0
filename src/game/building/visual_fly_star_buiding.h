#pragma once
// A star that swells, flies along a curve and bursts on its target.

#include <string>
#include <vector>

#include "game/ui/effects/visual_fly_curve.h"

namespace plumfall {

class ParticleSystem;

// The star, its start and the control points share a parent, in whose space the flight is worked out.
class VisualFlyStarBuiding : public Component {
 public:
  // The burst plays at the anchor.
  void VisualFly(const GameObject& effectAnchor, Action onDone);
  [[nodiscard]] std::vector<Vec2> DrawPath(Vec2 start, Vec2 end) const;
  void DOAnchorPath(const Sequence& sequence, GameObject& frame, const std::vector<Vec2>& points,
                    const Curve& speedCurve) const;

  Handle<GameObject> startPosition;
  Handle<GameObject> endPosition;
  Handle<GameObject> StarObject;
  Handle<GameObject> controlPoint;
  // For a cubic path only.
  Handle<GameObject> controlPoint1;
  CurveType pathType = CurveType::Quadratic;
  // Canvas units a second, times `curve` along the path.
  float velocity = 1000;
  Curve curve{{0, 1}, {1, 1}};
  int segmentCount = 50;
  // The star's scale and degrees on arrival, and their eases.
  float targetScale = 0.5f;
  float rotation = 0;
  Curve curveScale;
  Curve curveRotation;

  Handle<ParticleSystem> vfx_Scale;
  Handle<ParticleSystem> vfx_Boom;
  Handle<GameObject> obj_Trail;
  Handle<GameObject> obj_Image;
  // Punched on arrival.
  Handle<GameObject> targetFly;
  // At the start of the path, at its end, and as the star appears.
  std::string clip_starTrail = "StarTrail";
  std::string clip_starEnd = "StarEnd";
  std::string clip_starCompeleted = "StarCompleted";

 private:
  void OnDisable() override { KillTweens(this); }
  void FollowPath(Vec2 end, Action onDone);
};

}  // namespace plumfall

#pragma once
// Flies a reward cell to a target along a Bezier curve.

#include <vector>

#include "core/resources/data_resource.h"
#include "core/singleton.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"

namespace plumfall {

enum class CurveType { Quadratic, Cubic };

class VisualFlyCurve : public MasterSingleton<VisualFlyCurve> {
 public:
  // segmentCount + 1 points from the start to the end. There is always one segment at least.
  [[nodiscard]] static std::vector<Vec2> DrawCurveQuadraticBezier(Vec2 startPoint, Vec2 endPoint, int segmentCount,
                                                                  Vec2 controlPoint);
  [[nodiscard]] static std::vector<Vec2> DrawCurveCubicBezier(Vec2 startPoint, Vec2 endPoint, int segmentCount,
                                                              Vec2 controlPoint, Vec2 controlPoint1);

  // Appends the moves through the points, at `speed` times the curve's value along the way.
  static void AppendPath(const Sequence& sequence, GameObject& frame, const std::vector<Vec2>& points, float speed,
                         const Curve& speedCurve);

  [[nodiscard]] std::vector<Vec2> DrawPath(Vec2 start, Vec2 end) const;
  void DOAnchorPath(const Sequence& sequence, GameObject& frame, const std::vector<Vec2>& points,
                    const Curve& velocityCurve) const {
    AppendPath(sequence, frame, points, velocity, velocityCurve);
  }
  // Lifts a cell for the line out of the source and flies it to targetPosition.
  void Visual(const DataResource& line, const GameObject& source);

  CurveType pathType = CurveType::Quadratic;
  // Builds a ResUI.
  Template resTemplate;
  Handle<GameObject> holder;
  Handle<GameObject> targetPosition;
  Curve curve{{0, 1}, {1, 1}};
  // Canvas units a second.
  float velocity = 1000;
  int segmentCount = 50;
  // Of the two control points, from the start and from the end of the path.
  Vec2 offsetStart;
  Vec2 offsetEnd;
  Vec2 controlPoint;
  Vec2 controlPoint1;

 private:
  void OnDisable() override { KillTweens(this); }
};

}  // namespace plumfall

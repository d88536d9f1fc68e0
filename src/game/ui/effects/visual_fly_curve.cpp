/*
 * Flies a copy of a resource cell from a source to a fixed target: up to a hovering point, then
 * along a Bezier curve while it shrinks. The curve is sampled into points, and each piece between
 * two points becomes a linear tween whose duration follows from its length and the pace there. The
 * control points are members that Visual sets before the path is drawn, so each flight overwrites
 * those of the last.
 */
#include "game/ui/effects/visual_fly_curve.h"

#include "engine/tween/tweens.h"
#include "game/ui/widgets/res_ui.h"

namespace plumfall {
namespace {

constexpr float kLiftHeight = 100;
constexpr float kLiftSeconds = 0.8f;
constexpr float kGrowSeconds = 0.7f;
constexpr float kHoverSeconds = 0.3f;
constexpr float kShrinkSeconds = 1;
constexpr float kArrivalScale = 0.5f;
// Keeps a curve that touches 0 from stopping the flight for good.
constexpr float kLeastSpeed = 1;

// The Bezier curve of any degree, by repeated interpolation between its control points.
std::vector<Vec2> SampleBezier(const std::vector<Vec2>& controls, int segmentCount) {
  // At least one segment, or t would be 0 divided by 0. The result has one point more than there
  // are segments, both ends included.
  const int segments = std::max(segmentCount, 1);
  std::vector<Vec2> samples;
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    // A fresh copy for each sample, since the interpolation overwrites its points.
    std::vector<Vec2> points = controls;
    // Each pass blends neighbours in place and drops the last point, until one is left. For
    // heights 0, 10 and 0 at t = 0.5 the first pass gives 5 and 5, the second 5.
    for (; points.size() > 1; points.pop_back()) {
      for (size_t k = 0; k + 1 < points.size(); ++k) points[k] = Lerp(points[k], points[k + 1], t);
    }
    samples.push_back(points.front());
  }
  return samples;
}

}  // namespace

std::vector<Vec2> VisualFlyCurve::DrawCurveQuadraticBezier(Vec2 startPoint, Vec2 endPoint, int segmentCount,
                                                           Vec2 controlPoint) {
  return SampleBezier({startPoint, controlPoint, endPoint}, segmentCount);
}

std::vector<Vec2> VisualFlyCurve::DrawCurveCubicBezier(Vec2 startPoint, Vec2 endPoint, int segmentCount,
                                                       Vec2 controlPoint, Vec2 controlPoint1) {
  return SampleBezier({startPoint, controlPoint, controlPoint1, endPoint}, segmentCount);
}

// Reads the control point members as they stand. The quadratic form ignores controlPoint1.
std::vector<Vec2> VisualFlyCurve::DrawPath(Vec2 start, Vec2 end) const {
  return pathType == CurveType::Quadratic ? DrawCurveQuadraticBezier(start, end, segmentCount, controlPoint)
                                          : DrawCurveCubicBezier(start, end, segmentCount, controlPoint, controlPoint1);
}

void VisualFlyCurve::AppendPath(const Sequence& sequence, GameObject& frame, const std::vector<Vec2>& points,
                                float speed, const Curve& speedCurve) {
  for (size_t i = 1; i < points.size(); ++i) {
    // Counts points, not distance, so the speed curve is read at even steps of the index. A path
    // of fewer than two points appends nothing and never reaches this division.
    const float along = static_cast<float>(i) / static_cast<float>(points.size() - 1);
    // A speed of 500 where the curve gives 0.5 makes a pace of 250, so a piece 50 long takes 0.2
    // seconds.
    const float pace = std::max(speed * speedCurve.Evaluate(along), kLeastSpeed);
    sequence.Append(
        TweenAnchoredMove(frame, points[i], Distance(points[i - 1], points[i]) / pace).SetEase(Ease::Linear));
  }
}

void VisualFlyCurve::Visual(const DataResource& line, const GameObject& source) {
  auto& cell = Instantiate<ResUI>(resTemplate, holder.Get(), "flyingCell");
  cell.Init(line);
  GameObject& flown = cell.Object();
  // Placed on the target for a moment just to read that spot as an anchored position under the
  // holder, which the tweens need, and then moved to the source.
  flown.SetPosition(targetPosition->Position());
  const Vec2 end = flown.AnchoredPosition();
  flown.SetPosition(source.Position());
  flown.SetLocalScale(0);

  // Rises 100 above the source while moving to an anchored x of 0, whatever the source's own x.
  const Vec2 lift{0, flown.AnchoredPosition().y + kLiftHeight};
  controlPoint = lift + offsetStart;
  // The horizontal offset is mirrored for targets on the left: with an offsetEnd.x of 50, an end
  // at -300 gives -350 and one at 300 gives 350.
  controlPoint1 = end + Vec2{end.x < 0 ? -offsetEnd.x : offsetEnd.x, offsetEnd.y};

  const Sequence flight = MakeSequence(this)
                              .Append(TweenAnchoredMove(flown, lift, kLiftSeconds))
                              .Join(TweenScale(flown, 1, kGrowSeconds))
                              .AppendInterval(kHoverSeconds);
  DOAnchorPath(flight, flown, DrawPath(lift, end), curve);
  // Starts at 1.1 seconds, when the lift and the hover are over and the path begins. The growth,
  // at 0.7, ends within the lift and does not delay this.
  flight.Insert(kLiftSeconds + kHoverSeconds, TweenScale(flown, kArrivalScale, kShrinkSeconds));
  flight.OnComplete(&flown, [&flown] { flown.Destroy(); });
}

}  // namespace plumfall

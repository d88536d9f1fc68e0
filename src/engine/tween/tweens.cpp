/*
 * Builds the nodes that move, turn, scale, punch, shake and colour things, or that drive plain
 * numbers. Each function fills a node with a getter, a setter and an end value, and hands it over
 * to be run as its last act. What needs the start value waits in the node's prepare step, which
 * runs once when the delay ends and before anything is shown. Ways that are not straight are
 * detours, added to the straight line between start and end. Punches and shakes are all detour:
 * their end equals their start.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_node.h"

namespace plumfall {
namespace {

using NodePtr = std::unique_ptr<ValueNode>;

// Lets one node builder serve positions in each space as well as scale.
struct VectorProperty {
  Vec2 (Transform::*get)() const;
  void (Transform::*set)(Vec2);
};

constexpr VectorProperty kScale{&Transform::LocalScale, &Transform::SetLocalScale};
// More pieces make a curved path smoother and its measured length closer, at the cost of more
// points to store.
constexpr int kSamplesPerPathLeg = 16;

VectorProperty PositionIn(MoveSpace space) {
  if (space == MoveSpace::World) return {&Transform::Position, &Transform::SetPosition};
  if (space == MoveSpace::Local) return {&Transform::LocalPosition, &Transform::SetLocalPosition};
  return {&Transform::AnchoredPosition, &Transform::SetAnchoredPosition};
}

TweenValue Pack(Vec2 vector) { return {vector.x, vector.y}; }
TweenValue Pack(Color color) { return {color.r, color.g, color.b, color.a}; }
Vec2 ToVector(const TweenValue& value) { return {value[0], value[1]}; }

// The list owns the node from here on, so everything must be set on it before.
Tween Launch(NodePtr node) { return Tween(TweenNode::Launch(std::move(node))); }

NodePtr MakeNode(const Tracked* target, TweenValue to, size_t width, float seconds) {
  // Callers get a node even so and need no check of their own. With the empty target it is never
  // active, and its getter and setter are not called.
  if (!target) LogError("a tween without an owner never runs");
  auto node = std::make_unique<ValueNode>(target ? target->Id() : TrackedId{}, seconds);
  node->to = to;
  // Numbers past the width are not interpolated.
  node->width = width;
  return node;
}

// A node never calls these once its target is gone, so they may keep plain references to it.
NodePtr VectorNode(GameObject& object, VectorProperty property, Vec2 to, float seconds) {
  NodePtr node = MakeNode(&object, Pack(to), 2, seconds);
  // The property is copied, since it may be a temporary of the caller; only the object is held by
  // reference.
  node->get = [&object, property] { return Pack((object.*property.get)()); };
  node->set = [&object, property](const TweenValue& value) { (object.*property.set)(ToVector(value)); };
  return node;
}

NodePtr NumberNode(const Tracked* owner, std::function<float()> get, float to, float seconds,
                   std::function<void(float)> set) {
  NodePtr node = MakeNode(owner, {to}, 1, seconds);
  node->get = [get = std::move(get)] { return TweenValue{get()}; };
  node->set = [set = std::move(set)](const TweenValue& value) { set(value[0]); };
  return node;
}

NodePtr RotationNode(GameObject& object, float to, float seconds) {
  const auto set = [&object](float degrees) { object.SetLocalRotation(degrees); };
  return NumberNode(&object, std::bind_front(&Transform::LocalRotation, &object), to, seconds, set);
}

Tween TweenAxis(GameObject& object, VectorProperty property, float Vec2::*axis, float to, float seconds) {
  const auto get = [&object, property, axis] { return (object.*property.get)().*axis; };
  return TweenNumber(&object, get, to, seconds, [&object, property, axis](float value) {
    // Reads the vector again on each call and changes one axis, so tweens of x and y can run on
    // the same object without undoing each other.
    Vec2 vector = (object.*property.get)();
    vector.*axis = value;
    (object.*property.set)(vector);
  });
}

// Leaves the start value, visits each offset in turn and comes back.
Tween Visit(NodePtr node, std::vector<Vec2> offsets) {
  // Rest is put at both ends, so n offsets give n + 1 legs, and there are always at least two
  // stops.
  offsets.insert(offsets.begin(), Vec2{});
  offsets.emplace_back();
  // Callers pass an end of zero. Taken as relative, it becomes the start value, and the detour
  // alone moves the object.
  node->relative = true;
  // Each leg has its own ease below, and the default ease on top would distort their timing.
  node->ease = Ease::Linear;
  node->detour = [offsets = std::move(offsets)](float progress) {
    const float place = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
    // At progress 1 the place is the last stop, which begins no leg. The limit keeps it at the end
    // of the last leg, so leg + 1 stays in range.
    const size_t leg = std::min(static_cast<size_t>(place), offsets.size() - 2);
    // The first leg sets off at full speed like a blow; the others slow down at both ends, where
    // the movement turns.
    const Ease ease = leg == 0 ? Ease::OutQuad : Ease::InOutSine;
    return Lerp(offsets[leg], offsets[leg + 1], Eased(ease, place - static_cast<float>(leg)));
  };
  return Launch(std::move(node));
}

// The last swing is the way back to rest, so there is one peak fewer than swings.
int PeakCount(float seconds, int vibrato) {
  // Vibrato is swings per second: 0.5 seconds at 10 give 5 swings and 4 peaks. At least 2 swings
  // are kept, so there is always one peak.
  return std::max(static_cast<int>(seconds * static_cast<float>(vibrato)), 2) - 1;
}

// Falls evenly and stays above 0, since rest is the stop after the last peak. With 4 peaks it
// gives 1, 0.8, 0.6 and 0.4.
float Remaining(int peak, int peaks) { return 1 - static_cast<float>(peak) / static_cast<float>(peaks + 1); }

Tween Punch(NodePtr node, Vec2 amount, int vibrato, float elasticity) {
  const int peaks = PeakCount(static_cast<float>(node->passSeconds), vibrato);
  std::vector<Vec2> offsets;
  // Odd peaks swing to the other side, scaled by the elasticity. An amount of 10 with 4 peaks and
  // elasticity 0.5 gives 10, -4, 6 and -2; with elasticity 0 the odd peaks are at rest.
  for (int i = 0; i < peaks; ++i) offsets.push_back(amount * Remaining(i, peaks) * (i % 2 ? -Clamp01(elasticity) : 1));
  return Visit(std::move(node), std::move(offsets));
}

// A line of short straight pieces, walked by distance.
class Trail {
 public:
  // Needs at least one stop, and is meant to be called once, since points are added to those
  // already there.
  void Lay(const std::vector<Vec2>& stops, PathType type) {
    Add(stops.front());
    const int samples = type == PathType::Linear ? 1 : kSamplesPerPathLeg;
    for (size_t leg = 1; leg < stops.size(); ++leg) {
      const Vec2 from = stops[leg - 1];
      const Vec2 to = stops[leg];
      // The direction at a stop is half the way from the stop before it to the one after it. The
      // leg that arrives and the leg that leaves work out the same value, so the curve has no
      // corner there. At the two ends the missing neighbour is replaced by the end itself.
      const Vec2 leaving = (to - stops[leg < 2 ? 0 : leg - 2]) / 2;
      const Vec2 arriving = (stops[std::min(leg + 1, stops.size() - 1)] - from) / 2;
      for (int i = 1; i <= samples; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples);
        // A cubic curve between the two stops. The part with the directions vanishes at t = 0 and
        // t = 1, so the line goes through every stop. With a single sample t is 1, which adds just
        // the stop.
        Add(Lerp(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * t * (1 - t));
      }
    }
  }

  [[nodiscard]] float Length() const { return distances_.back(); }

  // From the straight line between the ends.
  [[nodiscard]] Vec2 DetourAt(float progress) const {
    // The tween thus lands on its exact end, and an ease that overshoots goes on along the
    // straight line.
    if (progress <= 0 || progress >= 1) return {};
    const float distance = progress * Length();
    // Finds the first point at or past the distance, but not point 0, as the piece begins one
    // before. With distances 0, 3 and 7, progress 0.5 is 3.5 along: next is 2 and t is 0.125.
    const size_t next = std::max<size_t>(std::ranges::lower_bound(distances_, distance) - distances_.begin(), 1);
    const float t = InverseLerp(distances_[next - 1], distances_[next], distance);
    // The node adds the straight line back at the same progress, which leaves the point on the
    // trail.
    return Lerp(points_[next - 1], points_[next], t) - Lerp(points_.front(), points_.back(), progress);
  }

 private:
  void Add(Vec2 point) {
    // Must come before the point is added, while the last point is still the previous one.
    distances_.push_back(points_.empty() ? 0 : Length() + Distance(points_.back(), point));
    points_.push_back(point);
  }

  std::vector<Vec2> points_;
  // The way walked up to the point of the same index. It never decreases, which the search relies
  // on.
  std::vector<float> distances_;
};

}  // namespace

Tween TweenMove(GameObject& object, Vec2 to, float seconds, MoveSpace space) {
  return Launch(VectorNode(object, PositionIn(space), to, seconds));
}

Tween TweenMoveX(GameObject& object, float to, float seconds, MoveSpace space) {
  return TweenAxis(object, PositionIn(space), &Vec2::x, to, seconds);
}

Tween TweenMoveY(GameObject& object, float to, float seconds, MoveSpace space) {
  return TweenAxis(object, PositionIn(space), &Vec2::y, to, seconds);
}

Tween TweenJump(GameObject& object, Vec2 to, float height, int jumps, float seconds, MoveSpace space) {
  NodePtr node = VectorNode(object, PositionIn(space), to, seconds);
  // The arcs are timed by progress, so an ease would make the jumps uneven.
  node->ease = Ease::Linear;
  node->detour = [height, jumps = static_cast<float>(std::max(jumps, 1))](float progress) {
    // Starts again from 0 for each jump. With 2 jumps, progress 0.25 gives t = 0.5, where 4 * t *
    // (1 - t) is 1 and the height is full; at progress 1 it is back to 0.
    const float t = std::fmod(Clamp01(progress) * jumps, 1.0f);
    return Vec2{0, height * 4 * t * (1 - t)};
  };
  return Launch(std::move(node));
}

Tween TweenPath(GameObject& object, std::vector<Vec2> points, float seconds, PathType type, MoveSpace space) {
  // Stays in place but lasts its full time, so its callbacks still come.
  if (points.empty()) return TweenMove(object, {}, seconds, space).SetRelative();
  NodePtr node = VectorNode(object, PositionIn(space), points.back(), seconds);
  // Shared, because prepare lays the trail and the detour reads it later.
  const auto trail = std::make_shared<Trail>();
  // A relative tween has had its start added to the end by now, and the other points must move
  // along. From (5, 0) with a last point of (10, 0), the end is (15, 0) and every point shifts by
  // (5, 0).
  node->prepare = [trail, points = std::move(points), type](const TweenValue& from, TweenValue& to, float& length) {
    // Not zero when the tween is relative.
    const Vec2 shift = ToVector(to) - points.back();
    std::vector<Vec2> stops{ToVector(from)};
    for (const Vec2 point : points) stops.push_back(point + shift);
    // A path may name its own start.
    if (stops.size() > 2 && stops[0] == stops[1]) stops.erase(stops.begin());
    trail->Lay(stops, type);
    // Makes a speed count along the path and not straight to its end.
    length = trail->Length();
  };
  node->detour = [trail](float progress) { return trail->DetourAt(progress); };
  return Launch(std::move(node));
}

Tween TweenScale(GameObject& object, Vec2 to, float seconds) { return Launch(VectorNode(object, kScale, to, seconds)); }

Tween TweenScaleX(GameObject& object, float to, float seconds) {
  return TweenAxis(object, kScale, &Vec2::x, to, seconds);
}

// Goes through the numbers as they are: from 350 to 10 it turns back by 340 degrees.
Tween TweenRotate(GameObject& object, float toDegrees, float seconds) {
  return Launch(RotationNode(object, toDegrees, seconds));
}

Tween TweenRotateShortest(GameObject& object, float toDegrees, float seconds) {
  NodePtr node = RotationNode(object, toDegrees, seconds);
  node->prepare = [](const TweenValue& from, TweenValue& to, float& length) {
    // The remainder lies between -180 and 180. From 350 to 10 the difference is -340, which
    // becomes a turn of 20, so the tween ends at 370, the same angle as 10.
    const float turn = std::remainder(to[0] - from[0], 360.0f);
    to[0] = from[0] + turn;
    // The length passed in was measured to the old end, and a speed must refer to the turn really
    // made.
    length = std::abs(turn);
  };
  return Launch(std::move(node));
}

Tween TweenPunchScale(GameObject& object, float amount, float seconds, int vibrato, float elasticity) {
  return Punch(VectorNode(object, kScale, {}, seconds), {amount, amount}, vibrato, elasticity);
}

Tween TweenPunchPosition(GameObject& object, Vec2 amount, float seconds, int vibrato, float elasticity) {
  return Punch(VectorNode(object, PositionIn(MoveSpace::Anchored), {}, seconds), amount, vibrato, elasticity);
}

Tween TweenPunchRotation(GameObject& object, float degrees, float seconds, int vibrato, float elasticity) {
  // A rotation has one number, so the second part of the offset is ignored.
  return Punch(RotationNode(object, 0, seconds), {degrees, 0}, vibrato, elasticity);
}

Tween TweenShakePosition(GameObject& object, Vec2 strength, float seconds, int vibrato, float randomness,
                         bool fadeOut) {
  const int peaks = PeakCount(seconds, vibrato);
  std::vector<Vec2> offsets;
  // The whole shake is drawn here, when the tween is made, so each loop repeats the same one.
  float angle = SharedRandom().Range(0.0f, 360.0f);
  for (int i = 0; i < peaks; ++i) {
    offsets.push_back(DirectionOf(angle) * strength * (fadeOut ? Remaining(i, peaks) : 1));
    // Each peak lies across from the last, give or take the randomness in degrees. A small value
    // keeps the shake close to one line.
    angle += 180 + SharedRandom().Range(-randomness, randomness);
  }
  return Visit(VectorNode(object, PositionIn(MoveSpace::Anchored), {}, seconds), std::move(offsets));
}

// The colour is held by reference and guarded only by the owner, so it must live at least as long
// as the owner does. The same goes for the field in TweenField.
Tween TweenColor(const Tracked* owner, Color& color, Color to, float seconds) {
  NodePtr node = MakeNode(owner, Pack(to), 4, seconds);
  node->get = [&color] { return Pack(color); };
  node->set = [&color](const TweenValue& value) { color = {value[0], value[1], value[2], value[3]}; };
  return Launch(std::move(node));
}

Tween TweenField(const Tracked* owner, float& field, float to, float seconds) {
  const auto get = [&field] { return field; };
  return TweenNumber(owner, get, to, seconds, [&field](float value) { field = value; });
}

Tween TweenNumber(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> set) {
  // The start is fixed now and not read when the delay ends.
  const auto get = [from] { return from; };
  return TweenNumber(owner, get, to, seconds, std::move(set));
}

Tween TweenNumber(const Tracked* owner, std::function<float()> get, float to, float seconds,
                  std::function<void(float)> set) {
  return Launch(NumberNode(owner, std::move(get), to, seconds, std::move(set)));
}

Tween TweenCount(const Tracked* owner, int from, int to, float seconds, std::function<void(int)> set) {
  // Tweens the progress and works out the count in doubles, since a float cannot hold every large
  // whole number. The clamp keeps an overshooting ease within the two counts, and from 0 to 10 a
  // progress of 0.26 shows 3. A speed refers to the progress: 2 per second does the whole count in
  // half a second.
  return TweenNumber(owner, 0.0f, 1, seconds, [from, to, set = std::move(set)](float progress) {
    set(static_cast<int>(std::llround(std::lerp(double(from), double(to), double(Clamp01(progress))))));
  });
}

}  // namespace plumfall

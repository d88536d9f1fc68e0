#pragma once
// Plane geometry in single precision. The y axis points up; angles are in degrees, anticlockwise.

#include <algorithm>
#include <cmath>

namespace plumfall {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

[[nodiscard]] constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Not clamped: t outside 0 to 1 overshoots, as eases need.
template <class T>
[[nodiscard]] constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// Where the value lies between the two ends, clamped to 0 to 1; 0 when the ends are equal.
[[nodiscard]] constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

[[nodiscard]] constexpr float MoveTowards(float from, float to, float maxStep) {
  return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}

// The remainder in 0 to divisor - 1, also for a negative value.
[[nodiscard]] constexpr int PositiveModulo(int value, int divisor) {
  const int remainder = value % divisor;
  return remainder < 0 ? remainder + divisor : remainder;
}

struct Vec2 {
  float x = 0;
  float y = 0;

  [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }
  [[nodiscard]] Vec2 Normalized() const {
    const float length = Length();
    return length > 0 ? *this / length : Vec2{};
  }

  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
  friend constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

[[nodiscard]] constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
[[nodiscard]] constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
[[nodiscard]] inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
[[nodiscard]] inline float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) / kRadiansPerDegree; }
[[nodiscard]] inline Vec2 DirectionOf(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}
[[nodiscard]] inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  return Distance(from, to) <= maxStep ? to : from + (to - from).Normalized() * maxStep;
}

// A position as level files and saved boards store it. The scene itself is flat.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  [[nodiscard]] constexpr Vec2 Xy() const { return {x, y}; }
  friend constexpr bool operator==(Vec3, Vec3) = default;
};

// An axis-aligned rectangle between its lowest and highest corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  [[nodiscard]] static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

  [[nodiscard]] constexpr Vec2 Size() const { return max - min; }
  [[nodiscard]] constexpr float Width() const { return max.x - min.x; }
  [[nodiscard]] constexpr float Height() const { return max.y - min.y; }
  [[nodiscard]] constexpr Vec2 Center() const { return (min + max) / 2; }
  // The point at a fraction of the size: (0, 0) is the bottom left, (1, 1) the top right.
  [[nodiscard]] constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  [[nodiscard]] constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  [[nodiscard]] constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  [[nodiscard]] constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  [[nodiscard]] constexpr Rect Including(Vec2 point) const {
    return {{std::min(min.x, point.x), std::min(min.y, point.y)}, {std::max(max.x, point.x), std::max(max.y, point.y)}};
  }
  [[nodiscard]] constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// An affine map, given by where it sends the two axes and the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then rotates, then moves.
  [[nodiscard]] static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : DirectionOf(degrees);
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
  }

  [[nodiscard]] constexpr Vec2 MapVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  [[nodiscard]] constexpr Vec2 MapPoint(Vec2 point) const { return MapVector(point) + origin; }
  // The smallest axis-aligned rectangle around the mapped one.
  [[nodiscard]] constexpr Rect MapBounds(const Rect& rect) const {
    const Vec2 first = MapPoint(rect.min);
    return Rect{first, first}
        .Including(MapPoint(rect.max))
        .Including(MapPoint({rect.min.x, rect.max.y}))
        .Including(MapPoint({rect.max.x, rect.min.y}));
  }
  [[nodiscard]] constexpr bool IsInvertible() const { return Cross(xAxis, yAxis) != 0; }
  // A map that flattens the plane (scale 0) has no inverse; the result then sends everything to the origin.
  [[nodiscard]] constexpr Affine Inverse() const {
    if (!IsInvertible()) return {{}, {}, {}};
    const float determinant = Cross(xAxis, yAxis);
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.MapVector(origin);
    return inverse;
  }
  // Applies the right-hand map first.
  constexpr Affine operator*(const Affine& inner) const {
    return {MapVector(inner.xAxis), MapVector(inner.yAxis), MapPoint(inner.origin)};
  }
};

}  // namespace plumfall

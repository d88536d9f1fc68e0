#pragma once
// The two orthographic views of the scene, and the conversions between them and the screen.

#include "base/color.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace plumfall {

// The world is seen through the main camera. The interface is drawn above it, in canvas units, with the origin at the
// centre of the window and 1080 units across the play area.
enum class Space { World, Interface };

// A sprite's natural size is in canvas units; in the world, this many of them make one unit.
inline constexpr float kSpriteUnitsPerWorldUnit = 100;

[[nodiscard]] constexpr float SpriteUnit(Space space) {
  return space == Space::World ? 1 / kSpriteUnitsPerWorldUnit : 1;
}

// A world camera looks at its object's position. An interface camera is fixed, and only there to be asked.
class Camera : public Component {
 public:
  static constexpr float kDefaultSize = 9.6f;

  explicit Camera(Space space = Space::World) : space_(space) {}

  // The world camera that was enabled last, or null. Without one, the world is seen from the origin at the default
  // size.
  [[nodiscard]] static Camera* Main();

  // Half the visible height.
  [[nodiscard]] float OrthographicSize() const;
  void SetOrthographicSize(float halfHeight);

  [[nodiscard]] Vec2 WorldToScreenPoint(Vec2 point) const { return ToScreen().MapPoint(point); }
  [[nodiscard]] Affine ToScreen() const;

  // What the main camera shows where nothing is drawn.
  Color background = kBlack;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Space space_;
  float orthographicSize_ = kDefaultSize;
};

[[nodiscard]] Affine SpaceToScreen(Space space);
// What the whole window shows of a space.
[[nodiscard]] Rect VisibleRect(Space space);
// Where a backdrop's picture lies in a space: over the whole window, cropped so that the fraction `pivot` of the
// picture stays on the same fraction of the window. One with a side picture covers only the play area's width (and the
// window's height), and leaves the rest of a wide window to its sides.
[[nodiscard]] Rect BackdropRect(const Sprite& picture, Space space, Vec2 pivot = {0.5f, 0.5f});

[[nodiscard]] Vec2 WorldToScreen(Vec2 point);
[[nodiscard]] Vec2 ScreenToWorld(Vec2 pixel);
[[nodiscard]] Vec2 InterfaceToScreen(Vec2 point);
[[nodiscard]] Vec2 ScreenToInterface(Vec2 pixel);
[[nodiscard]] inline Vec2 WorldToInterface(Vec2 point) { return ScreenToInterface(WorldToScreen(point)); }
[[nodiscard]] inline Vec2 InterfaceToWorld(Vec2 point) { return ScreenToWorld(InterfaceToScreen(point)); }

}  // namespace plumfall

/*
 * Lets a test put drawing code and state changes into a scene as plain functions, then look up or
 * count pixels in the captured picture.
 */
#pragma once
// A fixture for tests that look at pixels.

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "support/stage_test.h"

namespace plumfall {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

class Sketch : public Drawable {
 public:
  explicit Sketch(std::function<void(DrawList&)> draw) : draw_(std::move(draw)) {}
  void Draw(DrawList& list) const override { draw_(list); }

 private:
  std::function<void(DrawList&)> draw_;
};

class StateChange : public DrawModifier {
 public:
  explicit StateChange(std::function<void(DrawState&)> modify) : modify_(std::move(modify)) {}
  void Modify(DrawState& state) const override { modify_(state); }

 private:
  std::function<void(DrawState&)> modify_;
};

// The world has ten pixels to a unit, the canvas one pixel to ten units.
class RenderTest : public StageTest {
 protected:
  void SetUp() override { Screen::SetSize({108, 192}); }

  // The state change is inherited, so whatever is added beneath this object is measured in
  // interface units.
  static GameObject& NewCanvas() {
    GameObject& canvas = GameObject::Create("canvas");
    canvas.Add<StateChange>([](DrawState& state) { state.space = Space::Interface; });
    return canvas;
  }

  // Screen y counts upwards and picture rows downwards, so the row is turned over: the world's
  // origin maps to (54, 96) and is read at row 192 - 1 - 96 = 95.
  static Pixel At(const Picture& shot, Vec2 point, Space space = Space::World) {
    const Vec2 pixel = SpaceToScreen(space).MapPoint(point);
    return shot.At(static_cast<int>(pixel.x), shot.Height() - 1 - static_cast<int>(pixel.y));
  }

  // Compares exactly, so pixels blended at an edge are not counted.
  static long Count(const Picture& shot, Color color) { return std::ranges::count(shot.Pixels(), Pixel::From(color)); }
};

}  // namespace plumfall

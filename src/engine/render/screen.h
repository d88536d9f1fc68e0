#pragma once
// The size of what the game is drawn on. Screen points are pixels from the bottom left of the window.

#include "base/math.h"
#include "base/signal.h"

namespace plumfall {

class Screen {
 public:
  // The width of the play area in canvas units.
  static constexpr float kCanvasWidth = 1080;
  static constexpr float kWidestAspect = 3.0f / 4;

  // The whole window, in pixels.
  [[nodiscard]] static Vec2 Size();
  static void SetSize(Vec2 pixels);
  [[nodiscard]] static Signal<>& Resized();

  // Keeps that many canvas units at the foot of the window out of the play area, for a banner. To the game a change
  // is a resize.
  static void SetFootReserve(float canvasUnits);
  [[nodiscard]] static float FootReserve();

  // The middle of the window, cut to at most 3:4, in pixels. This is "the screen" to the game's rules and layouts; a
  // wider window shows the backdrop at its sides.
  [[nodiscard]] static Rect PlayArea();
  [[nodiscard]] static float Width() { return PlayArea().Width(); }
  [[nodiscard]] static float Height() { return PlayArea().Height(); }

  [[nodiscard]] static float PixelsPerCanvasUnit() { return Width() / kCanvasWidth; }
  // The play area in canvas units: 1080 wide and at least 1440 high.
  [[nodiscard]] static Vec2 CanvasSize() { return {kCanvasWidth, Height() * kCanvasWidth / Width()}; }
};

}  // namespace plumfall

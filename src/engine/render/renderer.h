#pragma once
// Draws the stage on a device, and takes screenshots.

#include <memory>

#include "engine/assets/picture.h"
#include "engine/assets/sprite.h"

namespace plumfall {

class Device;
class FrameAllowance;
class DrawList;
class GlyphCache;
class SpriteCache;

// A live frame never waits long for a picture: it makes do with another size until the right one is ready.
enum class Pace { Live, Complete };

class Renderer {
 public:
  // The device must outlive the renderer.
  Renderer(Device& device, Pace pace);
  ~Renderer();

  void DrawFrame();

 private:
  Device& device_;
  std::unique_ptr<FrameAllowance> allowance_;
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<GlyphCache> glyphs_;
  std::unique_ptr<DrawList> list_;
};

// The stage as it stands, complete and at the screen's size. It needs no window, and takes about a tenth of a second.
[[nodiscard]] Picture CaptureScreen();

// Has the window prepare a sprite in the background, for drawing at that multiple of its natural size on the canvas.
void PreloadSprite(const Sprite& sprite, float scale = 1);

}  // namespace plumfall

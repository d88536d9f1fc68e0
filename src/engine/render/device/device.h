#pragma once
// What turns triangles into pixels: the window's graphics card, or plain code for screenshots. Device positions are
// pixels from the top left.

#include <memory>
#include <vector>

#include "base/math.h"
#include "engine/assets/picture.h"

namespace plumfall {

enum class Blend { Normal, Additive };

// It must not outlive its device.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual void Write(int left, int top, const Picture& pixels) = 0;
};

struct TextureRegion {
  // Null for plain colour.
  const Texture* texture = nullptr;
  // Fractions of the texture, from its top left.
  Rect area;
};

struct DeviceVertex {
  Vec2 position;
  Pixel color;
  Vec2 uv;
};

// A run of triangles that share their settings.
struct Batch {
  const Texture* texture = nullptr;
  Blend blend = Blend::Normal;
  // Whole pixels, inside the screen.
  Rect clip;
  int firstVertex = 0;
  int vertexCount = 0;
  // Indices count from the batch's first vertex.
  int firstIndex = 0;
  int indexCount = 0;
};

struct Geometry {
  std::vector<DeviceVertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
};

class Device {
 public:
  virtual ~Device() = default;
  [[nodiscard]] virtual std::unique_ptr<Texture> CreateTexture(Picture pixels) = 0;
  virtual void Draw(Pixel background, const Geometry& geometry) = 0;
};

}  // namespace plumfall

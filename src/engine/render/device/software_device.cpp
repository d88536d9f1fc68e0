/*
 * Rasterises triangles into a picture in memory. Draw fills the frame with the background and
 * paints the batches in order, testing the pixel centres around a triangle against its three
 * edges. The tests use whole numbers, so they are exact, and the same edge areas then serve as
 * weights for mixing the corners' colours and texture positions. Colours stay floats from 0 to 255
 * until Paint rounds them into the frame.
 */
#include "engine/render/device/software_device.h"

namespace plumfall {
namespace {

// Corners snap to this fraction of a pixel, so that neighbouring triangles agree exactly on their shared edge.
constexpr int64_t kSubpixels = 256;
// Beyond this, the products of edge tests would overflow.
constexpr float kFarthestPixel = 1e6f;

// Channels from 0 to 255.
Color Widen(Pixel pixel) { return Color{1.0f * pixel.r, 1.0f * pixel.g, 1.0f * pixel.b, 1.0f * pixel.a}; }

class SoftwareTexture : public Texture {
 public:
  explicit SoftwareTexture(Picture pixels) : pixels_(std::move(pixels)) {}

  void Write(int left, int top, const Picture& pixels) override {
    for (int y = 0; y < pixels.Height(); ++y) {
      for (int x = 0; x < pixels.Width(); ++x) pixels_.At(left + x, top + y) = pixels.At(x, y);
    }
  }

  // Mixes the four nearest pixels. Pixel centres lie at halves, hence the 0.5: in a texture 4
  // wide, u = 0.5 gives 1.5, an even mix of columns 1 and 2. The clamp repeats the border pixels
  // instead of reading outside.
  [[nodiscard]] Color Sample(Vec2 uv) const {
    const float x = std::clamp(uv.x * pixels_.Width() - 0.5f, 0.0f, pixels_.Width() - 1.0f);
    const float y = std::clamp(uv.y * pixels_.Height() - 0.5f, 0.0f, pixels_.Height() - 1.0f);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, pixels_.Width() - 1);
    const int bottom = std::min(top + 1, pixels_.Height() - 1);
    const auto across = [&](int row) {
      return Lerp(Widen(pixels_.At(left, row)), Widen(pixels_.At(right, row)), x - left);
    };
    return Lerp(across(top), across(bottom), y - top);
  }

 private:
  Picture pixels_;
};

class Edge {
 public:
  Edge(Vec2 from, Vec2 to) : x_(Snap(from.x)), y_(Snap(from.y)), across_(Snap(to.x) - x_), down_(Snap(to.y) - y_) {}

  // 1.5 pixels become 384.
  [[nodiscard]] static int64_t Snap(float pixels) { return std::llround(pixels * kSubpixels); }

  // Twice the signed area between the edge and a point.
  [[nodiscard]] int64_t Area(int64_t x, int64_t y) const { return across_ * (y - y_) - down_ * (x - x_); }
  // A pixel centre right on an edge belongs to only one of the two triangles that share it.
  [[nodiscard]] bool Admits(int64_t area) const {
    // With y pointing down and the inside at positive areas, an edge that runs up is a left edge
    // and one that runs right is a top edge. Those two kinds keep the centres that lie on them.
    // The neighbouring triangle runs along the shared edge the other way, so it refuses them.
    return area > 0 || (area == 0 && (down_ < 0 || (down_ == 0 && across_ > 0)));
  }

 private:
  // These two come first because across_ and down_ are initialised from them.
  int64_t x_;
  int64_t y_;
  int64_t across_;
  int64_t down_;
};

// NaN fails the comparisons too, so a triangle with such a corner is not drawn.
bool IsInRange(Vec2 point) { return std::abs(point.x) < kFarthestPixel && std::abs(point.y) < kFarthestPixel; }

void Paint(Pixel& target, Color source, Blend blend) {
  const float alpha = source.a / 255;
  if (alpha <= 0) return;
  // A source of 200 with alpha 51 has a share of 0.2. Over a target of 100 it gives 40 + 80 = 120
  // normally and 40 + 100 = 140 when additive, where the sum can pass 255 and is capped below. The
  // target keeps its own alpha.
  const Color mixed = source * alpha + Widen(target) * (blend == Blend::Additive ? 1 : 1 - alpha);
  const auto byte = [](float value) { return static_cast<uint8_t>(std::min(value, 255.0f) + 0.5f); };
  target = {byte(mixed.r), byte(mixed.g), byte(mixed.b), target.a};
}

}  // namespace

std::unique_ptr<Texture> SoftwareDevice::CreateTexture(Picture pixels) {
  return std::make_unique<SoftwareTexture>(std::move(pixels));
}

void SoftwareDevice::Draw(Pixel background, const Geometry& geometry) {
  std::ranges::fill(frame_.Pixels(), background);
  for (const Batch& batch : geometry.batches) {
    const auto corner = [&](int i) {
      return geometry.vertices.at(batch.firstVertex + geometry.indices[batch.firstIndex + i]);
    };
    for (int i = 0; i + 2 < batch.indexCount; i += 3) DrawTriangle(batch, corner(i), corner(i + 1), corner(i + 2));
  }
}

void SoftwareDevice::DrawTriangle(const Batch& batch, DeviceVertex a, DeviceVertex b, DeviceVertex c) {
  if (!IsInRange(a.position) || !IsInRange(b.position) || !IsInRange(c.position)) return;
  const int64_t area = Edge(a.position, b.position).Area(Edge::Snap(c.position.x), Edge::Snap(c.position.y));
  // A triangle without area covers nothing, and perArea would divide by zero.
  if (area == 0) return;
  // Swapping two corners turns the triangle round, so that inside points have positive areas for
  // all three edges. Mirrored sprites are therefore drawn as well.
  if (area < 0) std::swap(b, c);

  const Edge facingA(b.position, c.position);
  const Edge facingB(c.position, a.position);
  const Edge facingC(a.position, b.position);
  const Rect frame{{}, {static_cast<float>(frame_.Width()), static_cast<float>(frame_.Height())}};
  // Cutting the bounds to the frame keeps the loops below within the picture.
  const Rect bounds = Rect{a.position, a.position}
                          .Including(b.position)
                          .Including(c.position)
                          .Intersection(batch.clip)
                          .Intersection(frame);
  const auto* texture = static_cast<const SoftwareTexture*>(batch.texture);
  // An edge's area, divided by the whole, is the weight of the corner facing it: 1 at that corner
  // and 0 on the edge. The three add up to 1, so a's weight is implied by starting from its
  // colour.
  const float perArea = 1 / static_cast<float>(std::abs(area));
  const Color colorA = Widen(a.color);
  const Color towardsB = Widen(b.color) - colorA;
  const Color towardsC = Widen(c.color) - colorA;

  for (int y = static_cast<int>(bounds.min.y); y < bounds.max.y; ++y) {
    for (int x = static_cast<int>(bounds.min.x); x < bounds.max.x; ++x) {
      // The centre of pixel 2 is 2 * 256 + 128 = 640.
      const int64_t centerX = x * kSubpixels + kSubpixels / 2;
      const int64_t centerY = y * kSubpixels + kSubpixels / 2;
      const int64_t areaB = facingB.Area(centerX, centerY);
      const int64_t areaC = facingC.Area(centerX, centerY);
      if (!facingB.Admits(areaB) || !facingC.Admits(areaC) || !facingA.Admits(facingA.Area(centerX, centerY))) continue;
      const float weightB = areaB * perArea;
      const float weightC = areaC * perArea;
      Color color = colorA + towardsB * weightB + towardsC * weightC;
      if (texture)
        color = color * texture->Sample(a.uv + (b.uv - a.uv) * weightB + (c.uv - a.uv) * weightC) * (1.0f / 255);
      Paint(frame_.At(x, y), color, batch.blend);
    }
  }
}

}  // namespace plumfall

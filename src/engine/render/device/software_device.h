#pragma once
// Draws into a picture by the same rules as a graphics card, which SDL's own software renderer does not: it snaps to
// whole pixels and leaves turned sprites unfiltered.

#include "engine/render/device/device.h"

namespace plumfall {

class SoftwareDevice : public Device {
 public:
  SoftwareDevice(int width, int height) : frame_(width, height) {}

  [[nodiscard]] std::unique_ptr<Texture> CreateTexture(Picture pixels) override;
  void Draw(Pixel background, const Geometry& geometry) override;

  [[nodiscard]] const Picture& Frame() const { return frame_; }

 private:
  void DrawTriangle(const Batch& batch, DeviceVertex a, DeviceVertex b, DeviceVertex c);

  Picture frame_;
};

}  // namespace plumfall

/*
 * Clears and draws through a renderer that it borrows and does not destroy.
 */
#pragma once
// Draws through an SDL renderer.

#include "engine/render/device/device.h"

struct SDL_Renderer;

namespace plumfall {

class SdlDevice : public Device {
 public:
  explicit SdlDevice(SDL_Renderer& renderer) : renderer_(&renderer) {}

  [[nodiscard]] std::unique_ptr<Texture> CreateTexture(Picture pixels) override;
  void Draw(Pixel background, const Geometry& geometry) override;

 private:
  // Must stay alive for as long as the device draws.
  SDL_Renderer* renderer_;
};

}  // namespace plumfall

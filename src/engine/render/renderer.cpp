/*
 * Gathers the drawables into one list, which gets its sprites and glyphs from two caches, and
 * hands the result to the device.
 */
#include "engine/render/renderer.h"

#include "base/log.h"
#include "engine/render/device/software_device.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/text/glyph_cache.h"

namespace plumfall {
namespace {

// Without a window nobody takes these, so each is listed once.
AppStatic<std::vector<std::pair<Sprite, float>>> preloads;

}  // namespace

// Both caches refer to the allowance and the list refers to both caches, so the members are built
// in this order and destroyed in reverse.
Renderer::Renderer(Device& device, Pace pace)
    : device_(device),
      allowance_(std::make_unique<FrameAllowance>(pace)),
      sprites_(std::make_unique<SpriteCache>(device, *allowance_)),
      glyphs_(std::make_unique<GlyphCache>(device, *allowance_)),
      list_(std::make_unique<DrawList>(*sprites_, *glyphs_)) {}

// Defined here because the header only declares the types that the pointers delete.
Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
  allowance_->Renew();
  sprites_->BeginFrame();
  glyphs_->BeginFrame();
  list_->Clear();
  for (const DrawItem& item : CollectDrawables()) RunIsolated([&] { list_->Add(item); });

  if (!allowance_->IsUnlimited()) {
    // Only a live renderer takes the requests, so a screenshot leaves them for the window. In a
    // play area 540 pixels wide a scale of 1 becomes 0.5.
    for (const auto& [sprite, scale] : std::exchange(*preloads, {})) {
      sprites_->Preload(sprite, scale * Screen::PixelsPerCanvasUnit());
    }
  }
  const Camera* camera = Camera::Main();
  device_.Draw(Pixel::From((camera ? camera->background : kBlack).WithAlpha(1)), list_->Result());
}

Picture CaptureScreen() {
  SoftwareDevice device(static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y));
  Renderer(device, Pace::Complete).DrawFrame();
  return device.Frame();
}

void PreloadSprite(const Sprite& sprite, float scale) {
  // The same sprite at another scale is a separate request.
  const std::pair request{sprite, scale};
  if (sprite && std::ranges::find(*preloads, request) == preloads->end()) preloads->push_back(request);
}

}  // namespace plumfall

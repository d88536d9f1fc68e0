/*
 * Draws fixed loads through SDL alone, so that the benchmarks have a cost to set the game's
 * beside. The constructor brings up video, window and renderer, and both present calls draw
 * through that renderer. Textures are computed in memory pixel by pixel, with no image files. The
 * peak memory reading stands apart and needs no window.
 */
#include "bare_sdl.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace plumfall::bench {
namespace {

constexpr int kSpritePixels = 128;

SDL_Texture* MakeTexture(SDL_Renderer* output, int width, int height, uint32_t (*pixel)(int, int, int, int)) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = pixel(x, y, width, height);
  }
  SDL_Texture* texture = SDL_CreateTexture(output, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) throw std::runtime_error(SDL_GetError());
  // The pitch is in bytes, four to an ARGB8888 pixel: a 128-pixel row takes 512.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

uint32_t Gradient(int /*x*/, int y, int /*width*/, int height) {
  // Multiplying before dividing keeps the integer ramp: with height 960, y = 959 gives 120 + 99 =
  // 219, within one colour byte.
  const auto shade = static_cast<uint32_t>(120 + 100 * y / height);
  return 0xff000000u | shade << 16 | (shade / 2) << 8 | 200u;
}

uint32_t Disc(int x, int y, int width, int /*height*/) {
  const float radius = width / 2.0f;
  const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
  // Fades the rim over one pixel: at width 128, pixel (0, 64) lies 63.502 from the centre, so its
  // alpha is 0.498, stored as 126.
  const float alpha = std::clamp(radius - distance, 0.0f, 1.0f);
  return static_cast<uint32_t>(alpha * 255) << 24 | 0xe05030u;
}

}  // namespace

BareWindow::BareWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  window_ = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth, kWindowHeight,
                             SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(SDL_GetError());
  output_ = SDL_CreateRenderer(window_, -1, 0);
  if (!output_) throw std::runtime_error(SDL_GetError());
}

BareWindow::~BareWindow() {
  if (sprite_) SDL_DestroyTexture(sprite_);
  if (backdrop_) SDL_DestroyTexture(backdrop_);
  if (output_) SDL_DestroyRenderer(output_);
  if (window_) SDL_DestroyWindow(window_);
  // SDL counts subsystem starts, so video stays up if another holder remains.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BareWindow::PresentEmpty() {
  SDL_PumpEvents();
  SDL_SetRenderDrawColor(output_, 0, 0, 0, 255);
  SDL_RenderClear(output_);
  SDL_RenderPresent(output_);
}

void BareWindow::PresentSprites(int frame) {
  // Made on first use, so a run that only presents empty frames holds no textures.
  if (!backdrop_) backdrop_ = MakeTexture(output_, kWindowWidth, kWindowHeight, Gradient);
  if (!sprite_) sprite_ = MakeTexture(output_, kSpritePixels, kSpritePixels, Disc);
  SDL_PumpEvents();
  SDL_RenderCopy(output_, backdrop_, nullptr, nullptr);
  for (int i = 0; i < kBareSprites; ++i) {
    const int size = 40 + (i * 37) % 90;
    // Size stays within 40 to 129, so both divisors are positive and the unrotated square fits the
    // window.
    const SDL_Rect place{(i * 97 + frame) % (kWindowWidth - size), (i * 53) % (kWindowHeight - size), size, size};
    SDL_RenderCopyEx(output_, sprite_, nullptr, &place, (i * 13 + frame) % 360, nullptr, SDL_FLIP_NONE);
  }
  SDL_RenderPresent(output_);
}

size_t PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel reports kB; stoul skips the padding and stops at the unit, so "2048 kB" gives
    // 2097152.
    if (line.starts_with("VmHWM:")) return std::stoul(line.substr(6)) * 1024;
  }
  return 0;
}

}  // namespace plumfall::bench

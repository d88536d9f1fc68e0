#pragma once
// An image in memory: PNG, JPEG and SVG in, PNG out. Usable from any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace plumfall {

// Eight bits a channel, with straight alpha.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  [[nodiscard]] static Pixel From(Color color);
  friend bool operator==(Pixel, Pixel) = default;
};

struct PictureSize {
  int width = 0;
  int height = 0;
};

// Rows run from the top down, as in the files.
class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, Pixel fill = {});

  // None unless the bytes are a sound PNG or JPEG of at most 8192 pixels a side.
  [[nodiscard]] static std::optional<Picture> Decode(std::string_view bytes);
  // The size that a PNG or JPEG states before its pixels, read without decoding them, which takes far longer. None
  // where Decode would surely give none.
  [[nodiscard]] static std::optional<PictureSize> SizeOf(std::string_view bytes);
  // Draws an SVG document that many pixels wide. Only for our own files.
  [[nodiscard]] static std::optional<Picture> FromSvg(std::string_view document, int width);
  // SDL keeps one description of each pixel format for all its surfaces, made with the first and freed with the
  // last, under a lock that the thread checker cannot see. Called on the main thread before another thread makes
  // pictures, this holds the usual ones for good, so that no description is ever handed from one thread to another.
  static void KeepPixelFormats();
  // Empty for an empty picture.
  [[nodiscard]] std::string EncodePng() const;

  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  [[nodiscard]] bool IsEmpty() const { return pixels_.empty(); }
  // The position must lie inside the picture.
  [[nodiscard]] Pixel& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  [[nodiscard]] Pixel At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  [[nodiscard]] std::span<Pixel> Pixels() { return pixels_; }
  [[nodiscard]] std::span<const Pixel> Pixels() const { return pixels_; }

  // What lies outside this picture comes out transparent.
  [[nodiscard]] Picture Cropped(int left, int top, int width, int height) const;
  // Each new pixel is the average of those that it covers.
  [[nodiscard]] Picture Resized(int width, int height) const;
  // Gives transparent pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
  void BleedEdges();

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace plumfall

/*
 * Decodes, measures, encodes and reworks images held as rows of RGBA pixels. Incoming PNG and JPEG
 * bytes pass a check of the size they claim before SDL_image decodes them, and ToPicture then
 * converts the surface and copies its rows. EncodePng goes the other way, through a surface that
 * borrows the pixels and a stream that fills a string. Cropped and Resized return new pictures,
 * while BleedEdges works in place.
 */
#include "engine/assets/picture.h"

#include <SDL_image.h>

#include <cstring>

#include "base/math.h"
#include "engine/assets/sdl_pointer.h"

namespace plumfall {
namespace {

constexpr int kLargestSide = 8192;
constexpr int kBitsPerPixel = 32;

using StreamPointer = SdlPointer<SDL_RWops, SDL_RWclose>;

StreamPointer StreamOver(std::string_view bytes) {
  return StreamPointer(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// A stream that only appends to a string.
StreamPointer StreamInto(std::string& bytes) {
  SDL_RWops* stream = SDL_AllocRW();
  stream->hidden.unknown.data1 = &bytes;
  stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // SdlPointer calls this through SDL_RWclose, so it must free the stream itself.
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return StreamPointer(stream);
}

int64_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  int64_t value = 0;
  // Stops at the end of the bytes, so a cut-off header reads as a smaller number or 0. The bytes
  // 01 02 give 258.
  for (size_t i = at; i < at + count && i < bytes.size(); ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

struct ClaimedSize {
  int64_t width = 0;
  int64_t height = 0;
};

// The size that a PNG or JPEG claims, read before decoding: a tiny file can ask for gigabytes.
std::optional<ClaimedSize> Claimed(std::string_view bytes) {
  // The PNG signature and the header chunk's length and type take 16 bytes; width and height
  // follow, four bytes each.
  if (bytes.starts_with("\x89PNG")) return ClaimedSize{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
  if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
  // Walks the JPEG's segments from just after the opening marker. Past the end BigEndian gives 0,
  // which ends the loop.
  for (size_t at = 2; BigEndian(bytes, at, 1) == 0xff;) {
    const int64_t marker = BigEndian(bytes, at + 1, 1);
    // Markers c0 to cf open a frame, except c4, c8 and cc. After the marker come two bytes of
    // length and one of precision, then height and width.
    const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (startsFrame) return ClaimedSize{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    const bool isPadding = marker == 0xff;
    // The length counts its own two bytes but not the marker's, hence the 2: a segment at 2 with
    // length 16 is followed by one at 20.
    at += isPadding ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return std::nullopt;
}

bool IsDecodable(const ClaimedSize& size) {
  return size.width > 0 && size.height > 0 && std::max(size.width, size.height) <= kLargestSide;
}

// Averages pixels with each colour weighted by its opacity.
class PixelMix {
 public:
  // An opaque red pixel and a clear black one of equal weight average to full red at alpha 128,
  // not to a dark red.
  void Add(Pixel pixel, float weight) {
    const float opacity = pixel.a * weight;
    red_ += pixel.r * opacity;
    green_ += pixel.g * opacity;
    blue_ += pixel.b * opacity;
    opacity_ += opacity;
    weight_ += weight;
  }

  [[nodiscard]] Pixel Average() const {
    if (opacity_ <= 0) return {};
    const auto byte = [](float value) { return static_cast<uint8_t>(value + 0.5f); };
    return {byte(red_ / opacity_), byte(green_ / opacity_), byte(blue_ / opacity_), byte(opacity_ / weight_)};
  }

 private:
  float red_ = 0;
  float green_ = 0;
  float blue_ = 0;
  float opacity_ = 0;
  float weight_ = 0;
};

}  // namespace

std::optional<Picture> ToPicture(SurfacePointer surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
  Picture picture(surface->w, surface->h);
  for (int y = 0; y < surface->h; ++y) {
    // Rows are copied one by one because a surface's pitch may exceed its width in bytes.
    const char* row = static_cast<const char*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    std::memcpy(&picture.At(0, y), row, surface->w * sizeof(Pixel));
  }
  return picture;
}

SurfacePointer ViewAsSurface(const Picture& picture) {
  return SurfacePointer(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.Pixels().data()), picture.Width(),
                                                           picture.Height(), kBitsPerPixel,
                                                           picture.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
}

Pixel Pixel::From(Color color) {
  const auto byte = [](float value) {
    // The test for value > 0 sends NaN to 0 along with the negatives; 0.5 gives 128.
    return static_cast<uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Negative sides count as 0. The pixel count uses the clamped members, so they must stay declared
// before pixels_.
Picture::Picture(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(static_cast<size_t>(width_) * height_, fill) {}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  const std::optional<ClaimedSize> size = Claimed(bytes);
  if (!size || !IsDecodable(*size)) return std::nullopt;
  const StreamPointer stream = StreamOver(bytes);
  // IMG_isPNG puts the stream back where it was, so the loader starts from the first byte.
  const bool isPng = IMG_isPNG(stream.get());
  return ToPicture(SurfacePointer(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get())));
}

std::optional<PictureSize> Picture::SizeOf(std::string_view bytes) {
  const std::optional<ClaimedSize> size = Claimed(bytes);
  if (!size || !IsDecodable(*size)) return std::nullopt;
  return PictureSize{static_cast<int>(size->width), static_cast<int>(size->height)};
}

std::optional<Picture> Picture::FromSvg(std::string_view document, int width) {
  if (document.empty()) return std::nullopt;
  // Height 0 lets SDL_image keep the document's proportions.
  return ToPicture(SurfacePointer(IMG_LoadSizedSVG_RW(StreamOver(document).get(), width, 0)));
}

void Picture::KeepPixelFormats() {
  // Decoded bitmaps, drawn SVG and rendered glyphs, and what they are converted to.
  static const bool kept = [] {
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB24,
                                SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_XRGB8888, SDL_PIXELFORMAT_XBGR8888}) {
      // Never freed, so the format's reference count cannot drop to zero.
      SDL_AllocFormat(format);
    }
    return true;
  }();
  static_cast<void>(kept);
}

std::string Picture::EncodePng() const {
  std::string bytes;
  // The 0 leaves closing to the stream pointer. A failed save returns nothing rather than the part
  // already written.
  if (IsEmpty() || IMG_SavePNG_RW(ViewAsSurface(*this).get(), StreamInto(bytes).get(), 0) != 0) return {};
  return bytes;
}

Picture Picture::Cropped(int left, int top, int width, int height) const {
  Picture part(width, height);
  // Visits only the overlap: with left at -1, column 0 lands in column 1 and the part's own column
  // 0 stays clear.
  for (int y = std::max(top, 0); y < std::min(top + height, height_); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + width, width_); ++x) part.At(x - left, y - top) = At(x, y);
  }
  return part;
}

Picture Picture::Resized(int width, int height) const {
  Picture resized(width, height);
  // Source pixels to each new one. From 3 columns to 2 the step is 1.5, so the first new pixel
  // takes all of column 0 and half of column 1.
  const Vec2 step{static_cast<float>(width_) / width, static_cast<float>(height_) / height};
  const auto overlap = [](int cell, float from, float to) {
    return std::min<float>(cell + 1, to) - std::max<float>(cell, from);
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Vec2 from{x * step.x, y * step.y};
      const Vec2 to = from + step;
      PixelMix mix;
      for (int row = static_cast<int>(from.y); row < to.y && row < height_; ++row) {
        for (int column = static_cast<int>(from.x); column < to.x && column < width_; ++column) {
          mix.Add(At(column, row), overlap(column, from.x, to.x) * overlap(row, from.y, to.y));
        }
      }
      resized.At(x, y) = mix.Average();
    }
  }
  return resized;
}

void Picture::BleedEdges() {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a != 0) continue;
      Pixel strongest;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height_ - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width_ - 1); ++column) {
          // Filled pixels keep alpha 0 and so never count as visible themselves; colour spreads by
          // just one pixel, whatever the order of the scan.
          if (At(column, row).a > strongest.a) strongest = At(column, row);
        }
      }
      At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

}  // namespace plumfall

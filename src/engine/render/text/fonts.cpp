#include "engine/render/text/fonts.h"

#include <SDL_ttf.h>

#include <map>

#include "base/app_static.h"
#include "base/log.h"
#include "base/unicode.h"
#include "engine/assets/assets.h"
#include "engine/assets/sdl_pointer.h"

namespace plumfall {
namespace {

// SDL measures in whole pixels, so it is asked at a size at which rounding no longer shows.
constexpr int kMeasuringSize = 1000;
constexpr Pixel kClearWhite{255, 255, 255, 0};

using FontPointer = SdlPointer<TTF_Font, TTF_CloseFont>;

AppStatic<Fonts> fonts;

// Lays one picture's coverage over another's.
void Overlay(Picture& target, const Picture& source, int left, int top) {
  for (int y = 0; y < std::min(source.Height(), target.Height() - top); ++y) {
    for (int x = 0; x < std::min(source.Width(), target.Width() - left); ++x) {
      uint8_t& alpha = target.At(left + x, top + y).a;
      alpha = static_cast<uint8_t>(std::min(alpha + source.At(x, y).a, 255));
    }
  }
}

// Cuts a picture down to its ink and a margin of one pixel. The pen is given in the picture's pixels.
GlyphPixels Trim(const Picture& picture, int penX, int penY, int pixelsPerEm) {
  int left = picture.Width();
  int top = picture.Height();
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y).a == 0) continue;
      left = std::min(left, x - 1);
      top = std::min(top, y - 1);
      right = std::max(right, x + 2);
      bottom = std::max(bottom, y + 2);
    }
  }
  if (right < 0) return {};

  const auto inEms = [&](int x, int y) { return Vec2{1.0f * (x - penX), 1.0f * (penY - y)} / pixelsPerEm; };
  GlyphPixels glyph{Picture(right - left, bottom - top, kClearWhite), {inEms(left, bottom), inEms(right, top)}};
  Overlay(glyph.picture, picture.Cropped(left, top, right - left, bottom - top), 0, 0);
  return glyph;
}

}  // namespace

// One font file. A missing one has no characters.
class Fonts::Face {
 public:
  explicit Face(std::string_view asset) {
    const std::string path = Assets::PathOf(asset).value_or("");
    // Changing a font's size empties SDL's own cache, so measuring and drawing each have their own.
    for (FontPointer* font : {&measuring_, &drawing_}) {
      font->reset(TTF_OpenFont(path.c_str(), kMeasuringSize));
      if (*font) TTF_SetFontHinting(font->get(), TTF_HINTING_NONE);
    }
    if (!drawing_) measuring_.reset();
    if (!measuring_) Assets::ReportMissing("font", asset);
  }

  [[nodiscard]] bool Has(char32_t character) const {
    return measuring_ && TTF_GlyphIsProvided32(measuring_.get(), character);
  }

  float Advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew && measuring_) {
      TTF_GlyphMetrics32(measuring_.get(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
    }
    return static_cast<float>(entry->second) / kMeasuringSize;
  }

  // SDL's kerning query does not read the tables of OpenType fonts, but its shaping does.
  float Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings_.try_emplace({left, right});
    if (isNew && measuring_) {
      entry->second = ShapedWidth({left, right}) - ShapedWidth({left}) - ShapedWidth({right}) + ShapedWidth({});
    }
    return static_cast<float>(entry->second) / kMeasuringSize;
  }

  GlyphPixels Rasterize(char32_t character, int pixelsPerEm, int growth) {
    TTF_Font* font = drawing_.get();
    if (!font) return {};
    if (std::exchange(drawingSize_, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(font, pixelsPerEm);
    Picture picture = Render(character, 0);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const int penX = std::max(-left, 0) + growth;
    const int penY = std::max(TTF_FontAscent(font), top) + growth;
    if (growth > 0) {
      // SDL's outline is a hollow stroke along the glyph's edge.
      Picture grown = Render(character, growth);
      Overlay(grown, picture, growth, growth);
      picture = std::move(grown);
    }
    return Trim(picture, penX, penY, pixelsPerEm);
  }

 private:
  // The bars keep ink that overhangs at either end out of the measure.
  int ShapedWidth(std::u32string text) {
    const auto [entry, isNew] = shapedWidths_.try_emplace(text);
    if (isNew) TTF_SizeUTF8(measuring_.get(), EncodeUtf8(U'|' + text + U'|').c_str(), &entry->second, nullptr);
    return entry->second;
  }

  Picture Render(char32_t character, int outline) {
    if (TTF_GetFontOutline(drawing_.get()) != outline) TTF_SetFontOutline(drawing_.get(), outline);
    return ToPicture(SurfacePointer(TTF_RenderGlyph32_Blended(drawing_.get(), character, {255, 255, 255, 255})))
        .value_or(Picture());
  }

  FontPointer measuring_;
  FontPointer drawing_;
  int drawingSize_ = kMeasuringSize;
  std::map<char32_t, int> advances_;
  std::map<std::pair<char32_t, char32_t>, int> kernings_;
  std::map<std::u32string, int> shapedWidths_;
};

Fonts& Fonts::Get() { return *fonts; }

Fonts::Fonts() {
  TTF_Init();
  main_ = std::make_unique<Face>("fonts/main.otf");
}

Fonts::~Fonts() {
  main_.reset();
  fallback_.reset();
  TTF_Quit();
}

bool Fonts::Has(char32_t character) { return FaceFor(character).Has(character & ~kFallbackFirst); }

float Fonts::Advance(char32_t character) { return FaceFor(character).Advance(character & ~kFallbackFirst); }

float Fonts::Kerning(char32_t left, char32_t right) {
  Face& face = FaceFor(left);
  return &face == &FaceFor(right) ? face.Kerning(left & ~kFallbackFirst, right & ~kFallbackFirst) : 0;
}

GlyphPixels Fonts::Rasterize(char32_t character, int pixelsPerEm, int growthPixels) {
  return FaceFor(character).Rasterize(character & ~kFallbackFirst, pixelsPerEm, growthPixels);
}

Fonts::Face& Fonts::FaceFor(char32_t character) {
  if (!(character & kFallbackFirst) && main_->Has(character)) return *main_;
  if (!fallback_) fallback_ = std::make_unique<Face>("fonts/fallback.otf");
  return fallback_->Has(character & ~kFallbackFirst) ? *fallback_ : *main_;
}

}  // namespace plumfall

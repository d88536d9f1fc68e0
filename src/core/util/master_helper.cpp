/*
 * Tests layer masks, rounds to decimal digits and checks names. HasLayer turns an index into a
 * one-bit mask for HasLayerValue, the rounding methods scale by a power of ten and back, and
 * ValidateName decodes UTF-8 and tests each character.
 */
#include "core/util/master_helper.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cwctype>

#include "base/unicode.h"

namespace plumfall {
namespace {

constexpr int kLayerCount = 32;
constexpr std::u32string_view kNamePunctuation = U"' .-";

float ScaleFor(int digits) { return std::pow(10.0f, static_cast<float>(digits)); }

// The C library's Unicode tables, whatever the player's locale is.
class UnicodeClasses {
 public:
  UnicodeClasses() = default;
  // A copy would free the same locale twice.
  UnicodeClasses(const UnicodeClasses&) = delete;
  UnicodeClasses& operator=(const UnicodeClasses&) = delete;
  ~UnicodeClasses() {
    if (locale_) freelocale(locale_);
  }

  [[nodiscard]] bool IsLetterMarkOrDigit(char32_t character) const {
    // newlocale gives null where the system lacks C.UTF-8. The process's current locale then
    // decides, without the extra test for combining marks.
    if (!locale_) return std::iswalnum(character);
    return iswalnum_l(character, locale_) || iswctype_l(character, wctype_l("combining", locale_), locale_);
  }

 private:
  locale_t locale_ = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
};

}  // namespace

bool MasterHelper::HasLayer(int idxLayerCheck, uint32_t valueAllLayer) {
  // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so the index
  // wraps: 33 tests layer 1.
  return HasLayerValue(1u << PositiveModulo(idxLayerCheck, kLayerCount), valueAllLayer);
}

bool MasterHelper::HasLayerValue(uint32_t valueLayerCheck, uint32_t valueAllLayer) {
  // An empty first mask gives true.
  return (valueLayerCheck & valueAllLayer) == valueLayerCheck;
}

float MasterHelper::Round(float value, int indexRound) {
  // Round(0.125f, 2) scales to 12.5, which goes to the even 12 and gives 0.12.
  return std::nearbyint(value * ScaleFor(indexRound)) / ScaleFor(indexRound);
}

float MasterHelper::Floor(float value, int indexRound) {
  return std::floor(value * ScaleFor(indexRound)) / ScaleFor(indexRound);
}

float MasterHelper::Ceil(float value, int indexRound) {
  return std::ceil(value * ScaleFor(indexRound)) / ScaleFor(indexRound);
}

bool MasterHelper::ValidateName(std::string_view input) {
  if (input.empty() || input.front() == ' ') return false;
  const UnicodeClasses classes;
  return std::ranges::all_of(DecodeUtf8(input), [&](char32_t character) {
    return kNamePunctuation.find(character) != std::u32string_view::npos || classes.IsLetterMarkOrDigit(character);
  });
}

}  // namespace plumfall

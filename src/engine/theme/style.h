#pragma once
// The game's palette and text styles.

#include "base/color.h"

namespace plumfall::ui {

// The one outline colour.
inline constexpr Color kInk = Color::FromHex(0x4a2511);
// Running text on cream, and its quieter form.
inline constexpr Color kBrown = Color::FromHex(0x7a4420);
inline constexpr Color kSoftBrown = Color::FromHex(0xa9713f);
inline constexpr Color kCream = Color::FromHex(0xfff3dc);
inline constexpr Color kGold = Color::FromHex(0xffd23e);
inline constexpr Color kGreen = Color::FromHex(0x4cb82a);
inline constexpr Color kBlue = Color::FromHex(0x2b92ea);
inline constexpr Color kAmber = Color::FromHex(0xffa11f);
inline constexpr Color kRed = Color::FromHex(0xea4339);
inline constexpr Color kPurple = Color::FromHex(0x9448e0);
// Over text that stands selected.
inline constexpr Color kSelection = Color::FromHex(0x2b92ea, 0.3f);
// The veil behind a popup.
inline constexpr Color kDim = Color::FromHex(0x1c1030, 0.72f);

// The colours that buttons and bars come in. Green confirms, blue is the other choice, amber titles, red closes.
enum class Tone { Green, Blue, Amber, Red, Purple, Grey };

struct TextStyle {
  float size;
  Color color;
  bool outlined;

  [[nodiscard]] constexpr TextStyle Sized(float fontSize) const { return {fontSize, color, outlined}; }
  [[nodiscard]] constexpr TextStyle Colored(Color textColor) const { return {size, textColor, outlined}; }
};

// Outlined, for any background.
inline constexpr TextStyle kTitle{84, kWhite, true};
inline constexpr TextStyle kHeading{64, kWhite, true};
inline constexpr TextStyle kCaption{42, kWhite, true};
inline constexpr TextStyle kNumber{104, kGold, true};
// Plain, for cream.
inline constexpr TextStyle kStrong{56, kInk, false};
inline constexpr TextStyle kBody{46, kBrown, false};
inline constexpr TextStyle kSmall{36, kSoftBrown, false};

}  // namespace plumfall::ui

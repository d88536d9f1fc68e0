/*
 * Groups compile-time constants as static members, so that they are used without an object.
 */
#pragma once
// Display constants of floating texts and rewards.

#include <string_view>

namespace plumfall {

struct Const {
  static constexpr int Layer_VisualCollectBlock = 8;
  static constexpr std::string_view Tag_Ground = "Ground";

  // Each colour is six hexadecimal digits without a leading hash sign.
  static constexpr std::string_view COLOR_GREEN = "67E61B";
  static constexpr std::string_view COLOR_YELLOW = "FAC004";
  static constexpr std::string_view COLOR_WHILE = "FFFFFF";
  static constexpr std::string_view COLOR_SILVER = "8E8E8E";

  static constexpr float SCALE_TXT_DMG = 5;
  static constexpr float SCALE_TXT_CRIT = 6;
  static constexpr float SCALE_TXT_MISS = 4;
  static constexpr float SCALE_TXT_HEAL = 4;
  static constexpr float SCALE_TXT_EFFECT = 3;
  static constexpr float SCALE_TXT_TRUEDAMAGE = 5;
  static constexpr float SCALE_TXT_BLOCKED = 5;

  // In seconds.
  static constexpr float SLIDE_TIME = 0.3f;
};

}  // namespace plumfall

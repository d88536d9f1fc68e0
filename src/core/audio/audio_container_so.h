#pragma once
// A library of clips, and the names of the clips that several screens play.

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace plumfall {

struct AUDIO_CLIP_NAME {
  static constexpr std::string_view CLICK_BUTTON = "SFX_UI_Button_Click";
  static constexpr std::string_view SOUND_COUNTDOWN_CLOCK = "SFX_CountDown_Clock";
  static constexpr std::string_view End_COUNTDOWN_CLOCK = "SFX_End_CountDown";
  static constexpr std::string_view BGM = "BGM";
};

struct AudioContainerSO {
  // An unknown name is logged as an error and gives an absent clip.
  [[nodiscard]] AudioClip GetClip(std::string_view clipName) const;

  std::vector<AudioClip> clips;
};

}  // namespace plumfall

/*
 * Finds a clip by its exact name, letter case included; of several with the same name the first
 * wins.
 */
#include "core/audio/audio_container_so.h"

#include <algorithm>

#include "engine/assets/assets.h"

namespace plumfall {

AudioClip AudioContainerSO::GetClip(std::string_view clipName) const {
  const auto found = std::ranges::find(clips, clipName, &AudioClip::Name);
  if (found != clips.end()) return *found;
  Assets::ReportMissing("sound", clipName);
  return {};
}

}  // namespace plumfall

#include "core/audio/audio_container_so.h"

#include <algorithm>

#include "base/log.h"

namespace plumfall {

AudioClip AudioContainerSO::GetClip(std::string_view clipName) const {
  const auto found = std::ranges::find(clips, clipName, &AudioClip::Name);
  if (found != clips.end()) return *found;
  LogError("Clip not found: {}", clipName);
  return {};
}

}  // namespace plumfall

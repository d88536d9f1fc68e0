/*
 * Builds the manager's object with a child for each source, then sorts the packaged clips into its
 * two libraries.
 */
#include "core/audio/audio_manager.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"

namespace plumfall {

void BuildAudioManager(GameObject& root) {
  auto& manager = root.Add<AudioManager>();
  manager.soundPlayer = root.AddChild("soundPlayer").Add<AudioSource>();
  manager.musicPlayer = root.AddChild("musicPlayer").Add<AudioSource>();
  for (const std::string& asset : Assets::List("audio")) {
    const std::string name = asset.substr(asset.rfind('/') + 1);
    // Only the clip with exactly this name counts as music; any other lands among the effects.
    AudioContainerSO& library = name == AUDIO_CLIP_NAME::BGM ? manager.musics : manager.commonSound;
    library.clips.push_back(AudioClip::Load(name));
  }
}

}  // namespace plumfall

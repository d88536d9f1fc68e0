#pragma once
// The older scene's sound switch, kept in the preferences, and its music switch, kept for the visit only.

#include "engine/scene/component.h"

namespace plumfall {

class AudioSource;
class Image;

namespace older_merge {

class SoundManager final : public Component {
 public:
  // The sound button.
  void OnButtonClick();
  // The music button.
  void OnClickMusicButton();

  Handle<Image> soundOnIcon;
  Handle<Image> soundOffIcon;
  Handle<Image> musicOnIcon;
  Handle<Image> musicOffIcon;
  // Plays while it is enabled.
  Handle<AudioSource> musciSource;
  bool muted = false;
  // True while the music plays, in spite of the name.
  bool MusicMuted = false;

 private:
  void OnUpdate() override;
  void UpdateIcons() const;
};

}  // namespace older_merge
}  // namespace plumfall

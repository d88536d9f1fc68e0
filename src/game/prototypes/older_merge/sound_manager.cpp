/*
 * Applies the stored sound switch to the icons and the global audio pause every frame, while the
 * music switch changes only its own source and icons.
 */
#include "game/prototypes/older_merge/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "game/prototypes/older_merge/older_prefs.h"
#include "platform/preferences.h"

namespace plumfall::older_merge {
namespace {

void ShowOneOf(const Handle<Image>& on, const Handle<Image>& off, bool isOn) {
  if (on) on->Object().SetActive(isOn);
  if (off) off->Object().SetActive(!isOn);
}

}  // namespace

void SoundManager::OnUpdate() {
  if (!Prefs().HasKey(kMutedKey)) Prefs().SetInt(kMutedKey, 0);
  muted = Prefs().GetInt(kMutedKey) == 1;
  UpdateIcons();
  AudioSource::SetGlobalPause(muted);
}

void SoundManager::OnButtonClick() {
  muted = !muted;
  AudioSource::SetGlobalPause(muted);
  // The next update reads the switch back from the preferences, so without this write the click
  // would be undone a frame later.
  Prefs().SetInt(kMutedKey, muted ? 1 : 0);
  UpdateIcons();
}

void SoundManager::OnClickMusicButton() {
  MusicMuted = !MusicMuted;
  if (musciSource) musciSource->SetEnabled(MusicMuted);
  ShowOneOf(musicOnIcon, musicOffIcon, MusicMuted);
}

void SoundManager::UpdateIcons() const { ShowOneOf(soundOnIcon, soundOffIcon, !muted); }

}  // namespace plumfall::older_merge

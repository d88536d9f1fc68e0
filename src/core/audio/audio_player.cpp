/*
 * Plays one clip on a source of its own object, bypassing the manager's sources but obeying its
 * switches.
 */
#include "core/audio/audio_player.h"

#include "core/audio/audio_manager.h"

namespace plumfall {

void AudioPlayer::Play() {
  // The switch is read only at the start, so turning music off later does not silence this source.
  if (playOneShot || !AudioManager::IsMusicOn()) return;
  audioSource_->clip = audioClip;
  audioSource_->loop = isLoop;
  audioSource_->SetVolume(volume);
  audioSource_->Play();
}

void AudioPlayer::PlayOneShot(float oneShotVolume) {
  if (playOneShot && AudioManager::IsSoundOn()) audioSource_->PlayOneShot(audioClip, oneShotVolume);
}

void AudioPlayer::AdjustVolume(float newVolume) {
  volume = newVolume;
  audioSource_->SetVolume(volume);
}

void AudioPlayer::OnCreate() {
  audioSource_ = Object().GetOrAdd<AudioSource>();
  if (!playOnCreate) return;
  // Both can be called, as playOneShot lets only one of them act.
  Play();
  PlayOneShot(volume);
}

}  // namespace plumfall

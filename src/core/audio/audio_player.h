#pragma once
// Components that play by themselves when a scene creates them.

#include "core/singleton.h"
#include "engine/audio/audio_source.h"

namespace plumfall {

// Either a piece that obeys the music switch or, with `playOneShot`, an effect that obeys the sound switch.
class AudioPlayer : public Component {
 public:
  void Play();
  void PlayOneShot(float oneShotVolume);
  void Stop() { audioSource_->Stop(); }
  void AdjustVolume(float newVolume);

  bool playOnCreate = true;
  bool playOneShot = false;
  bool isLoop = false;
  float volume = 1;
  AudioClip audioClip;

 private:
  void OnCreate() override;

  Handle<AudioSource> audioSource_;
};

// Marks a music object of which only the first is kept, through every scene.
class BackgroundMusic : public SingletonDDOL<BackgroundMusic> {};

}  // namespace plumfall

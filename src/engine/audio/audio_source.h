#pragma once
// Plays sounds for an object: one clip of its own, and any number of one-shots over it.

#include <vector>

#include "base/app_static.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace plumfall {

// Sound ignores the time scale. It stops when the source is disabled and waits while the application is paused.
class AudioSource final : public Component {
 public:
  // These three are read when a sound starts.
  AudioClip clip;
  bool loop = false;
  float pitch = 1;

  bool playOnEnable = false;

  // From 0 to 1. It also reaches the sounds that are playing.
  void SetVolume(float volume);

  // Starts `clip` from its beginning.
  void Play();
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);

  // These reach the one-shots too.
  void Stop();
  void Pause();
  void UnPause();
  [[nodiscard]] bool IsPlaying() const;

  // Holds every source, also those that start while it is on, and lets each go on where it stood. For a mute switch.
  static void SetGlobalPause(bool paused);
  [[nodiscard]] static bool IsGlobalPaused() { return *globalPause_; }

 private:
  struct Voice {
    VoiceId id;
    float volumeScale;
    bool isOneShot;
    bool paused = false;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override;
  void CloneOnto(GameObject& copy) const override;

  void Start(const AudioClip& sound, float volumeScale, bool isOneShot);
  void SetVoicesPaused(bool paused);
  void RefreshVoices() const;

  static inline AppStatic<bool> globalPause_;

  std::vector<Voice> voices_;
  float volume_ = 1;
};

}  // namespace plumfall

#pragma once
// The game's sound effects and music, and the player's switches for them.

#include <string_view>
#include <vector>

#include "core/audio/audio_container_so.h"
#include "core/singleton.h"

namespace plumfall {

class AudioSource;

// The clips are balanced against each other when they are made, so the `volume` arguments are not applied: effects
// play at soundVolume and music at full level.
class AudioManager : public Singleton<AudioManager> {
 public:
  // The switches are on at 1 and off at any other value.
  static constexpr int kOn = 1;
  static constexpr int kOff = 0;

  [[nodiscard]] static int SoundSetting();
  static void SetSoundSetting(int setting);
  [[nodiscard]] static int MusicSetting();
  static void SetMusicSetting(int setting);
  [[nodiscard]] static bool IsSoundOn() { return SoundSetting() == kOn; }
  [[nodiscard]] static bool IsMusicOn() { return MusicSetting() == kOn; }
  // Effects that are playing are not cut.
  static void EnableSound(bool status);
  // Switched-off music plays on unheard.
  static void EnableMusic(bool status);

  [[nodiscard]] static float soundVolume();
  static void SetSoundVolume(float volume);
  [[nodiscard]] static float musicVolume();
  // Going to 0 switches the music off, and leaving 0 switches it on.
  static void SetMusicVolume(float volume);

  // The delay is in scaled seconds.
  void PlayOneShot(std::string_view clipName, float volume = 1, float pitch = 1, float delay = 0);
  void PlayOneShot(const AudioClip& audioClip, float volume = 1, float pitch = 1, float delay = 0);
  void StopSound();

  // Does nothing for a piece that is active already.
  void PlayMusic(std::string_view clipName, float volume = 1, bool isLoop = true);
  void PlayMusic(const AudioClip& clip, float volume = 1, bool isLoop = true);
  // The piece's source, from its start until it is stopped, even if it has run out. Otherwise null.
  [[nodiscard]] AudioSource* IsPlaying(std::string_view clipName) const;
  void StopMusic(std::string_view musicName);
  void StopAllMusic();
  // Starts the piece that was stopped last again.
  void ResumeMusic();

  AudioContainerSO commonSound;
  AudioContainerSO musics;
  Handle<AudioSource> soundPlayer;
  // The pattern of the music sources. It never sounds itself.
  Handle<AudioSource> musicPlayer;

 private:
  void OnCreate() override;
  Routine PlayAfter(AudioClip clip, float volume, float pitch, float delay);
  AudioSource& TakeMusicSource();
  void Retire(AudioSource& source);

  std::vector<Handle<AudioSource>> activeAudioSources_;
  std::vector<Handle<AudioSource>> inActiveAudioSources_;
  AudioClip lastStopped_;
  bool lastStoppedLoops_ = true;
};

// Plays an effect if the scene has an audio manager.
void PlaySound(std::string_view clipName, float pitch = 1, float delay = 0);

// The manager with its two sources and every packaged clip.
void BuildAudioManager(GameObject& root);

}  // namespace plumfall

/*
 * Keeps the sound and music settings in the preferences and plays clips accordingly. The settings
 * are read afresh at each use, and their functions are static, so they work without a manager in
 * the scene. Effects share soundPlayer and start from a routine that can wait first. Each piece of
 * music has a source of its own, which moves from the idle list to the active one in PlayMusic and
 * back in Retire.
 */
#include "core/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/templates.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr std::string_view kSoundSettingKey = "sound_setting";
constexpr std::string_view kMusicSettingKey = "music_setting";
constexpr std::string_view kSoundVolumeKey = "sound_vol";
constexpr std::string_view kMusicVolumeKey = "music_vol";
constexpr int kReadyMusicSources = 2;

float MusicLevel() { return AudioManager::IsMusicOn() ? 1 : 0; }

}  // namespace

int AudioManager::SoundSetting() { return Prefs().GetInt(kSoundSettingKey, kOn); }

void AudioManager::SetSoundSetting(int setting) { Prefs().SetInt(kSoundSettingKey, setting); }

int AudioManager::MusicSetting() { return Prefs().GetInt(kMusicSettingKey, kOn); }

void AudioManager::SetMusicSetting(int setting) { Prefs().SetInt(kMusicSettingKey, setting); }

void AudioManager::EnableSound(bool status) { SetSoundSetting(status ? kOn : kOff); }

void AudioManager::EnableMusic(bool status) {
  SetMusicSetting(status ? kOn : kOff);
  // The setting is stored even without a manager; PlayMusic applies it to pieces that start later.
  const AudioManager* manager = Instance();
  if (!manager) return;
  for (const Handle<AudioSource>& source : manager->activeAudioSources_) source->SetVolume(MusicLevel());
}

float AudioManager::soundVolume() { return Prefs().GetFloat(kSoundVolumeKey, 1); }

void AudioManager::SetSoundVolume(float volume) { Prefs().SetFloat(kSoundVolumeKey, volume); }

float AudioManager::musicVolume() { return Prefs().GetFloat(kMusicVolumeKey, 1); }

void AudioManager::SetMusicVolume(float volume) {
  // Must come before the new volume is stored, as it compares with the old one. A change from 0.5
  // to 0.8 leaves the switch alone, so music that was switched off stays off.
  if (volume <= 0 || musicVolume() <= 0) EnableMusic(volume > 0);
  Prefs().SetFloat(kMusicVolumeKey, volume);
}

void AudioManager::PlayOneShot(std::string_view clipName, float volume, float pitch, float delay) {
  // Testing the switch before the lookup means that an unknown name is reported only while sound
  // is on.
  if (IsSoundOn()) PlayOneShot(commonSound.GetClip(clipName), volume, pitch, delay);
}

void AudioManager::PlayOneShot(const AudioClip& audioClip, float /*volume*/, float pitch, float delay) {
  // The switch and the volume are taken at the time of the call, not when the delay ends.
  if (IsSoundOn() && audioClip) StartRoutine(PlayAfter(audioClip, soundVolume(), pitch, delay));
}

void AudioManager::StopSound() { soundPlayer->Stop(); }

void AudioManager::PlayMusic(std::string_view clipName, float volume, bool isLoop) {
  PlayMusic(musics.GetClip(clipName), volume, isLoop);
}

void AudioManager::PlayMusic(const AudioClip& clip, float /*volume*/, bool isLoop) {
  // A piece that has run out still counts as playing and must be stopped before it can start
  // again. Other pieces are left to play alongside.
  if (!clip || IsPlaying(clip.Name())) return;
  AudioSource& source = TakeMusicSource();
  activeAudioSources_.emplace_back(source);
  source.clip = clip;
  source.loop = isLoop;
  source.SetVolume(MusicLevel());
  source.Play();
}

AudioSource* AudioManager::IsPlaying(std::string_view clipName) const {
  for (const Handle<AudioSource>& source : activeAudioSources_) {
    if (source->clip.Name() == clipName) return source.Get();
  }
  return nullptr;
}

void AudioManager::StopMusic(std::string_view musicName) {
  if (AudioSource* source = IsPlaying(musicName)) Retire(*source);
}

// Retire takes each source off the list, which ends the loop. The piece started latest goes last,
// so it is the one that ResumeMusic brings back.
void AudioManager::StopAllMusic() {
  while (!activeAudioSources_.empty()) Retire(*activeAudioSources_.front());
}

void AudioManager::ResumeMusic() { PlayMusic(lastStopped_, 1, lastStoppedLoops_); }

void AudioManager::OnCreate() {
  Singleton::OnCreate();
  for (int i = 0; i < kReadyMusicSources; ++i) {
    // Needs musicPlayer to be set by now, as the idle sources are clones of its object.
    inActiveAudioSources_.emplace_back(Clone(musicPlayer->Object(), &Object()).Require<AudioSource>());
  }
  Object().KeepAcrossScenes();
}

// The clip is taken by value because the routine can outlive the caller's argument while it waits.
Routine AudioManager::PlayAfter(AudioClip clip, float volume, float pitch, float delay) {
  if (delay > 0) co_await WaitSeconds(delay);
  // The player is shared by all effects, so the pitch is set only after the wait, right before
  // playing.
  soundPlayer->pitch = pitch;
  soundPlayer->PlayOneShot(clip, volume);
}

AudioSource& AudioManager::TakeMusicSource() {
  // With no idle source left, the pool grows; Retire later adds the new source to the idle list.
  if (inActiveAudioSources_.empty()) return musicPlayer->Object().Add<AudioSource>();
  AudioSource& source = *inActiveAudioSources_.front();
  inActiveAudioSources_.erase(inActiveAudioSources_.begin());
  return source;
}

void AudioManager::Retire(AudioSource& source) {
  source.Stop();
  // The clip and loop flag are noted before the source becomes idle, since its next piece
  // overwrites them.
  lastStopped_ = source.clip;
  lastStoppedLoops_ = source.loop;
  std::erase(activeAudioSources_, Handle(source));
  inActiveAudioSources_.emplace_back(source);
}

void PlaySound(std::string_view clipName, float pitch, float delay) {
  if (AudioManager* manager = AudioManager::Instance()) manager->PlayOneShot(clipName, 1, pitch, delay);
}

}  // namespace plumfall

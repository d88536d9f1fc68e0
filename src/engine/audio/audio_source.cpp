/*
 * Starts voices on the audio output for one object and keeps their ids, so that later changes of
 * volume or pause can reach them. Play and PlayOneShot both go through Start, and RefreshVoices
 * then passes on the combined state of the voice, its source, the stage and the global switch. Ids
 * of ended voices linger until the next sound starts, which is harmless since calls on them do
 * nothing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace plumfall {
namespace {

// The pitch divides playing time and is the step through the samples, so 0 or less must not reach
// an output.
constexpr float kLowestPitch = 0.1f;

}  // namespace

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  RefreshVoices();
}

void AudioSource::Play() {
  for (const Voice& voice : voices_) {
    if (!voice.isOneShot) AudioOutput::Get().Stop(voice.id);
  }
  Start(clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) { Start(oneShot, volumeScale, true); }

void AudioSource::Stop() {
  for (const Voice& voice : std::exchange(voices_, {})) AudioOutput::Get().Stop(voice.id);
}

void AudioSource::Pause() { SetVoicesPaused(true); }

void AudioSource::UnPause() { SetVoicesPaused(false); }

bool AudioSource::IsPlaying() const {
  // Only Pause counts here: a sound held by the stage or the global switch is still playing.
  return std::ranges::any_of(voices_,
                             [](const Voice& voice) { return !voice.paused && AudioOutput::Get().IsActive(voice.id); });
}

void AudioSource::SetGlobalPause(bool paused) {
  if (std::exchange(*globalPause_, paused) == paused) return;
  for (const AudioSource* source : FindComponents<AudioSource>(Inactive::Include)) source->RefreshVoices();
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnApplicationPause(bool /*paused*/) { RefreshVoices(); }

// The copied ids belong to the original's sounds, which the copy must not stop or pause.
void AudioSource::CloneOnto(GameObject& copy) const { copy.Add<AudioSource>(*this).voices_.clear(); }

void AudioSource::Start(const AudioClip& sound, float volumeScale, bool isOneShot) {
  if (!sound || !IsActiveAndEnabled()) return;
  AudioOutput& output = AudioOutput::Get();
  std::erase_if(voices_, [&](const Voice& voice) { return !output.IsActive(voice.id); });
  const VoiceId id = output.Play({sound, volume_ * volumeScale, std::max(pitch, kLowestPitch), loop && !isOneShot});
  voices_.push_back({id, volumeScale, isOneShot});
  // An output starts every voice unpaused, so a hold already in force must be put on the new one.
  if (Stage::Get().IsPaused() || *globalPause_) RefreshVoices();
}

void AudioSource::SetVoicesPaused(bool paused) {
  for (Voice& voice : voices_) voice.paused = paused;
  RefreshVoices();
}

void AudioSource::RefreshVoices() const {
  for (const Voice& voice : voices_) {
    AudioOutput::Get().SetVolume(voice.id, volume_ * voice.volumeScale);
    // Each reason holds by itself, so lifting the global pause does not wake a source that was
    // paused on its own.
    AudioOutput::Get().SetPaused(voice.id, voice.paused || Stage::Get().IsPaused() || *globalPause_);
  }
}

}  // namespace plumfall

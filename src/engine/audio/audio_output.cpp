/*
 * Holds the one installed output and implements the silent one, which imitates voices by the clock
 * alone. Play stamps a voice with the time at which it would end, and later questions compare that
 * stamp with the present, so nothing has to be updated in between. Ended voices stay in the map
 * until the next Play sweeps them out.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>

#include "base/app_static.h"
#include "engine/scene/time.h"

namespace plumfall {
namespace {

// A machine without sound plays through the silent output for hours.
constexpr size_t kLongestHistory = 4096;

AppStatic<std::unique_ptr<AudioOutput>> installed;

}  // namespace

AudioOutput& AudioOutput::Get() {
  if (!*installed) Install(std::make_unique<SilentAudioOutput>());
  return **installed;
}

void AudioOutput::Install(std::unique_ptr<AudioOutput> output) { *installed = std::move(output); }

SilentAudioOutput& SilentAudioOutput::Get() { return dynamic_cast<SilentAudioOutput&>(AudioOutput::Get()); }

// While a voice is paused its end time is out of date, so it cannot count as ended.
bool SilentAudioOutput::Voice::HasEnded() const { return !playback.loop && !paused && Time::UnscaledNow() >= endsAt; }

VoiceId SilentAudioOutput::Play(const Playback& playback) {
  std::erase_if(voices_, [](const auto& entry) { return entry.second.HasEnded(); });
  // Half goes at once, so that the costly shift is rare. TimesPlayed counts only what is left.
  if (history_.size() == kLongestHistory) history_.erase(history_.begin(), history_.begin() + kLongestHistory / 2);
  history_.push_back(playback);

  const VoiceId id{++lastId_};
  // The pitch divides, so it must be above 0: a clip of 2 s at pitch 0.5 takes 4 s.
  voices_[id] = {playback, Time::UnscaledNow() + playback.clip.Length() / playback.pitch};
  return id;
}

void SilentAudioOutput::Stop(VoiceId voice) { voices_.erase(voice); }

void SilentAudioOutput::SetVolume(VoiceId voice, float volume) {
  // The check comes first because the index operator would add a voice for an unknown id.
  if (IsActive(voice)) voices_[voice].playback.volume = volume;
}

void SilentAudioOutput::SetPaused(VoiceId voice, bool paused) {
  if (!IsActive(voice)) return;
  Voice& state = voices_[voice];
  // A repeated pause must not restart the wait: paused at 10, again at 12 and resumed at 15, a
  // voice ends 5 s later, not 3.
  if (std::exchange(state.paused, paused) == paused) return;
  if (paused) {
    state.pausedAt = Time::UnscaledNow();
  } else {
    state.endsAt += Time::UnscaledNow() - state.pausedAt;
  }
}

bool SilentAudioOutput::IsActive(VoiceId voice) const {
  const auto found = voices_.find(voice);
  return found != voices_.end() && !found->second.HasEnded();
}

int SilentAudioOutput::TimesPlayed(std::string_view clipName) const {
  const auto matches = [&](const Playback& playback) { return playback.clip.Name() == clipName; };
  return static_cast<int>(std::ranges::count_if(history_, matches));
}

std::vector<Playback> SilentAudioOutput::Sounding() const {
  std::vector<Playback> sounding;
  for (const auto& [id, voice] : voices_) {
    if (!voice.paused && !voice.HasEnded()) sounding.push_back(voice.playback);
  }
  return sounding;
}

}  // namespace plumfall

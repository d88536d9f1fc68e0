#pragma once
// Where sound goes: the sound device, or nowhere.

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace plumfall {

// One playing of a clip. Ids are never reused, and calls on a voice that has ended do nothing.
enum class VoiceId : uint64_t { None };

struct Playback {
  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // A SilentAudioOutput until another is installed.
  [[nodiscard]] static AudioOutput& Get();
  // Call it before the first sound is played.
  static void Install(std::unique_ptr<AudioOutput> output);

  virtual VoiceId Play(const Playback& playback) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  // Also true while it is paused.
  [[nodiscard]] virtual bool IsActive(VoiceId voice) const = 0;
};

// The machine's sound device; without one, a warning and a silent output.
[[nodiscard]] std::unique_ptr<AudioOutput> OpenSoundDevice();

// Makes no sound, but keeps time by the unscaled clock and remembers what it was asked to play.
class SilentAudioOutput final : public AudioOutput {
 public:
  // The output of tests and the harness. Throws when another kind is installed.
  [[nodiscard]] static SilentAudioOutput& Get();

  VoiceId Play(const Playback& playback) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  [[nodiscard]] bool IsActive(VoiceId voice) const override;

  // The latest playings, oldest first, as they began.
  [[nodiscard]] const std::vector<Playback>& History() const { return history_; }
  [[nodiscard]] int TimesPlayed(std::string_view clipName) const;
  // What would be heard now, at its present volume.
  [[nodiscard]] std::vector<Playback> Sounding() const;

 private:
  struct Voice {
    [[nodiscard]] bool HasEnded() const;

    Playback playback;
    double endsAt = 0;
    double pausedAt = 0;
    bool paused = false;
  };

  std::map<VoiceId, Voice> voices_;
  std::vector<Playback> history_;
  uint64_t lastId_ = 0;
};

}  // namespace plumfall

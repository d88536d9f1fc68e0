// The audio output of a real machine, on SDL2_mixer.

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef __linux__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <array>

#include "base/log.h"
#include "base/math.h"
#include "engine/audio/audio_output.h"

namespace plumfall {
namespace {

// The packaged sounds' own format; SDL converts it for the device.
constexpr int kSampleRate = 44100;
constexpr int kMono = 1;
// 12 ms: short enough for a sound to come with its picture.
constexpr int kBufferSamples = 512;
constexpr int kChannels = 32;

using Samples = std::vector<int16_t>;

Samples Decode(const AudioClip& clip) {
  const std::string wave = clip.ReadWave();
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), SDL_TRUE);
  if (!chunk) {
    LogError("cannot decode the sound {}: {}", clip.Name(), Mix_GetError());
    return {};
  }
  Samples samples(chunk->alen / sizeof(int16_t));
  SDL_memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(int16_t));
  Mix_FreeChunk(chunk);
  return samples;
}

Samples Repitch(const Samples& samples, float pitch) {
  Samples repitched;
  for (double place = 0; place + 1 < static_cast<double>(samples.size()); place += pitch) {
    const auto index = static_cast<size_t>(place);
    const double sample = std::lerp(samples[index], samples[index + 1], place - static_cast<double>(index));
    repitched.push_back(static_cast<int16_t>(sample));
  }
  return repitched;
}

class MixerOutput final : public AudioOutput {
 public:
  MixerOutput() { Mix_AllocateChannels(kChannels); }

  ~MixerOutput() override {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  VoiceId Play(const Playback& playback) override {
    auto [decoded, isNew] = decoded_.try_emplace(playback.clip.Name());
    if (isNew) decoded->second = Decode(playback.clip);

    const int number = ChooseChannel();
    Mix_HaltChannel(number);
    Channel& channel = channels_[number];
    channel.voice = VoiceId{++lastId_};
    channel.loop = playback.loop;
    channel.repitched = playback.pitch == 1 ? Samples{} : Repitch(decoded->second, playback.pitch);
    Samples& samples = playback.pitch == 1 ? decoded->second : channel.repitched;
    if (samples.empty()) return VoiceId::None;

    const auto bytes = static_cast<Uint32>(samples.size() * sizeof(int16_t));
    channel.chunk = {0, reinterpret_cast<Uint8*>(samples.data()), bytes, MIX_MAX_VOLUME};
    Mix_Volume(number, MixerVolume(playback.volume));
    Mix_PlayChannel(number, &channel.chunk, playback.loop ? -1 : 0);
    return channel.voice;
  }

  void Stop(VoiceId voice) override {
    if (const auto number = ChannelOf(voice)) Mix_HaltChannel(*number);
  }

  void SetVolume(VoiceId voice, float volume) override {
    if (const auto number = ChannelOf(voice)) Mix_Volume(*number, MixerVolume(volume));
  }

  void SetPaused(VoiceId voice, bool paused) override {
    if (const auto number = ChannelOf(voice)) paused ? Mix_Pause(*number) : Mix_Resume(*number);
  }

  bool IsActive(VoiceId voice) const override { return ChannelOf(voice).has_value(); }

 private:
  struct Channel {
    VoiceId voice = VoiceId::None;
    bool loop = false;
    Samples repitched;
    Mix_Chunk chunk{};
  };

  static int MixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

  std::optional<int> ChannelOf(VoiceId voice) const {
    for (int number = 0; number < kChannels; ++number) {
      if (channels_[number].voice == voice && Mix_Playing(number)) return number;
    }
    return std::nullopt;
  }

  // A free one; failing that the oldest effect gives way, so a burst of merges never cuts the music.
  int ChooseChannel() const {
    for (int number = 0; number < kChannels; ++number) {
      if (!Mix_Playing(number)) return number;
    }
    const auto rank = [](const Channel& channel) { return std::pair(channel.loop, channel.voice); };
    return static_cast<int>(std::ranges::min_element(channels_, {}, rank) - channels_.begin());
  }

  std::map<std::string, Samples> decoded_;
  std::array<Channel, kChannels> channels_;
  uint64_t lastId_ = 0;
};

#ifdef __linux__
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}
#endif

// With no sound card ALSA prints half a dozen lines of its own; the warning below says it once, in a player's words.
void QuietenAlsa() {
#ifdef __linux__
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  // Never closed: SDL loads the same library, and the handler must stay for as long as it does.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  if (auto* setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    setHandler(IgnoreAlsaError);
  }
#endif
}

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
  QuietenAlsa();
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kMono, kBufferSamples, nullptr, 0) == 0) {
    return std::make_unique<MixerOutput>();
  }
  LogWarning("no sound device, so the game is silent: {}", SDL_GetError());
  // The driver stays up for the rest of the process: taking it down waits for its hot-plug thread, which wakes ten
  // times a second, and would hold up the first frame by as much.
  return std::make_unique<SilentAudioOutput>();
}

}  // namespace plumfall

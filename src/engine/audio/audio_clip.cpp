/*
 * Finds packaged sounds by name and reads their length from the wave header, without decoding any
 * samples. Find measures a sound once and keeps the result in a shared table, and Load adds only
 * the error line. A clip whose length comes out as 0 gets no name, which is what makes it test as
 * absent.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "base/app_static.h"
#include "base/log.h"
#include "engine/assets/assets.h"

namespace plumfall {
namespace {

AppStatic<std::map<std::string, float, std::less<>>> knownLengths;

std::string AssetName(std::string_view clipName) { return Format("audio/{}.wav", clipName); }

uint32_t ReadLittleEndian(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  // Bytes past the end count as 0, so a header cut short is never read out of range. The bytes 44
  // AC 00 00 give 44100.
  for (size_t i = 4; i-- > 0;) value = value << 8 | (at + i < bytes.size() ? static_cast<uint8_t>(bytes[at + i]) : 0);
  return value;
}

// 0 for anything that is not a wave file.
float WaveSeconds(std::string_view wave) {
  constexpr size_t kFileHeader = 12;
  constexpr size_t kChunkHeader = 8;
  constexpr size_t kByteRateOffset = 8;
  uint32_t bytesPerSecond = 0;
  for (size_t at = kFileHeader; at + kChunkHeader <= wave.size();) {
    const std::string_view tag = wave.substr(at, 4);
    const size_t size = ReadLittleEndian(wave, at + 4);
    if (tag == "fmt ") bytesPerSecond = ReadLittleEndian(wave, at + kChunkHeader + kByteRateOffset);
    // This needs the format chunk to have come first; 44100 bytes at 88200 a second last 0.5 s.
    if (tag == "data" && bytesPerSecond > 0) return static_cast<float>(size) / static_cast<float>(bytesPerSecond);
    // A chunk of odd size has a pad byte that its size leaves out: from 12, one of 5 bytes leads
    // to 26.
    at += kChunkHeader + size + size % 2;
  }
  return 0;
}

}  // namespace

AudioClip AudioClip::Find(std::string_view name) {
  auto known = knownLengths->find(name);
  if (known == knownLengths->end()) {
    // A missing sound is kept too, as 0, so asking again does not search the assets.
    known = knownLengths->emplace(name, WaveSeconds(Assets::Find(AssetName(name)).value_or(""))).first;
  }
  AudioClip clip;
  clip.length_ = known->second;
  if (clip.length_ > 0) clip.name_ = name;
  return clip;
}

AudioClip AudioClip::Load(std::string_view name) {
  AudioClip clip = Find(name);
  if (!clip) LogError("the sound {} is missing or damaged", AssetName(name));
  return clip;
}

std::string AudioClip::ReadWave() const { return Assets::Read(AssetName(name_)); }

}  // namespace plumfall

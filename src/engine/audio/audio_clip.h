#pragma once
// A packaged sound, `assets/audio/<Name>.wav`.

#include <string>
#include <string_view>

namespace plumfall {

// A small value: the samples stay with the audio output. A default clip is absent, and playing it does nothing.
class AudioClip {
 public:
  AudioClip() = default;

  // Absent, without a log line, when no such sound is packaged.
  [[nodiscard]] static AudioClip Find(std::string_view name);
  // As Find, but a missing sound is logged as an error.
  [[nodiscard]] static AudioClip Load(std::string_view name);

  explicit operator bool() const { return !name_.empty(); }
  [[nodiscard]] const std::string& Name() const { return name_; }
  // In seconds.
  [[nodiscard]] float Length() const { return length_; }
  // The bytes of the file.
  [[nodiscard]] std::string ReadWave() const;

  friend bool operator==(const AudioClip&, const AudioClip&) = default;

 private:
  std::string name_;
  float length_ = 0;
};

}  // namespace plumfall

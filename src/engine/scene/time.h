#pragma once
// The frame clocks, in seconds. They advance once per frame; the wall clock belongs to the platform.

#include <cstdint>

namespace plumfall {

// Scaled time follows the time scale and stands still at 0; unscaled time always runs.
enum class TimeMode { Scaled, Unscaled };

class Time {
 public:
  static constexpr float kFixedStep = 1.0f / 60;

  // The length of this frame, or of the fixed step while one runs.
  [[nodiscard]] static float Delta(TimeMode mode = TimeMode::Scaled);
  [[nodiscard]] static float UnscaledDelta() { return Delta(TimeMode::Unscaled); }
  // Since the application started.
  [[nodiscard]] static double Now(TimeMode mode = TimeMode::Scaled);
  [[nodiscard]] static double UnscaledNow() { return Now(TimeMode::Unscaled); }
  [[nodiscard]] static int64_t Frame();

  [[nodiscard]] static float Scale();
  static void SetScale(float scale);

  // How far this frame lies between the last fixed step and the next, from 0 to 1.
  [[nodiscard]] static float FixedStepFraction();

  // The pace that the window's loop keeps.
  [[nodiscard]] static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

 private:
  friend class Stage;

  static void BeginFrame(float realSeconds);
  // True while another fixed step is due in this frame.
  static bool NextFixedStep();
};

}  // namespace plumfall

#pragma once
// One named animation of a figure: keyframes for its parts, and events along the way.

#include <string>
#include <vector>

#include "base/math.h"
#include "engine/tween/ease.h"

namespace plumfall {

struct Keyframe {
  // The ease is that of the stretch which arrives at this key. One number serves both axes.
  Keyframe(float seconds, Vec2 pair, Ease arrival = Ease::InOutSine) : time(seconds), value(pair), ease(arrival) {}
  Keyframe(float seconds, float number, Ease arrival = Ease::InOutSine)
      : Keyframe(seconds, {number, number}, arrival) {}

  float time;
  Vec2 value;
  Ease ease;
};

// In order of time. The first and last value hold outside the keys.
using Keyframes = std::vector<Keyframe>;

// A part is a descendant of the figure, by name; "" is the figure's own object. Keys are relative to how the part
// stands when no clip drives it, so one clip suits any layout.
//
//   figure.AddClip("Jump", 0.6f)
//       .Move("body", {{0, {0, 0}}, {0.3f, {0, 40}, Ease::OutQuad}, {0.6f, {0, 0}, Ease::InQuad}})
//       .Scale("shadow", {{0, 1}, {0.3f, 0.6f}, {0.6f, 1}})
//       .Event(0.6f, "land");
class FigureClip {
 public:
  enum class Channel { Move, Rotate, Scale, Fade, Show };

  struct Timeline {
    [[nodiscard]] Vec2 ValueAt(float time) const;

    std::string part;
    Channel channel;
    Keyframes keys;
  };

  struct TimedEvent {
    float time;
    std::string name;
  };

  FigureClip(std::string name, float seconds) : name_(std::move(name)), duration_(seconds) {}

  // Added to the position.
  FigureClip& Move(std::string part, Keyframes offsets);
  // Added to the rotation.
  FigureClip& Rotate(std::string part, Keyframes degrees);
  // Multiplies the scale.
  FigureClip& Scale(std::string part, Keyframes factors);
  // Multiplies the alpha of the part's canvas group, or else of its own picture.
  FigureClip& Fade(std::string part, Keyframes factors);
  // Switches a descendant on (1) or off (0) at each key: for blinks and changes of face.
  FigureClip& Show(std::string part, Keyframes switches);
  FigureClip& Event(float time, std::string eventName);

  // Whole swings that fill the clip and so loop without a seam.
  FigureClip& Bob(std::string part, Vec2 reach, int swings = 1);
  FigureClip& Sway(std::string part, float degrees, int swings = 1);
  FigureClip& Pulse(std::string part, Vec2 peakScale, int swings = 1);
  FigureClip& Spin(std::string part, float degrees);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] float Duration() const { return duration_; }
  [[nodiscard]] const std::vector<Timeline>& Timelines() const { return timelines_; }
  [[nodiscard]] const std::vector<TimedEvent>& Events() const { return events_; }

 private:
  FigureClip& Add(std::string part, Channel channel, Keyframes keys);
  [[nodiscard]] Keyframes Swings(Vec2 reach, int swings) const;

  std::string name_;
  float duration_;
  std::vector<Timeline> timelines_;
  std::vector<TimedEvent> events_;
};

}  // namespace plumfall

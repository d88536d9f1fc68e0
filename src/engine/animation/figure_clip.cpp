/*
 * Builds an animation clip from timelines, each holding the keys for one channel of one part, and
 * works out a timeline's value at a given time. The channel methods pass their keys to Add, while
 * Bob, Sway, Pulse and Spin first compute keys that span the clip's duration. Every builder
 * returns the clip itself, so calls can be chained.
 */
#include "engine/animation/figure_clip.h"

#include <algorithm>

namespace plumfall {

Vec2 FigureClip::Timeline::ValueAt(float time) const {
  // Finds the first key later than time, so where several keys share a time the last one wins, and
  // the span to interpolate over is never zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return next->value;
  const Keyframe& last = *(next - 1);
  if (next == keys.end() || channel == Channel::Show) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

FigureClip& FigureClip::Move(std::string part, Keyframes offsets) {
  return Add(std::move(part), Channel::Move, std::move(offsets));
}

FigureClip& FigureClip::Rotate(std::string part, Keyframes degrees) {
  return Add(std::move(part), Channel::Rotate, std::move(degrees));
}

FigureClip& FigureClip::Scale(std::string part, Keyframes factors) {
  return Add(std::move(part), Channel::Scale, std::move(factors));
}

FigureClip& FigureClip::Fade(std::string part, Keyframes factors) {
  return Add(std::move(part), Channel::Fade, std::move(factors));
}

FigureClip& FigureClip::Show(std::string part, Keyframes switches) {
  return Add(std::move(part), Channel::Show, std::move(switches));
}

FigureClip& FigureClip::Event(float time, std::string eventName) {
  // Keeps events in order of time; those with equal times stay in the order they were added.
  events_.insert(std::ranges::upper_bound(events_, time, {}, &TimedEvent::time), {time, std::move(eventName)});
  return *this;
}

FigureClip& FigureClip::Bob(std::string part, Vec2 reach, int swings) {
  return Move(std::move(part), Swings(reach, swings));
}

FigureClip& FigureClip::Sway(std::string part, float degrees, int swings) {
  return Rotate(std::move(part), Swings({degrees, degrees}, swings));
}

FigureClip& FigureClip::Pulse(std::string part, Vec2 peakScale, int swings) {
  Keyframes keys{{0, 1}};
  // Two swings over 1 second peak at 0.25 and 0.75.
  for (int half = 1; half <= 2 * swings; ++half) {
    keys.emplace_back(duration_ * static_cast<float>(half) / static_cast<float>(2 * swings),
                      half % 2 ? peakScale : Vec2{1, 1});
  }
  return Scale(std::move(part), std::move(keys));
}

FigureClip& FigureClip::Spin(std::string part, float degrees) {
  return Rotate(std::move(part), {{0, 0}, {duration_, degrees, Ease::Linear}});
}

FigureClip& FigureClip::Add(std::string part, Channel channel, Keyframes keys) {
  // ValueAt needs at least one key, so an empty list never becomes a timeline.
  if (!keys.empty()) timelines_.push_back({std::move(part), channel, std::move(keys)});
  return *this;
}

// A sine wave, a key at each quarter.
Keyframes FigureClip::Swings(Vec2 reach, int swings) const {
  Keyframes keys{{0, 0}};
  for (int quarter = 1; quarter <= 4 * swings; ++quarter) {
    const float time = duration_ * static_cast<float>(quarter) / static_cast<float>(4 * swings);
    // One swing over 2 seconds is zero at 0, reach at 0.5, zero at 1, minus reach at 1.5 and zero
    // at 2.
    if (quarter % 2 == 0) {
      keys.emplace_back(time, Vec2{}, Ease::InSine);
    } else {
      keys.emplace_back(time, quarter % 4 == 1 ? reach : -reach, Ease::OutSine);
    }
  }
  return keys;
}

}  // namespace plumfall

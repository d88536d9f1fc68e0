#pragma once
// One fruit of the sorting mode: a figure dressed in one of ten colours, which can hop to the top of the branches and
// land on a slot. Nothing moves it yet.

#include <array>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace plumfall {

class Figure;

namespace devoz_sort {

class DevozSort final : public Component {
 public:
  // Colour number k wears skin k.
  static constexpr std::array<std::string_view, 10> kSkins = {"Yellow", "Blue", "Green", "Orange", "Pink",
                                                              "Purple", "Red",  "White", "Black",  "Brown"};

  // Dresses it in colour k. The standing flag is not used.
  void SetUp(int colour, bool standing);

  // Up to the first stop over the move time. The start time is not used.
  void MoveToTop(float startTime, float moveTime);
  // Back onto its slot over the move time, landing as it goes.
  void BackIntoPosition(float startTime, float moveTime);
  // To the first stop over the start time, then at once to the first target, and over the move time to the second.
  void MoveToTarget(float startTime, Vec2 firstTarget, Vec2 secondTarget, float moveTime);

  [[nodiscard]] Vec2 Toptarget() const { return toptarget; }
  void SetToptarget(Vec2 target) { toptarget = target; }

  Handle<Figure> _animation;
  int id = 0;
  std::array<std::string_view, 10> skinList = kSkins;
  // The first stop of a move, in the world.
  Vec2 toptarget;
  Sequence _sequence;

 private:
  void PlayOnce(std::string_view clip) const;
};

}  // namespace devoz_sort
}  // namespace plumfall

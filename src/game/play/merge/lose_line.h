#pragma once
// The line that the pile must stay under, and its warning.

#include "engine/scene/component.h"

namespace plumfall {

class FruitBoard;

class LoseLine : public Component {
 public:
  // True when the centre of a landed fruit is at or above the line. Call it once a frame.
  [[nodiscard]] bool CheckLose(const FruitBoard& board);
  // Skips the checks of the next moment, while the pile settles.
  void Rest(float seconds = kReviveGraceSeconds) { overFlowLoseTimer_ = seconds; }
  void Hide() { deadLine->SetActive(false); }
  [[nodiscard]] float Height() const { return deadLine->Position().y; }

  Handle<GameObject> deadLine;
  // Whether the line shows when a fruit comes near.
  bool warns = true;

 private:
  static constexpr float kReviveGraceSeconds = 0.5f;

  float overFlowLoseTimer_ = 0;
};

}  // namespace plumfall

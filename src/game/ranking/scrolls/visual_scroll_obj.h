#pragma once
// What a row must do to be carried through a list when a rank changes.

#include "base/signal.h"

namespace plumfall {

class IVisualScrollObj {
 public:
  virtual ~IVisualScrollObj() = default;
  virtual void SetActiveVisual(bool isOn) = 0;
  // The row lifts, then `done` runs.
  virtual void VisualOnStartMove(Action done) = 0;
  // The row settles, then `done` runs.
  virtual void VisualOnEndMove(Action done) = 0;
};

}  // namespace plumfall

#pragma once
// Internal to Input: turns the pointer's presses and moves into the calls of the pointer handlers.

#include "engine/ui/pointer.h"

namespace plumfall {

class PointerDispatcher {
 public:
  void Press(Vec2 position, GameObject* target);
  void Move(Vec2 position);
  void Release(Vec2 position);
  // Ends the press without a click.
  void Cancel();
  static void Wheel(Vec2 position, float notches);

 private:
  void BeginDrag();

  PointerData event_;
  Handle<GameObject> pressReceiver_;
  Handle<GameObject> dragReceiver_;
  bool awaitingDrag_ = false;
};

}  // namespace plumfall

#pragma once
// How the pointer reaches the interface. A component opts in by deriving from a handler below. An event goes to the
// topmost ray-cast target under the pointer and bubbles up to the nearest object with an enabled handler.

#include <vector>

#include "engine/scene/component.h"

namespace plumfall {

// Positions are in canvas units, the space of Position() under a canvas.
struct PointerData {
  Vec2 position;
  Vec2 pressPosition;
  // Since the previous event of this press.
  Vec2 delta;
  // The ray-cast target that the press landed on.
  Handle<GameObject> pressed;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerData& /*event*/) {}
  // Goes to the object that was pressed, wherever the pointer is by then; also when a drag above it takes the press.
  virtual void OnPointerUp(const PointerData& /*event*/) {}
  // After OnPointerUp, when the release was over the pressed object and no drag took the press.
  virtual void OnPointerClick(const PointerData& /*event*/) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  // In canvas units: a press that strays less than this is no drag.
  static constexpr float kThreshold = 20;

  // At the press, before it is known to be a drag.
  virtual void OnDragPossible(const PointerData& /*event*/) {}
  // False passes the drag on to a handler further up, if there is one.
  [[nodiscard]] virtual bool WantsDrag(const PointerData& /*event*/) const { return true; }
  virtual void OnBeginDrag(const PointerData& /*event*/) {}
  virtual void OnDrag(const PointerData& event) = 0;
  virtual void OnEndDrag(const PointerData& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  // Positive notches turn away from the user.
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

// The topmost target at a canvas point, or null. Masks, sort orders and canvas groups count as they do for a press.
[[nodiscard]] GameObject* Raycast(Vec2 canvasPoint);
// Every target at the point, topmost first.
[[nodiscard]] std::vector<GameObject*> RaycastAll(Vec2 canvasPoint);
// True when the pointer is over a target, or was when it went down or up in this frame: the tap that closes a popup
// is not one on the board.
[[nodiscard]] bool IsPointerOverInterface();

}  // namespace plumfall

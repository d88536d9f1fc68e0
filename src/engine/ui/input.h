#pragma once
// The player's input as this frame sees it. The primary pointer is the mouse with its left button, or a finger.

#include <string_view>

#include "engine/render/display_event.h"
#include "engine/scene/component.h"

namespace plumfall {

class Input {
 public:
  // Queues an event for the Input phase of the next frame, where the interface's handlers run.
  static void Feed(DisplayEvent event);

  // Went down in this frame. A quick tap is down, held and up in one frame.
  [[nodiscard]] static bool PointerDown();
  // Is down, or went down in this frame.
  [[nodiscard]] static bool PointerHeld();
  // Was released in this frame.
  [[nodiscard]] static bool PointerUp();
  // In screen pixels; see ScreenToWorld and ScreenToInterface.
  [[nodiscard]] static Vec2 PointerPosition();
  // Was pressed in this frame.
  [[nodiscard]] static bool KeyDown(Key key);

  // For every press, before any handler: gives the ray-cast target, or null.
  static inline AppStatic<Signal<GameObject*>> OnPress;
  static inline AppStatic<Signal<Key>> OnKey;
  // Typed characters, in UTF-8.
  static inline AppStatic<Signal<std::string_view>> OnText;
};

}  // namespace plumfall

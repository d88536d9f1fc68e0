#pragma once
// What the window reports. Positions are screen pixels from the bottom left.

#include <string>
#include <variant>

#include "base/math.h"

namespace plumfall {

enum class PointerAction { Down, Move, Up };

// The left mouse button or a finger. Moves are reported whether it is down or not.
struct PointerEvent {
  PointerAction action = PointerAction::Move;
  Vec2 position;
};

struct WheelEvent {
  Vec2 position;
  // In notches; y is positive when the wheel turns away from the user.
  Vec2 delta;
};

// Typed characters, in UTF-8.
struct TextEvent {
  std::string text;
};

enum class Key { Backspace, Delete, Enter, Escape, Tab, Left, Right, Up, Down, Home, End };

// A press or its repeat.
struct KeyEvent {
  Key key = Key::Escape;
};

struct ResizeEvent {
  Vec2 size;
};

struct MinimizeEvent {
  // False when the window is restored.
  bool minimized = true;
};

struct QuitEvent {};

using DisplayEvent = std::variant<PointerEvent, WheelEvent, TextEvent, KeyEvent, ResizeEvent, MinimizeEvent, QuitEvent>;

}  // namespace plumfall

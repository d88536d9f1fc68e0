#pragma once
// A fixture with a canvas on a half-size screen, operated through the same events that a window sends.

#include "engine/render/screen.h"
#include "engine/theme/theme.h"
#include "engine/ui/input.h"
#include "support/stage_test.h"

namespace plumfall {

inline void PrintTo(Vec2 point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

class InterfaceTest : public StageTest {
 protected:
  InterfaceTest() {
    Screen::SetSize({540, 960});
    canvas.Add<Canvas>();
  }

  static void Queue(PointerAction action, Vec2 point) { Input::Feed(PointerEvent{action, InterfaceToScreen(point)}); }

  void Send(PointerAction action, Vec2 point) {
    Queue(action, point);
    RunFrame();
  }

  void Tap(Vec2 point) {
    RunFrame();
    Send(PointerAction::Down, point);
    Send(PointerAction::Up, point);
  }

  void Tap(const GameObject& object) {
    RunFrame();
    Tap(object.WorldRect().Center());
  }

  // Leaves the pointer down.
  void Pull(Vec2 from, Vec2 to) {
    constexpr int kSteps = 10;
    RunFrame();
    Send(PointerAction::Down, from);
    for (int step = 1; step <= kSteps; ++step) Send(PointerAction::Move, Lerp(from, to, 1.0f * step / kSteps));
  }

  void Drag(Vec2 from, Vec2 to) {
    Pull(from, to);
    Send(PointerAction::Up, to);
  }

  // Counts the button's clicks in `clicks`.
  ui::Widget<Button> Counted(ui::Widget<Button> button) {
    button->onClick.Connect(nullptr, [this] { ++clicks; });
    return button;
  }

  GameObject& canvas = GameObject::Create("canvas");
  int clicks = 0;
};

}  // namespace plumfall

/*
 * Collects display events as they arrive and replays them in order once a frame, in the Input
 * phase. The replay fills a record of the frame, emits the signals and drives the pointer
 * dispatcher. The queries read that record, which stands until the next Input phase.
 */
#include "engine/ui/input.h"

#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "engine/ui/pointer_dispatcher.h"

namespace plumfall {
namespace {

class InputState : public Tracked {
 public:
  InputState() { Stage::Get().On(FramePhase::Input).Connect(this, &InputState::BeginFrame); }

  struct Frame {
    bool down = false;
    bool up = false;
    bool touchedInterface = false;
    std::vector<Key> keys;
  };

  std::vector<DisplayEvent> queue;
  Frame frame;
  Vec2 position;
  bool held = false;

 private:
  void BeginFrame() {
    frame = {};
    // The queue is emptied before the replay, so an event fed by a handler waits for the next
    // frame and does not disturb this loop.
    for (const DisplayEvent& event : std::exchange(queue, {})) {
      std::visit([this](const auto& each) { Take(each); }, event);
    }
  }

  void Take(const PointerEvent& event) {
    position = event.position;
    const Vec2 point = ScreenToInterface(position);
    if (event.action == PointerAction::Down) return Press(point);
    // Moves and releases count only during a press; a release that comes after a cancelled press
    // ends here.
    if (!held) return;
    if (event.action == PointerAction::Move) return dispatcher_.Move(point);

    held = false;
    frame.up = true;
    // Tested before the release is dispatched, as its handlers may change what lies under the
    // pointer.
    frame.touchedInterface |= Raycast(point) != nullptr;
    dispatcher_.Release(point);
  }

  void Press(Vec2 point) {
    GameObject* target = Raycast(point);
    // Set before the signal, so that its listeners already see the pointer as down.
    held = frame.down = true;
    frame.touchedInterface |= target != nullptr;
    Input::OnPress->Emit(target);
    dispatcher_.Press(point, target);
  }

  void Take(const WheelEvent& event) {
    PointerDispatcher::Wheel(ScreenToInterface(event.position), event.delta.y - event.delta.x);
  }

  void Take(const KeyEvent& event) {
    frame.keys.push_back(event.key);
    Input::OnKey->Emit(event.key);
  }

  // The release of a press may never reach a minimised window.
  void Take(const MinimizeEvent& event) {
    if (event.minimized && std::exchange(held, false)) dispatcher_.Cancel();
  }

  void Take(const TextEvent& event) { Input::OnText->Emit(event.text); }
  void Take(const ResizeEvent&) {}
  void Take(const QuitEvent&) {}

  PointerDispatcher dispatcher_;
};

AppStatic<InputState> state;

}  // namespace

void Input::Feed(DisplayEvent event) { state->queue.push_back(std::move(event)); }

bool Input::PointerDown() { return state->frame.down; }

bool Input::PointerHeld() { return state->held || state->frame.down; }

bool Input::PointerUp() { return state->frame.up; }

Vec2 Input::PointerPosition() { return state->position; }

bool Input::KeyDown(Key key) { return std::ranges::count(state->frame.keys, key) > 0; }

bool IsPointerOverInterface() {
  // The record matters when a tap has closed the panel that it landed on: a ray cast now would
  // find nothing.
  return state->frame.touchedInterface || Raycast(ScreenToInterface(state->position)) != nullptr;
}

}  // namespace plumfall

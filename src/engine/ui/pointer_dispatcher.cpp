/*
 * Follows one press from start to end and sends its events to handlers. Press picks the receiver
 * of the press, Move turns it into a drag once it passes the threshold, and Release or Cancel
 * closes whatever is open. The current event is kept between calls, and sending to an absent
 * receiver does nothing.
 */
#include "engine/ui/pointer_dispatcher.h"

#include "base/log.h"

namespace plumfall {
namespace {

template <class Handler>
std::vector<Handler*> HandlersOn(const GameObject* object) {
  // Gathered before any handler is called, so handlers do not run inside the loop over the
  // components.
  std::vector<Handler*> handlers;
  if (!object) return handlers;
  for (const auto& component : object->Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

template <class Handler>
GameObject* NearestWith(GameObject* object) {
  while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
  return object;
}

template <class Handler, class Param, class Arg>
void Send(const GameObject* object, void (Handler::*method)(Param), const Arg& argument) {
  for (Handler* handler : HandlersOn<Handler>(object)) RunIsolated([&] { (handler->*method)(argument); });
}

// The nearest handler that wants the drag; failing that, the nearest of all.
GameObject* ChooseDragReceiver(const PointerData& event) {
  GameObject* nearest = NearestWith<DragHandler>(event.pressed.Get());
  for (GameObject* object = nearest; object; object = NearestWith<DragHandler>(object->Parent())) {
    // One willing handler is enough to give its object the drag. A horizontal ScrollView inside a
    // vertical one declines a mostly vertical drag, which then goes to the outer one.
    for (const DragHandler* handler : HandlersOn<DragHandler>(object)) {
      if (handler->WantsDrag(event)) return object;
    }
  }
  return nearest;
}

}  // namespace

void PointerDispatcher::Press(Vec2 position, GameObject* target) {
  // Ends a press that is still open while event_ holds its data.
  Cancel();
  event_ = {.position = position, .pressPosition = position, .delta = {}, .pressed = target};
  awaitingDrag_ = true;
  pressReceiver_ = NearestWith<PressHandler>(target);
  Send(NearestWith<DragHandler>(target), &DragHandler::OnDragPossible, event_);
  Send(pressReceiver_.Get(), &PressHandler::OnPointerDown, event_);
}

void PointerDispatcher::Move(Vec2 position) {
  if (position == event_.position) return;
  event_.delta = position - std::exchange(event_.position, position);
  // Comes before OnDrag, so the step that crosses the threshold is also the first one dragged.
  if (awaitingDrag_ && Distance(position, event_.pressPosition) >= DragHandler::kThreshold) BeginDrag();
  Send(dragReceiver_.Get(), &DragHandler::OnDrag, event_);
}

void PointerDispatcher::Release(Vec2 position) {
  // The last step may itself start a drag, and then there is no click.
  Move(position);
  const GameObject* pressed = pressReceiver_.Get();
  const bool dragged = static_cast<bool>(dragReceiver_);
  Cancel();
  // Compares receivers, not targets: pressing a button's label and releasing over its icon is
  // still a click.
  if (pressed && !dragged && NearestWith<PressHandler>(Raycast(position)) == pressed) {
    Send(pressed, &PressHandler::OnPointerClick, event_);
  }
}

void PointerDispatcher::Cancel() {
  awaitingDrag_ = false;
  // The handle is emptied before the call, so a handler that leads back here does not get the
  // event twice.
  Send(std::exchange(pressReceiver_, nullptr).Get(), &PressHandler::OnPointerUp, event_);
  Send(std::exchange(dragReceiver_, nullptr).Get(), &DragHandler::OnEndDrag, event_);
}

void PointerDispatcher::Wheel(Vec2 position, float notches) {
  Send(NearestWith<WheelHandler>(Raycast(position)), &WheelHandler::OnWheel, notches);
}

void PointerDispatcher::BeginDrag() {
  awaitingDrag_ = false;
  dragReceiver_ = ChooseDragReceiver(event_);
  // Without a drag handler the press stays open and can still become a click.
  if (!dragReceiver_) return;
  // An object that takes both keeps its press until the release.
  if (dragReceiver_ != pressReceiver_) {
    Send(std::exchange(pressReceiver_, nullptr).Get(), &PressHandler::OnPointerUp, event_);
  }
  Send(dragReceiver_.Get(), &DragHandler::OnBeginDrag, event_);
}

}  // namespace plumfall

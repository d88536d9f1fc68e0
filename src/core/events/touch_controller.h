/*
 * Passes four pointer callbacks on as signals without arguments, so listeners get no pointer data.
 */
#pragma once
// Relays the pointer events of one interface element to anybody.

#include "engine/ui/pointer.h"

namespace plumfall {

class TouchController : public Component, public PressHandler, public DragHandler {
 public:
  // The signals are static: every instance of the component raises the same four, and a listener
  // cannot tell from the call which element was touched.
  static inline AppStatic<Signal<>> OnPointerClickHandle;
  static inline AppStatic<Signal<>> OnPointerDownHandle;
  static inline AppStatic<Signal<>> OnPointerUpHandle;
  static inline AppStatic<Signal<>> OnDragHandle;

  void OnPointerClick(const PointerData&) override { OnPointerClickHandle->Emit(); }
  void OnPointerDown(const PointerData&) override { OnPointerDownHandle->Emit(); }
  void OnPointerUp(const PointerData&) override { OnPointerUpHandle->Emit(); }
  void OnDrag(const PointerData&) override { OnDragHandle->Emit(); }
};

}  // namespace plumfall

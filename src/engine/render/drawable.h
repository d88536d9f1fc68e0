#pragma once
// What is drawn and in which order: the world below the interface, then by sorting order, then in the tree's order
// (parents below children, earlier siblings below later ones). Input uses the same list, from the top down.

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace plumfall {

class DrawList;

// What an object inherits from the modifiers on itself and its ancestors.
struct DrawState {
  Space space = Space::World;
  int order = 0;
  float alpha = 1;
  // In the units of the space.
  std::optional<Rect> clip;
  // Drawing ignores these two; they ride along for hit tests.
  bool blocksRaycasts = true;
  bool interactable = true;

  void ClipTo(const Rect& rect) { clip = clip ? clip->Intersection(rect) : rect; }
};

// While enabled, changes the state of its object and of everything below it: a canvas, a group, a mask.
class DrawModifier : public Component {
 public:
  virtual void Modify(DrawState& state) const = 0;
};

class Drawable : public Component {
 public:
  // Adds shapes in the object's own space. It is not called on frames that nobody sees, so it must change nothing.
  virtual void Draw(DrawList& list) const = 0;

  // Added to the inherited order.
  int sortingOrder = 0;
};

// Moves a whole subtree in the drawing order.
class SortingGroup : public DrawModifier {
 public:
  explicit SortingGroup(int order = 0) : sortingOrder(order) {}

  void Modify(DrawState& state) const override { state.order += sortingOrder; }

  // Added to the inherited order.
  int sortingOrder;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<SortingGroup>(*this); }
};

struct DrawItem {
  Drawable* drawable = nullptr;
  // Its order includes the drawable's own.
  DrawState state;
};

// Every enabled drawable on an active object, bottom first, fully transparent ones included. The pointers are good
// until the end of the frame.
[[nodiscard]] std::vector<DrawItem> CollectDrawables();

[[nodiscard]] DrawState DrawStateOf(const GameObject& object);

}  // namespace plumfall

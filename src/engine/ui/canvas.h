#pragma once
// The root of an interface tree, and the components that change a whole subtree of it.

#include "engine/render/drawable.h"
#include "engine/ui/geometry.h"

namespace plumfall {

// Everything below it is interface. The outermost canvas keeps its object the size of the play area: 1080 wide and at
// least 1440 high, with the origin in the middle. A nested one only gives its subtree another sorting order.
class Canvas final : public DrawModifier {
 public:
  explicit Canvas(int order = 0) : sortingOrder(order) {}

  void Modify(DrawState& state) const override;

  // Higher is drawn, and hit, above lower. It replaces the inherited order; a SortingGroup adds to it.
  int sortingOrder;

 private:
  void OnCreate() override;
  void CloneOnto(GameObject& copy) const override { copy.Add<Canvas>(*this); }
  void FollowScreen();
};

// Nested groups multiply their alphas, and the strictest one decides the rest.
class CanvasGroup final : public DrawModifier {
 public:
  void Modify(DrawState& state) const override;

  float alpha = 1;
  // False: the controls below ignore the pointer, but still stop it.
  bool interactable = true;
  // False: the pointer passes through.
  bool blocksRaycasts = true;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<CanvasGroup>(*this); }
};

// Cuts off the drawing and the hits of its object and all below it at the object's upright bounds.
class RectMask final : public DrawModifier {
 public:
  void Modify(DrawState& state) const override;

  Margins inset;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<RectMask>(*this); }
};

}  // namespace plumfall

/*
 * Fills in the draw state handed down to a subtree: a canvas replaces the order, a group tightens
 * alpha and input flags, and a mask narrows the clip.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"

namespace plumfall {

void Canvas::Modify(DrawState& state) const {
  state.space = Space::Interface;
  state.order = sortingOrder;
}

void Canvas::OnCreate() {
  Screen::Resized().Connect(this, &Canvas::FollowScreen);
  FollowScreen();
}

void Canvas::FollowScreen() {
  const GameObject* parent = Object().Parent();
  if (!parent || !parent->GetInParents<Canvas>()) Object().SetSize(Screen::CanvasSize());
}

void CanvasGroup::Modify(DrawState& state) const {
  state.alpha *= Clamp01(alpha);
  state.interactable &= interactable;
  state.blocksRaycasts &= blocksRaycasts;
}

void RectMask::Modify(DrawState& state) const {
  // The inset is taken off in local space, before the transform, so it scales with the object.
  state.ClipTo(Object().LocalToWorld().MapBounds(inset.Inside(Object().LocalRect())));
}

}  // namespace plumfall

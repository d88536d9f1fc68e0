/*
 * Walks the stage's tree from the root, passing a DrawState down through the modifiers, and lists
 * the drawables sorted from bottom to top. DrawStateOf works out the same kind of state for a
 * single object by climbing to the root first.
 */
#include "engine/render/drawable.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace plumfall {
namespace {

void ApplyModifiers(const GameObject& object, DrawState& state) {
  for (const auto& component : object.Components()) {
    const auto* modifier = dynamic_cast<const DrawModifier*>(component.get());
    if (modifier && modifier->IsEnabled()) modifier->Modify(state);
  }
}

// The state is a copy, so changes made here reach the children but not the siblings.
void Collect(const GameObject& object, DrawState state, std::vector<DrawItem>& items) {
  ApplyModifiers(object, state);
  for (const auto& component : object.Components()) {
    auto* drawable = component->IsActiveAndEnabled() ? dynamic_cast<Drawable*>(component.get()) : nullptr;
    if (!drawable) continue;
    items.push_back({drawable, state});
    // Raises only the item's copy: children do not inherit a drawable's own order.
    items.back().state.order += drawable->sortingOrder;
  }
  for (const auto& child : object.ChildSpan()) {
    if (child->ActiveSelf()) Collect(*child, state, items);
  }
}

}  // namespace

std::vector<DrawItem> CollectDrawables() {
  std::vector<DrawItem> items;
  Collect(Stage::Get().Root(), {}, items);
  // Stable, because items of equal space and order have to stay in tree order.
  std::ranges::stable_sort(items, [](const DrawItem& a, const DrawItem& b) {
    return a.state.space != b.state.space ? a.state.space < b.state.space : a.state.order < b.state.order;
  });
  return items;
}

DrawState DrawStateOf(const GameObject& object) {
  DrawState state = object.Parent() ? DrawStateOf(*object.Parent()) : DrawState{};
  ApplyModifiers(object, state);
  return state;
}

}  // namespace plumfall

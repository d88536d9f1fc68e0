#pragma once
// Binds the toolkit's components to fields by their kind.

#include <concepts>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace plumfall {

class CastTypeUI {
 public:
  // The object itself, or the one that owns a live component of the toolkit. Otherwise null.
  [[nodiscard]] static GameObject* CastType(const Handle<Tracked>& obj) {
    if (auto* object = dynamic_cast<GameObject*>(obj.Get())) return object;
    const auto* component = dynamic_cast<const Component*>(obj.Get());
    return Kinds::Include(component) ? &component->Object() : nullptr;
  }

  // Points the field at the component's object, or at the T on that object. A T from outside the toolkit is left alone.
  template <class T>
  static void FindObjAndSetValue(const Component& obj, Handle<T>& field) {
    if constexpr (std::same_as<T, GameObject>) {
      field = obj.Object();
    } else if constexpr (Kinds::kInclude<T>) {
      field = obj.Object().Get<T>();
    }
  }

 private:
  template <class... Bases>
  struct KindList {
    template <class T>
    static constexpr bool kInclude = (std::derived_from<T, Bases> || ...);

    static bool Include(const Component* component) { return (dynamic_cast<const Bases*>(component) || ...); }
  };

  using Kinds = KindList<Control, Graphic, LayoutDriver, RectMask, ScrollView>;
};

}  // namespace plumfall

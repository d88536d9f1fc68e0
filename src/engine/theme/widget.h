#pragma once
// What every themed builder returns: the new object, to be placed in a chain of calls, and its main component.

#include <concepts>

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace plumfall::ui {

// A short-lived reference for use inside a template. It converts to whatever is wanted of it:
//   self.playButton = ui::TextButton(root, "playButton", "Play").At(kBottom, 0, 300);   // a Handle<Button>
//   self.badge = ui::Badge(root, "badge");                                              // a Handle<GameObject>
//   ui::Label(card, "name", "Plum")->color = ui::kGold;                                 // as a parent; -> the Text
template <class T>
class Widget {
 public:
  Widget(GameObject& object, T& main) : object_(&object), main_(&main) {}

  // Puts the pivot (the middle, unless changed) at an offset from a point of the parent; y is up.
  Widget At(Vec2 anchor, float x = 0, float y = 0) const {
    const Vec2 size = object_->Size();
    object_->SetAnchor(anchor);
    object_->SetSizeDelta(size);
    object_->SetAnchoredPosition({x, y});
    return *this;
  }

  // From the middle of the parent.
  Widget At(float x, float y) const { return At(kCenter, x, y); }

  // Tucks the object into an edge or corner: its own point of that kind goes to the offset from the parent's.
  Widget In(Vec2 anchor, float x = 0, float y = 0) const { return Pivot(anchor).At(anchor, x, y); }

  Widget Size(float width, float height) const {
    object_->SetSize({width, height});
    return *this;
  }

  Widget Size(float side) const { return Size(side, side); }
  Widget Width(float width) const { return Size(width, object_->Size().y); }
  Widget Height(float height) const { return Size(object_->Size().x, height); }

  // Fills the parent, less the margins, whatever its size becomes.
  Widget Stretch(Margins margins = {}) const {
    object_->SetAnchors(kBottomLeft, kTopRight);
    object_->SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
    return *this;
  }

  // A band of that thickness along one edge of the parent: kTop, kBottom, kLeft or kRight.
  Widget Dock(Vec2 edge, float thickness, Margins margins = {}) const {
    const Axis band = edge.x == kCenter.x ? Axis::Horizontal : Axis::Vertical;
    const float side = Along(Across(band), edge);
    object_->SetAnchors(OnAxis(band, 0, side), OnAxis(band, 1, side));
    object_->SetPivot(edge);
    object_->SetSizeDelta(OnAxis(band, -Along(band, margins.Total()), thickness));
    object_->SetAnchoredPosition(margins.Inside({}).At(edge));
    return *this;
  }

  Widget Pivot(Vec2 pivot) const {
    object_->SetPivot(pivot);
    return *this;
  }

  Widget Scale(float scale) const {
    object_->SetLocalScale(scale);
    return *this;
  }

  Widget Rotate(float degrees) const {
    object_->SetLocalRotation(degrees);
    return *this;
  }

  Widget Hidden() const {
    object_->SetActive(false);
    return *this;
  }

  // Keeps the object out of its parent's row, column or grid.
  Widget Floating() const {
    object_->GetOrAdd<LayoutIgnored>();
    return *this;
  }

  // For pictures and labels.
  Widget Tint(Color color) const {
    main_->color = color;
    return *this;
  }

  // For labels, rows, columns and grids: where the content gathers.
  Widget Align(Vec2 alignment) const {
    if constexpr (std::same_as<T, Text>) {
      main_->SetAlignment(alignment);
    } else {
      main_->alignment = alignment;
    }
    return *this;
  }

  // For labels, rows, columns and grids: the object takes the size of its content.
  Widget Fit(ContentFit fit = ContentFit::Both) const {
    if constexpr (std::same_as<T, Text>) {
      main_->Object().template GetOrAdd<TextFitter>().fit = fit;
    } else {
      main_->fit = fit;
    }
    return *this;
  }

  // For rows, columns and grids.
  Widget Padding(Margins padding) const {
    main_->padding = padding;
    return *this;
  }

  // A component of a named part, such as Part<Text>("label") of a button. Throws when there is none.
  template <class Wanted>
  [[nodiscard]] Widget<Wanted> Part(std::string_view name) const {
    GameObject& part = *Handle<GameObject>(object_->Find(name));
    return {part, part.Require<Wanted>()};
  }

  [[nodiscard]] GameObject& Object() const { return *object_; }
  T* operator->() const { return main_; }
  T& operator*() const { return *main_; }
  operator GameObject&() const { return *object_; }
  operator Handle<GameObject>() const { return object_; }

  template <class Base>
  requires std::derived_from<T, Base> && std::derived_from<Base, Component>
  operator Handle<Base>() const { return main_; }

 private:
  GameObject* object_;
  T* main_;
};

// Places an object that is already there, such as a template's root: ui::Place(root).Stretch();
inline Widget<GameObject> Place(GameObject& object) { return {object, object}; }

// A child with one component, to be placed like any widget.
template <class T, class... Args>
Widget<T> Make(GameObject& parent, std::string name, Args&&... args) {
  GameObject& object = parent.AddChild(std::move(name));
  return {object, object.Add<T>(std::forward<Args>(args)...)};
}

}  // namespace plumfall::ui

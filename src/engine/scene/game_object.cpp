/*
 * Keeps the scene tree, in which each node owns its children and components and points back to its
 * parent. Changes of parent or of the active flag go through RefreshActivity, which first updates
 * the flags down the tree and then lets the affected components catch up. Destruction only queues
 * an object with the Stage, so pointers to it stay good for the rest of the call.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "base/format.h"
#include "base/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/stage.h"

namespace plumfall {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) { return Stage::Get().Root().AddChild(std::move(name)); }

void GameObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActivity();
}

void GameObject::Destroy() {
  // The flag keeps a repeated call from queueing the object twice.
  if (!std::exchange(doomed_, true)) Stage::Get().doomedObjects_.push_back(this);
}

void GameObject::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

bool GameObject::IsBeingDestroyed() const { return doomed_ || (parent_ && parent_->IsBeingDestroyed()); }

void GameObject::KeepAcrossScenes() {
  // The whole line is marked: while a scene is being built, its top-level objects still have a parent.
  for (GameObject* object = this; object; object = object->Parent()) object->keptAcrossScenes_ = true;
}

GameObject& GameObject::AddChild(std::string childName) {
  GameObject& child = *children_.emplace_back(new GameObject(std::move(childName)));
  child.parent_ = this;
  child.layer = layer;
  // The new child has no components yet, so the flag can be copied without a refresh. Under an
  // object being built it starts inactive, which holds back whatever is added to it.
  child.activeInHierarchy_ = activeInHierarchy_;
  child.AttachTo(this, false);
  return child;
}

// The root is hidden from callers: an object directly below it reports no parent.
GameObject* GameObject::Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

void GameObject::SetParent(GameObject* parent, Keep keep) {
  if (!parent) parent = &Stage::Get().Root();
  if (parent == parent_ || dead_) return;
  // Moving an object below itself would cut the whole loop off from the root.
  if (parent == this || parent->IsUnder(*this)) throw std::logic_error(Format("{} cannot be its own ancestor", Path()));

  // Detach searches the old parent's list, so it must run before parent_ changes.
  parent->children_.push_back(Detach());
  parent_ = parent;
  AttachTo(parent, keep == Keep::WorldPlacement);
  RefreshActivity();
}

bool GameObject::IsUnder(const GameObject& ancestor) const {
  return parent_ && (parent_ == &ancestor || parent_->IsUnder(ancestor));
}

GameObject& GameObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(Format("{} has no child {}", Path(), index));
  return *children_[index];
}

std::vector<GameObject*> GameObject::Children() const {
  std::vector<GameObject*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

int GameObject::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto self = Detach();
  auto& siblings = parent_->children_;
  // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C. An index of 3
  // is clamped to 2, the end of the two that remain.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount()); }

GameObject* GameObject::Find(std::string_view descendantName, Inactive inactive) const {
  for (const auto& child : children_) {
    if (inactive == Inactive::Skip && !child->activeSelf_) continue;
    if (child->name == descendantName) return child.get();
    // Depth first means that a match deep under the first child wins over a second child of that
    // name.
    if (GameObject* match = child->Find(descendantName, inactive)) return match;
  }
  return nullptr;
}

std::string GameObject::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

void GameObject::OnPlacementChanged() {
  Invalidate();
  for (const auto& component : components_) {
    // Components that are not running hear nothing of the move.
    if (component->wantsMoves_ && component->running_) component->OnMoved();
  }
  for (const auto& child : children_) child->OnPlacementChanged();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  // Refreshing reads object_, so it is set first. On an active object OnCreate and OnEnable run in
  // here.
  components_.emplace_back(std::move(component))->RefreshLifeCycle();
}

std::unique_ptr<GameObject> GameObject::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  // The pointer is moved out before the erase, which would otherwise free the object. parent_ is
  // left as it was, and SetSiblingIndex relies on that.
  auto self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

void GameObject::RefreshActivity() {
  // All flags are settled before any callback runs, so that a callback sees one consistent tree.
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->RefreshLifeCycle();
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !underConstruction_ && !dead_ && parent_->activeInHierarchy_;
  // An unchanged flag ends the walk here. If a parent is switched off, a child with activeSelf_
  // false was inactive already, so its subtree is not touched.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  // Listing an object's components before its children's gives the parent-first order of
  // callbacks.
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(affected);
}

bool GameObject::VisitComponents(Inactive inactive, const std::function<bool(Component*)>& visitor) const {
  for (const auto& component : components_) {
    if (visitor(component.get())) return true;
  }
  for (const auto& child : children_) {
    // Only descendants are tested: the object that the search starts from is visited even when it
    // is switched off.
    if ((child->activeSelf_ || inactive == Inactive::Include) && child->VisitComponents(inactive, visitor)) return true;
  }
  return false;
}

void GameObject::ThrowMissingComponent(const std::type_info& type) const {
  throw std::logic_error(Format("{} has no {}", Path(), TypeName(type)));
}

}  // namespace plumfall

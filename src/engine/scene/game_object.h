#pragma once
// A node of the scene tree: a named transform with components and ordered children.

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/handle.h"
#include "engine/scene/transform.h"

namespace plumfall {

class Component;

enum class Inactive { Skip, Include };
enum class Keep { LocalPlacement, WorldPlacement };

// Objects are freed only at the end of a frame, so a plain reference is good for the length of any call.
// Whatever is kept longer is a Handle.
class GameObject final : public Tracked, public Transform {
 public:
  ~GameObject() override;

  // A new, empty object at the top level of the scene.
  static GameObject& Create(std::string name);

  std::string name;
  std::string tag;
  // A number from 0 to 31, for physics queries. A new child starts on its parent's layer.
  int layer = 0;

  [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
  [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Takes effect at the end of the frame, may be repeated, and takes the children present then.
  void Destroy();
  void DestroyChildren();
  [[nodiscard]] bool IsBeingDestroyed() const;
  // Spares this object's top-level ancestor when another scene is loaded.
  void KeepAcrossScenes();

  GameObject& AddChild(std::string childName);
  // Null at the top level.
  [[nodiscard]] GameObject* Parent() const;
  void SetParent(GameObject* parent, Keep keep = Keep::WorldPlacement);
  [[nodiscard]] bool IsUnder(const GameObject& ancestor) const;
  [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
  // Throws when there is no such child.
  [[nodiscard]] GameObject& Child(int index) const;
  // A copy of the list, so the tree may change while it is walked.
  [[nodiscard]] std::vector<GameObject*> Children() const;
  [[nodiscard]] int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The first descendant of that name, depth first.
  [[nodiscard]] GameObject* Find(std::string_view descendantName, Inactive inactive = Inactive::Include) const;
  // The names from the top level down, joined by "/".
  [[nodiscard]] std::string Path() const;

  // On an active object the component is created and enabled inside this call. Inside a template that waits until
  // the whole template is built, so fields can be set first.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  // The first component that is a T (a component class or an interface), or null.
  template <class T>
  [[nodiscard]] T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // As Get, but throws when there is none.
  template <class T>
  [[nodiscard]] T& Require() const {
    T* match = Get<T>();
    if (!match) ThrowMissingComponent(typeid(T));
    return *match;
  }

  template <class T>
  T& GetOrAdd() {
    T* match = Get<T>();
    return match ? *match : Add<T>();
  }

  // Looks at this object, then at each ancestor.
  template <class T>
  [[nodiscard]] T* GetInParents() const {
    for (const GameObject* object = this; object; object = object->Parent()) {
      if (T* match = object->Get<T>()) return match;
    }
    return nullptr;
  }

  // Looks at this object, then at its descendants, depth first. Skip passes over switched-off descendants.
  template <class T>
  [[nodiscard]] T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    T* match = nullptr;
    VisitComponents(inactive, [&](Component* component) { return (match = dynamic_cast<T*>(component)) != nullptr; });
    return match;
  }

  template <class T>
  [[nodiscard]] std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> matches;
    VisitComponents(inactive, [&](Component* component) {
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
      return false;
    });
    return matches;
  }

  // For the engine's own walks, which must not change the tree.
  [[nodiscard]] std::span<const std::unique_ptr<Component>> Components() const { return components_; }
  [[nodiscard]] std::span<const std::unique_ptr<GameObject>> ChildSpan() const { return children_; }

 private:
  friend class Stage;
  friend class Construction;

  explicit GameObject(std::string objectName);

  void OnPlacementChanged() override;
  void Attach(std::unique_ptr<Component> component);
  [[nodiscard]] std::unique_ptr<GameObject> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  // Stops, answering true, as soon as the visitor does.
  bool VisitComponents(Inactive inactive, const std::function<bool(Component*)>& visitor) const;
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool underConstruction_ = false;
  bool doomed_ = false;
  bool dead_ = false;
  bool keptAcrossScenes_ = false;
};

}  // namespace plumfall

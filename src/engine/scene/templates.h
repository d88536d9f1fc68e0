#pragma once
// Making objects: from a template function, from a registered path, or as a copy of a live subtree.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace plumfall {

// Fills a fresh object with components and children. None of them is created before the function returns.
using Template = std::function<void(GameObject& root)>;

// Builds the template as the parent's last child (at the top level for a null parent), then creates its components.
GameObject& Instantiate(const Template& build, GameObject* parent, std::string name = {});

// As above, and gives the T on the new object.
template <class T>
T& Instantiate(const Template& build, GameObject* parent, std::string name = {}) {
  return Instantiate(build, parent, std::move(name)).template Require<T>();
}

// The templates that are found by a packaged path, such as "UI/Popups/UIContinue".
class Templates {
 public:
  static void Register(std::string path, Template build);
  // Null when nothing is registered under the path.
  [[nodiscard]] static const Template* Find(std::string_view path);

  // The new object is named after the last part of the path. An unknown path logs an error and gives null.
  static GameObject* Instantiate(std::string_view path, GameObject* parent);

  template <class T>
  static T* Instantiate(std::string_view path, GameObject* parent) {
    GameObject* object = Instantiate(path, parent);
    return object ? &object->Require<T>() : nullptr;
  }
};

// Copies a subtree with the components that take part (see Component::CloneOnto), keeping its local placement.
GameObject& Clone(const GameObject& original, GameObject* parent);

// Which copy belongs to which original, during one Clone.
class CloneMap {
 public:
  // Points the handle at the copy of its target. A target outside the copied subtree stays.
  template <class T>
  void Relink(Handle<T>& handle) const {
    if (const auto found = copies_.find(handle.Id()); found != copies_.end()) handle = static_cast<T*>(found->second);
  }

  template <class T>
  void Relink(std::vector<Handle<T>>& handles) const {
    for (Handle<T>& handle : handles) Relink(handle);
  }

 private:
  friend class Construction;

  std::map<TrackedId, Tracked*> copies_;
};

}  // namespace plumfall

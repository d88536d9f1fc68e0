/*
 * Builds subtrees with their activity switched off, then switches it on in one go, so no component
 * starts its life beside half-built neighbours. Begin adds the inactive object and runs the
 * template on it; Build activates that object, while BuildScene moves its children to the top
 * level first. Copy is a Build whose template clones an existing object.
 */
#include "engine/scene/construction.h"

#include "engine/scene/stage.h"

namespace plumfall {

GameObject& Construction::Build(const Template& build, GameObject* parent, std::string name) {
  GameObject& object = Begin(build, parent, std::move(name));
  object.underConstruction_ = false;
  object.RefreshActivity();
  return object;
}

void Construction::BuildScene(const Template& build) {
  GameObject& scaffold = Begin(build, nullptr, {});
  const std::vector<GameObject*> objects = scaffold.Children();
  for (GameObject* object : objects) {
    // Each child carries its own mark through the move, or SetParent would activate it while its
    // siblings are still under the scaffold.
    object->underConstruction_ = true;
    object->SetParent(nullptr, Keep::LocalPlacement);
  }
  scaffold.Detach().reset();

  std::vector<Component*> components;
  for (GameObject* object : objects) {
    object->underConstruction_ = false;
    object->SpreadActivity(components);
  }
  // Callbacks wait until the flags of all the scene's objects are settled.
  for (Component* component : components) component->RefreshLifeCycle();
}

GameObject& Construction::Copy(const GameObject& original, GameObject* parent) {
  const auto build = [&](GameObject& copy) {
    CloneMap map;
    CopyInto(copy, original, map);
    // Relinking needs the finished map, as a handle may point to an object copied later.
    for (Component* component : copy.GetAllInChildren<Component>(Inactive::Include)) component->Relink(map);
  };
  return Build(build, parent, original.name);
}

GameObject& Construction::Begin(const Template& build, GameObject* parent, std::string name) {
  GameObject& object = (parent ? *parent : Stage::Get().Root()).AddChild(std::move(name));
  object.underConstruction_ = true;
  object.activeInHierarchy_ = false;
  try {
    build(object);
  } catch (...) {
    // The mark stays set, so the partial object remains inactive until it is freed.
    object.Destroy();
    throw;
  }
  return object;
}

void Construction::CopyInto(GameObject& copy, const GameObject& original, CloneMap& map) {
  map.copies_[original.Id()] = &copy;
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.activeSelf_ = original.activeSelf_;
  copy.CopyPlacement(original);

  for (const auto& component : original.components_) {
    const size_t countBefore = copy.components_.size();
    component->CloneOnto(copy);
    // A component that added no copy gets no entry in the map.
    if (copy.components_.size() > countBefore) map.copies_[component->Id()] = copy.components_.back().get();
  }
  for (const GameObject* child : original.Children()) {
    // A copy made under its own original must not copy itself.
    if (!child->underConstruction_) CopyInto(copy.AddChild(child->name), *child, map);
  }
}

}  // namespace plumfall

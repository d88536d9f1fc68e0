#pragma once
// Internal to the scene: builds objects while holding back the life cycle of their components.

#include "engine/scene/templates.h"

namespace plumfall {

class Construction {
 public:
  static GameObject& Build(const Template& build, GameObject* parent, std::string name);
  // Builds a scene under a scaffold, then brings the scaffold's children to the top level all at once.
  static void BuildScene(const Template& build);
  static GameObject& Copy(const GameObject& original, GameObject* parent);

 private:
  static GameObject& Begin(const Template& build, GameObject* parent, std::string name);
  static void CopyInto(GameObject& copy, const GameObject& original, CloneMap& map);
};

}  // namespace plumfall

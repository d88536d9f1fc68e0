#include "game/data/manager_registry.h"

#include "engine/scene/stage.h"

namespace plumfall {

Component* ManagerRegistry::Find(const std::string& name) {
  // Searched for rather than set at creation, so that objects created earlier in the scene can ask too.
  if (!*current_) *current_ = FindComponent<ManagerRegistry>();
  ManagerRegistry* registry = current_->Get();
  if (!registry) return nullptr;

  if (!registry->dicManager_) registry->getAllManagerComposition();
  const auto found = registry->dicManager_->find(name);
  return found == registry->dicManager_->end() ? nullptr : found->second.Get();
}

void ManagerRegistry::getAllManagerComposition() {
  dicManager_.emplace();
  for (IManagerComposition* manager : Object().GetAllInChildren<IManagerComposition>(Inactive::Include)) {
    dicManager_->try_emplace(manager->GetName(), dynamic_cast<Component*>(manager));
  }
}

}  // namespace plumfall

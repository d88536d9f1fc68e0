/*
 * Hands out pooled objects by pool name and takes them back. A SpawnPool lists itself in
 * poolsByName when it is created, and keeps an inner pool for each template or source name. A
 * spawned object carries an Instance that remembers its inner pool, so a despawn returns it there
 * whichever pool name the caller gave.
 */
#include "core/scene/factory_object.h"

#include <stdexcept>

#include "base/format.h"

namespace plumfall {
namespace {

AppStatic<std::map<std::string, Handle<SpawnPool>>> poolsByName;

}  // namespace

// A later pool of the same name replaces the earlier one in the list.
void SpawnPool::OnCreate() { (*poolsByName)[Object().name] = this; }

void SpawnPool::AddTemplate(const std::string& templateName, Template build) {
  auto& pool = Object().Add<PoolT<Instance>>();
  pool.sourceTemplate = [templateName, build = std::move(build), home = Handle(pool)](GameObject& root) {
    root.name = templateName;
    build(root);
    root.Add<Instance>().home = home;
  };
  pools_[templateName] = pool;
}

GameObject& SpawnPool::Spawn(const std::string& templateName, const SpawnPlace& place) {
  if (!pools_.contains(templateName)) {
    const Template* registered = Templates::Find(templateName);
    if (!registered) throw std::invalid_argument(Format("Pool {} has no template {}", Object().name, templateName));
    AddTemplate(templateName, *registered);
  }
  Instance& instance = pools_[templateName]->GetPoolObject(place.parent);
  instance.isIdle = false;
  GameObject& object = instance.Object();
  object.SetPositionAndRotation(place.position.value_or(object.Position()), place.rotation.value_or(object.Rotation()));
  return object;
}

GameObject& SpawnPool::Spawn(const GameObject& original, const SpawnPlace& place) {
  Handle<PoolT<Instance>>& pool = pools_[original.name];
  if (!pool) pool = Object().Add<PoolT<Instance>>();
  // A pool made here has no template to build from, so an idle copy must exist before the call
  // below. With none left, a clone is made, parked and at once taken out again.
  if (pool->IdleCount() == 0) {
    auto& copy = Clone(original, &Object()).Add<Instance>();
    copy.home = pool;
    pool->Remove(copy);
  }
  return Spawn(original.name, place);
}

void SpawnPool::Despawn(GameObject& instance, float delay, GameObject* parent) {
  auto& pooled = instance.Require<Instance>();
  // Putting it away twice would list the instance twice and hand it to two users.
  if (pooled.isIdle) return;
  // An earlier, delayed despawn must not take the instance from its next user.
  pooled.pendingDespawn.Stop();
  // Holding the new parent by handle allows for its destruction during the delay; the instance
  // then stays under its current parent.
  const auto putAway = [&pooled, newParent = Handle(parent)] {
    pooled.isIdle = true;
    pooled.home->Remove(pooled, newParent ? newParent.Get() : pooled.Object().Parent());
  };
  if (delay <= 0) return putAway();
  pooled.pendingDespawn = pooled.CallAfter(delay, TimeMode::Scaled, putAway);
}

void FactoryObject::Despawn(std::string_view poolName, GameObject& obj, GameObject* parent) {
  Despawn(poolName, obj, 0, parent);
}

void FactoryObject::Despawn(std::string_view poolName, GameObject& obj, float delay, GameObject* parent) {
  Pool(poolName).Despawn(obj, delay, parent);
}

SpawnPool& FactoryObject::Pool(std::string_view poolName) {
  const auto found = poolsByName->find(std::string(poolName));
  // An entry stays in the list after its pool is destroyed, so a null handle counts as unknown
  // too.
  if (found == poolsByName->end() || !found->second) throw std::invalid_argument(Format("No pool named {}", poolName));
  return *found->second;
}

}  // namespace plumfall

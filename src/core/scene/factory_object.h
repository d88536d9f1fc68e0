#pragma once
// Spawning and despawning through pools that are found by name.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/scene/pool.h"

namespace plumfall {

// Where a spawned instance goes. What is left out stays as it was; a new instance starts under its pool.
struct SpawnPlace {
  GameObject* parent = nullptr;
  std::optional<Vec2> position;
  std::optional<float> rotation;
};

// Pools instances of several templates. The pool is known by the name of its object.
class SpawnPool : public Component {
 public:
  void AddTemplate(const std::string& templateName, Template build);
  // Throws for a name that is neither added nor the path of a registered template.
  GameObject& Spawn(const std::string& templateName, const SpawnPlace& place);
  // Spawns copies of a live object, pooled under that object's name.
  GameObject& Spawn(const GameObject& original, const SpawnPlace& place);
  // Does nothing for an instance that is idle already. Throws for one from elsewhere.
  void Despawn(GameObject& instance, float delay, GameObject* parent);

 private:
  struct Instance : Component {
    Handle<PoolT<Instance>> home;
    bool isIdle = false;
    TaskId pendingDespawn;
  };

  void OnCreate() override;

  std::map<std::string, Handle<PoolT<Instance>>> pools_;
};

// An unknown pool name throws.
class FactoryObject {
 public:
  // The source is a template name or a live object. Null when the instance has no T.
  template <class T, class Source>
  static T* Spawn(std::string_view poolName, const Source& source, const SpawnPlace& place = {}) {
    return Pool(poolName).Spawn(source, place).template Get<T>();
  }

  static void Despawn(std::string_view poolName, GameObject& obj, GameObject* parent = nullptr);
  static void Despawn(std::string_view poolName, GameObject& obj, float delay, GameObject* parent = nullptr);

 private:
  static SpawnPool& Pool(std::string_view poolName);
};

}  // namespace plumfall

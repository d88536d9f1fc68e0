#pragma once
// A component that keeps idle instances of one template for reuse.

#include <deque>

#include "engine/scene/templates.h"

namespace plumfall {

// Instances keep their world placement whenever they change parent.
template <class T>
class PoolT : public Component {
 public:
  // Forgets the idle instances without destroying them.
  void Setup() { listPool_.clear(); }

  // Fills the pool up to `limit`; a pool that is already full is trimmed to `numOfInit` when asked.
  void ResetPool(bool isResetDefault) {
    if (IdleCount() < limit) {
      for (int i = IdleCount(); i < limit; ++i) Remove(Make(Object()));
      return;
    }
    while (isResetDefault && IdleCount() > std::max(numOfInit, 0)) TakeOldest()->Object().Destroy();
  }

  // The oldest idle instance, or else a new one.
  T& GetPoolObject(GameObject* parent = nullptr) {
    T* idle = TakeOldest();
    if (!idle) return Make(parent ? *parent : Object());
    if (parent) idle->Object().SetParent(parent);
    idle->Object().SetActive(true);
    return *idle;
  }

  void Remove(T& instance) {
    instance.Object().SetActive(false);
    listPool_.push_back(instance);
  }

  void Remove(T& instance, GameObject* parent) {
    Remove(instance);
    instance.Object().SetParent(parent);
  }

  [[nodiscard]] int IdleCount() const {
    return static_cast<int>(std::ranges::count_if(listPool_, [](Handle<T> idle) { return idle != nullptr; }));
  }

  Template sourceTemplate;
  int limit = 0;
  int numOfInit = 0;

 private:
  T& Make(GameObject& parent) {
    T& made = Instantiate<T>(sourceTemplate, nullptr);
    made.Object().SetParent(&parent);
    return made;
  }

  // Passes over instances that were destroyed while idle.
  T* TakeOldest() {
    T* oldest = nullptr;
    for (; !oldest && !listPool_.empty(); listPool_.pop_front()) oldest = listPool_.front().Get();
    return oldest;
  }

  std::deque<Handle<T>> listPool_;
};

// Marks the object under which a scene keeps its pools.
class PoolListT : public Component {};

}  // namespace plumfall

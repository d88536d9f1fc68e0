#pragma once
// The base of all behaviour in a scene, and the life cycle that every component goes through:
//
//   OnCreate       once, when its object is first active: inside the call that instantiates or activates it, after
//                  the whole template or scene is built. Parents come before children, siblings in their order.
//   OnEnable       right after that, and whenever it becomes enabled on an active object again.
//   OnStart        once, before its first update, after the call that created it has returned.
//   OnFixedUpdate  before each physics step.
//   OnUpdate       each frame, in the order of enabling.
//   OnLateUpdate   each frame, after routines, delayed calls and tweens.
//   OnDisable      when it is disabled, its object is deactivated, or either is destroyed.
//   OnDestroy      once, at the end of the frame in which it was destroyed, if it was ever created.
//
// An exception in any of them is logged and abandons that call only.

#include <string_view>
#include <vector>

#include "base/app_static.h"
#include "base/handle.h"
#include "base/signal.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace plumfall {

class CloneMap;

class Component : public Tracked {
 public:
  Component() = default;
  Component& operator=(const Component&) = delete;

  // Not available in the constructor.
  [[nodiscard]] GameObject& Object() const { return *object_; }

  [[nodiscard]] bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // True between OnEnable and OnDisable.
  [[nodiscard]] bool IsActiveAndEnabled() const { return running_; }

  // Removes this component alone, at the end of the frame. Object().Destroy() removes the whole object.
  void DestroyComponent();

  // Runs the routine at once to its first wait. It stops when the object is deactivated, and does not start on an
  // inactive one.
  TaskId StartRoutine(Routine routine);
  void StopAllRoutines();

  // Calls back after that many seconds of the given clock, on a later frame at the earliest. Deactivating does not stop
  // it; destroying does. The clock has no default because the two callers' needs differ: play waits on scaled time,
  // which stands still while a full-screen ad or a pause holds it, and a popup or a request on unscaled time.
  // DelayedCall (engine/tween/tween.h) is the same call as one of its owner's tweens, killed and paused with them.
  TaskId CallAfter(float seconds, TimeMode clock, Action action);

 protected:
  // A copy is unattached and at the start of its life.
  Component(const Component& other) : Tracked(), enabled_(other.enabled_) {}

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // These three reach every created component on an active object.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnMessage(std::string_view /*method*/, std::string_view /*argument*/) {}

  // A component takes part in Clone by adding its copy, usually `copy.Add<MyClass>(*this);`. Others are left off.
  virtual void CloneOnto(GameObject& /*copy*/) const {}
  // Called on the copy once the whole subtree is copied, to point its handles at the copied objects.
  virtual void Relink(const CloneMap& /*map*/) {}

 private:
  friend class GameObject;
  friend class Stage;
  friend class Construction;

  // Override these freely. The defaults take the component off the respective list, so idle ones cost nothing.
  virtual void OnFixedUpdate() { wantsFixedUpdate_ = false; }
  virtual void OnUpdate() { wantsUpdate_ = false; }
  virtual void OnLateUpdate() { wantsLateUpdate_ = false; }
  // The placement or size of the object or an ancestor was written. It must not throw or change the tree.
  virtual void OnMoved() { wantsMoves_ = false; }

  void RefreshLifeCycle();
  void EndLife();
  [[nodiscard]] bool WantsFrames() const { return wantsFixedUpdate_ || wantsUpdate_ || wantsLateUpdate_; }

  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool ended_ = false;
  bool listed_ = false;
  bool hasRoutines_ = false;
  bool wantsFixedUpdate_ = true;
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
  bool wantsMoves_ = true;
};

}  // namespace plumfall

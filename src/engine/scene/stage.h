#pragma once
// The scene tree of the running application and the frame that drives it. A frame is:
//
//   scene load, Input phase, dispatcher, starts,
//   for each fixed step: OnFixedUpdate, Physics phase, routines waiting for a step;
//   BeforeUpdate phase, OnUpdate, routines and delayed calls, Animation phase, OnLateUpdate,
//   routines waiting for the end of the frame, destruction, Layout phase.
//
// The application draws after that.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"

namespace plumfall {

// Where the engine's systems join the frame.
enum class FramePhase { Input, Physics, BeforeUpdate, Animation, Layout, Count };

class Stage {
 public:
  [[nodiscard]] static Stage& Get();

  Stage();
  ~Stage();

  // The invisible parent of the top-level objects.
  [[nodiscard]] GameObject& Root() const { return *root_; }
  [[nodiscard]] Scheduler& Tasks() { return tasks_; }
  [[nodiscard]] Signal<>& On(FramePhase phase) { return phases_[static_cast<size_t>(phase)]; }

  void RunFrame(float realSeconds);

  // Tells the components that the application went to the background or came back. A repeat says nothing.
  void SetPaused(bool paused);
  [[nodiscard]] bool IsPaused() const { return paused_; }

  // Calls OnMessage on the components of the first active object of that name. False when there is none.
  bool SendMessage(std::string_view objectName, std::string_view method, std::string_view argument = {});

  // Asks the application to end after this frame.
  void RequestQuit() { quitRequested_ = true; }
  [[nodiscard]] bool IsQuitRequested() const { return quitRequested_; }

  // Calls OnApplicationQuit and destroys every object. It must precede ResetAppStatics, while all systems are there.
  void Shutdown();

 private:
  friend class Component;
  friend class GameObject;
  friend class Scenes;

  void Enlist(Component& component);
  void StartPending();
  void UpdateAll(bool Component::*wanted, void (Component::*callback)());
  void Broadcast(const std::function<void(Component&)>& call);
  void DestroyScene();
  void DestroyDoomed();
  static void EndLives(GameObject& object);

  std::unique_ptr<GameObject> root_;
  Scheduler tasks_;
  std::array<Signal<>, static_cast<size_t>(FramePhase::Count)> phases_;
  std::vector<Handle<Component>> unstarted_;
  std::vector<Handle<Component>> updating_;
  std::vector<Handle<Component>> doomedComponents_;
  std::vector<Handle<GameObject>> doomedObjects_;
  bool paused_ = false;
  bool quitRequested_ = false;
};

// These walk the whole tree: keep the result in a handle rather than asking every frame.
template <class T>
[[nodiscard]] T* FindComponent(Inactive inactive = Inactive::Skip) {
  return Stage::Get().Root().GetInChildren<T>(inactive);
}

template <class T>
[[nodiscard]] std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
  return Stage::Get().Root().GetAllInChildren<T>(inactive);
}

[[nodiscard]] inline GameObject* FindObject(std::string_view name, Inactive inactive = Inactive::Skip) {
  return Stage::Get().Root().Find(name, inactive);
}

}  // namespace plumfall

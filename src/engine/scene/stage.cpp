/*
 * Drives a frame through the scene tree: the clock moves first, then come input, starts, fixed
 * steps, updates and tasks, and last the destruction of what was doomed. Enlist queues a component
 * for OnStart and for the per-frame list, which StartPending and UpdateAll work through.
 * Destruction is deferred: doomed objects and components wait in two lists until DestroyDoomed
 * ends and frees them. Callbacks may change the lists while they are walked, so starts and updates
 * go by index over handles.
 */
#include "engine/scene/stage.h"

#include "base/log.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scenes.h"

namespace plumfall {
namespace {

AppStatic<Stage> stage;

}  // namespace

Stage& Stage::Get() { return *stage; }

Stage::Stage() : root_(new GameObject("")) {}

Stage::~Stage() = default;

void Stage::RunFrame(float realSeconds) {
  Time::BeginFrame(realSeconds);
  Scenes::AdvanceLoad();
  On(FramePhase::Input).Emit();
  Dispatcher::Main().Drain();
  StartPending();

  // A frame of 0.04 s adds two steps of 1/60 s and carries the rest over; a short frame may run
  // none. A component enabled in one step gets its OnStart before the next.
  while (Time::NextFixedStep()) {
    UpdateAll(&Component::wantsFixedUpdate_, &Component::OnFixedUpdate);
    On(FramePhase::Physics).Emit();
    tasks_.Resume(ResumePoint::AfterFixedStep);
    StartPending();
  }

  On(FramePhase::BeforeUpdate).Emit();
  UpdateAll(&Component::wantsUpdate_, &Component::OnUpdate);
  tasks_.Resume(ResumePoint::AfterUpdate);
  On(FramePhase::Animation).Emit();
  // Whatever OnUpdate or a routine enabled starts here, in time for this frame's OnLateUpdate.
  StartPending();
  UpdateAll(&Component::wantsLateUpdate_, &Component::OnLateUpdate);
  tasks_.Resume(ResumePoint::EndOfFrame);

  DestroyDoomed();
  On(FramePhase::Layout).Emit();
}

void Stage::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

bool Stage::SendMessage(std::string_view objectName, std::string_view method, std::string_view argument) {
  const GameObject* receiver = root_->Find(objectName, Inactive::Skip);
  if (!receiver) return false;
  for (size_t i = 0; i < receiver->components_.size(); ++i) {
    RunIsolated([&] { receiver->components_[i]->OnMessage(method, argument); });
  }
  // True means that the object was found, not that a component acted on the message.
  return true;
}

void Stage::Shutdown() {
  Broadcast([](Component& component) { component.OnApplicationQuit(); });
  // A dying object may make others, such as a singleton that creates itself on demand.
  while (root_->ChildCount() > 0) {
    root_->DestroyChildren();
    DestroyDoomed();
  }
}

void Stage::Enlist(Component& component) {
  if (!component.started_) unstarted_.push_back(component);
  // The listed_ flag keeps a component that is enabled repeatedly from being updated twice a
  // frame.
  if (component.WantsFrames() && !std::exchange(component.listed_, true)) updating_.push_back(component);
}

void Stage::StartPending() {
  // By index: a start may enable more components.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Get();
    // The flag is set last, so a component disabled before its start stays unstarted and can be
    // enlisted again. A second entry for the same component finds the flag set and is skipped.
    if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
    RunIsolated([&] { component->OnStart(); });
  }
  unstarted_.clear();
}

void Stage::UpdateAll(bool Component::*wanted, void (Component::*callback)()) {
  for (size_t i = 0; i < updating_.size(); ++i) {
    Component* component = updating_[i].Get();
    if (!component || !(component->*wanted) || !component->running_ || !component->started_) continue;
    RunIsolated([&] { (component->*callback)(); });
  }
}

void Stage::Broadcast(const std::function<void(Component&)>& call) {
  for (Component* component : root_->GetAllInChildren<Component>()) {
    if (component->created_) RunIsolated([&] { call(*component); });
  }
}

void Stage::DestroyScene() {
  // Only top-level objects are asked: a kept flag on a child does not save it from its parent's
  // end.
  for (const auto& object : root_->children_) {
    if (!object->keptAcrossScenes_) object->Destroy();
  }
  DestroyDoomed();
}

void Stage::DestroyDoomed() {
  // Every callback of a batch runs before anything is freed, so dying objects can still reach each other.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    // The lists are emptied first, so that what a callback dooms lands in the next round.
    const auto objects = std::exchange(doomedObjects_, {});
    const auto components = std::exchange(doomedComponents_, {});
    for (const auto& component : components) {
      if (component) component->EndLife();
    }
    for (const auto& object : objects) {
      if (object) EndLives(*object);
    }

    for (const auto& handle : components) {
      const Component* component = handle.Get();
      if (!component) continue;
      std::erase_if(component->object_->components_, [&](const auto& each) { return each.get() == component; });
    }
    // If a parent and its child are both listed, freeing the parent may free the child too, hence
    // the test of each handle.
    for (const auto& object : objects) {
      if (object) object->Detach().reset();
    }
  }

  tasks_.Sweep();
  // A disabled component stays listed until here, merely skipped by UpdateAll. Clearing listed_
  // lets Enlist add it again.
  std::erase_if(updating_, [](const Handle<Component>& handle) {
    Component* component = handle.Get();
    if (component) component->listed_ = component->running_ && component->WantsFrames();
    return !component || !component->listed_;
  });
}

void Stage::EndLives(GameObject& object) {
  object.dead_ = true;
  object.RefreshActivity();
  for (Component* component : object.GetAllInChildren<Component>(Inactive::Include)) {
    // The list was made before the first EndLife, whose callback may move a child elsewhere; a
    // child that has left the dying object is spared.
    if (component->object_ == &object || component->object_->IsUnder(object)) component->EndLife();
  }
}

}  // namespace plumfall

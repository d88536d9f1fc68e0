#pragma once
// The curtain that hides a change of mode.

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace plumfall {

class Figure;

class UITransition : public Component {
 public:
  // On unscaled time. One asked for while another runs follows it.
  void Transition(Action onLoad, Action onComplete);
  // From the call until the last callback has run.
  [[nodiscard]] bool IsRunning() const { return !requests_.empty(); }

  Handle<Figure> skeletonGraphic;
  // Shown for the length of a transition. It stops the pointer.
  Handle<GameObject> root;
  std::string inAnimation;
  std::string outAnimation;

 private:
  struct Request {
    Action onLoad;
    Action onComplete;
  };

  void OnCreate() override { root->SetActive(false); }
  Routine RunRequests();

  // The first one is running.
  std::deque<Request> requests_;
};

}  // namespace plumfall

#pragma once
// The base of every full screen. UIManager shows one at a time.

#include "engine/scene/component.h"

namespace plumfall {

class UIManager;

class ScreenUI : public Component {
 public:
  static inline AppStatic<Signal<ScreenUI&>> OnDestroyScreen;

  // Once for each instance: the place to connect buttons. An override calls the base first, as it does in Active.
  virtual void Initialize(UIManager& manager);
  // It has become the current screen.
  virtual void Active();
  // Hides it and, unless it is cached, destroys it.
  virtual void Deactive();

  // Kept, hidden, for its next showing.
  bool isCache = false;
  Handle<UIManager> uiManager;

 protected:
  virtual void OnScreenDestroyed() {}
};

}  // namespace plumfall

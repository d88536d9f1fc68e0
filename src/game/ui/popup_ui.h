#pragma once
// The base of every dialog. UIManager opens any number of them above the current screen.

#include <functional>

#include "engine/scene/component.h"

namespace plumfall {

class CanvasGroup;
class UIManager;

// ScaleBack is the slower entrance that mirrors ShrinkThen.
enum class AnimShowPopUp { None, Movement, ScalePunch, ScaleBack };

// Its animations run on unscaled time and carry the popup as their id.
class PopupUI : public Component {
 public:
  static inline AppStatic<Signal<PopupUI&>> OnDestroyPopup;
  static inline AppStatic<Signal<PopupUI&>> OnShow;
  // Called by the next popup that hides, and then forgotten.
  static inline AppStatic<std::function<void(PopupUI&)>> OnHide;

  // Once for each instance: the place to connect buttons. An override calls the base first, as it does in Show.
  virtual void Initialize(UIManager& manager);
  virtual void Show(Action closeCallback);
  // Hides it at once, runs the close callback and, unless it is cached, destroys it.
  virtual void Hide();

  [[nodiscard]] bool isShowing() const { return isShowing_; }

  Handle<UIManager> uiManager;
  Action onClose;
  // Kept, hidden, for its next showing. Otherwise every showing has its own instance.
  bool isCache = false;
  AnimShowPopUp animType = AnimShowPopUp::None;
  // The panel that is animated, and the veil that fades with it. Either may be absent.
  Handle<GameObject> mainPopUp;
  Handle<CanvasGroup> veil;

 protected:
  virtual void OnPopupDestroyed() {}
  // An override calls this too.
  void OnDestroy() override;

  // Shrinks the panel away in half a second, deaf to the pointer, and then calls back. Repeats within one showing do
  // nothing.
  void ShrinkThen(Action afterwards);
  // ShrinkThen with the base's Hide, so it may serve as the body of an override of Hide.
  void ShrinkAndHide();

 private:
  void AnimateIn();

  bool isShowing_ = false;
  bool isShrinking_ = false;
};

}  // namespace plumfall

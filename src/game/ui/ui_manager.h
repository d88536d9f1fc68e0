#pragma once
// Changes what the player sees: the one current screen, the popups above it, the transition and the floating notice.

#include <string>
#include <vector>

#include "core/singleton.h"
#include "game/ui/popup_ui.h"
#include "game/ui/screen_ui.h"
#include "game/ui/ui_hooks.h"

namespace plumfall {

class Camera;
class Canvas;
class UINotifyPanel;
class UITransition;

// A class's template is registered under one of these followed by the class's name: see ui_template.h.
inline constexpr char kScreenFolder[] = "UI/Screens/";
inline constexpr char kPopupFolder[] = "UI/Popups/";

// A class without a template logs an error, changes nothing and gives an absent handle.
class UIManager : public Singleton<UIManager> {
 public:
  static inline AppStatic<UIHooks> hooks;

  // Adopts the screens and popups that the scene holds already, as cached ones. Only the first call does anything.
  virtual void Initialize();

  // The screen before it is hidden, and destroyed unless cached, even when it is of the same class.
  template <class T>
  Handle<T> ShowScreen() {
    return static_cast<T*>(ShowScreen(FindIn<T>(listScreenCached_) != nullptr, TypeName<T>(),
                                      [this]() -> ScreenUI* { return FindIn<T>(listScreenCached_); }));
  }

  // Above all other popups. onClose runs once, when it hides.
  template <class T>
  Handle<T> ShowPopup(Action onClose = {}) {
    const Handle<T> popup = GetPopup<T>();
    if (popup) Open(*popup, std::move(onClose));
    return popup;
  }

  // The living screen of that class, or else a new one, which does not become current.
  template <class T>
  Handle<T> GetScreen() {
    const Handle<T> screen = GetScreenActive<T>();
    return screen ? screen : CreateScreen<T>();
  }

  template <class T>
  [[nodiscard]] Handle<T> GetScreenActive() const {
    return FindIn<T>(listScreenExist_);
  }

  // The cached popup of that class, or else a new one, hidden.
  template <class T>
  Handle<T> GetPopup() {
    const Handle<T> popup = GetPopupActive<T>();
    return popup ? popup : CreatePopup<T>();
  }

  // Finds cached popups only.
  template <class T>
  [[nodiscard]] Handle<T> GetPopupActive() const {
    return FindIn<T>(listPopupCached_);
  }

  template <class T>
  Handle<T> CreateScreen() {
    return static_cast<T*>(CreateScreen(TypeName<T>()));
  }

  template <class T>
  Handle<T> CreatePopup() {
    return static_cast<T*>(CreatePopup(TypeName<T>()));
  }

  [[nodiscard]] Handle<ScreenUI> CurrentScreen() const { return currentScreen_; }
  [[nodiscard]] bool HasPopupShowing() const;
  // The popup that shows, when it is the only one; null when none or several do.
  [[nodiscard]] Handle<PopupUI> OnlyPopupShowing() const;
  void HideAllPopup();
  void RemovePopupActive(PopupUI& popup);
  void OnPopupDestroyed(PopupUI& popup);
  void OnDestroyScreen(ScreenUI& screen);

  void NotifyContent(const std::string& content) const;
  // Covers the screen, calls onLoad, uncovers it, calls complete. Either may be empty.
  void Transition(Action onLoad, Action complete = {}) const;
  // A transition covers the screen or is on its way to it.
  [[nodiscard]] static bool IsInTransition();

  [[nodiscard]] Vec2 GetCanvasSize() const;
  // The anchored position that puts the middle of `to` on the middle of `from`.
  [[nodiscard]] static Vec2 SwitchToRectTransform(const GameObject& from, const GameObject& to);

  Handle<Camera> UICamera;
  Handle<Canvas> canvas;
  Handle<GameObject> screenHolder;
  Handle<GameObject> popupHolder;
  // For effects that must pass above the popups and outlive the one that started them.
  Handle<GameObject> flightHolder;
  Handle<UINotifyPanel> notifyPanel;
  Handle<UITransition> transition;

 private:
  template <class T, class Base>
  [[nodiscard]] static T* FindIn(const std::vector<Handle<Base>>& list) {
    for (const Handle<Base>& entry : list) {
      if (T* match = dynamic_cast<T*>(entry.Get())) return match;
    }
    return nullptr;
  }

  ScreenUI* ShowScreen(bool isCached, const std::string& className, const std::function<ScreenUI*()>& findCached);
  ScreenUI* CreateScreen(const std::string& className);
  PopupUI* CreatePopup(const std::string& className);
  void Open(PopupUI& popup, Action onClose);

  std::vector<Handle<PopupUI>> listPopupCached_;
  // The open popups.
  std::vector<Handle<PopupUI>> listPopupExist_;
  std::vector<Handle<ScreenUI>> listScreenCached_;
  // Every living screen.
  std::vector<Handle<ScreenUI>> listScreenExist_;
  Handle<ScreenUI> currentScreen_;
  bool isInitialized_ = false;
};

// Shorthands for the scene's manager: ShowPopup<UIContinue>()->Setup(callback);
template <class T>
Handle<T> ShowScreen() {
  return UIManager::Require().ShowScreen<T>();
}

template <class T>
Handle<T> ShowPopup(Action onClose = {}) {
  return UIManager::Require().ShowPopup<T>(std::move(onClose));
}

inline void OpenMiniShop(ShopGoods goods, const Action& onClose = {}) {
  UIManager::hooks->openMiniShop.Emit(goods, onClose);
}

}  // namespace plumfall

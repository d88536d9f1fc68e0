/*
 * Owns the screens and popups under two holders, creating them from templates when none is at
 * hand. One screen is current at a time: showing another deactivates the old one first. Popups can
 * be open together, and each one opened is raised to the top and entered in listPopupExist_, which
 * the queries and HideAllPopup go through. The cached lists hold what can be shown again without
 * being created. Destroy signals bring both kinds back here, where their handles are dropped
 * before the object goes.
 */
#include "game/ui/ui_manager.h"

#include <algorithm>

#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "game/ui/ui_notify_panel.h"
#include "game/ui/ui_transition.h"

namespace plumfall {

void UIManager::Initialize() {
  // Asked again, it leaves what it holds as it is: a second binding would make one tap act twice.
  if (std::exchange(isInitialized_, true)) return;
  // Screens placed in the scene may start inactive, so those are included. Each is initialised
  // before it is switched off.
  for (ScreenUI* screen : screenHolder->GetAllInChildren<ScreenUI>(Inactive::Include)) {
    listScreenCached_.emplace_back(screen);
    screen->Initialize(*this);
    screen->Object().SetActive(false);
  }
  for (PopupUI* popup : popupHolder->GetAllInChildren<PopupUI>(Inactive::Include)) {
    listPopupCached_.emplace_back(popup);
    popup->Initialize(*this);
  }
  listScreenExist_ = listScreenCached_;
  listPopupExist_ = listPopupCached_;
  PopupUI::OnDestroyPopup->Connect(this, &UIManager::OnPopupDestroyed);
  ScreenUI::OnDestroyScreen->Connect(this, &UIManager::OnDestroyScreen);
}

ScreenUI* UIManager::ShowScreen(bool isCached, const std::string& className,
                                const std::function<ScreenUI*()>& findCached) {
  const bool canShow = isCached || Templates::Find(kScreenFolder + className);
  // With neither a cached screen nor a template the current one stays, so a wrong name does not
  // leave the player without a screen. The exchange clears currentScreen_ before Deactive runs, so
  // code called from there does not find the screen being left.
  if (canShow && currentScreen_) std::exchange(currentScreen_, nullptr)->Deactive();

  // Asked only now: leaving a screen can take it out of the cache.
  ScreenUI* screen = findCached();
  if (!screen) screen = CreateScreen(className);
  if (!screen) return nullptr;
  // Set before Active, so that code which runs as the screen opens already finds it as the current
  // one.
  currentScreen_ = screen;
  screen->Object().SetAsLastSibling();
  screen->Active();
  return screen;
}

ScreenUI* UIManager::CreateScreen(const std::string& className) {
  auto* screen = Templates::Instantiate<ScreenUI>(kScreenFolder + className, screenHolder.Get());
  if (!screen) return nullptr;
  listScreenExist_.emplace_back(screen);
  if (screen->isCache) listScreenCached_.emplace_back(screen);
  screen->Initialize(*this);
  return screen;
}

PopupUI* UIManager::CreatePopup(const std::string& className) {
  auto* popup = Templates::Instantiate<PopupUI>(kPopupFolder + className, popupHolder.Get());
  if (!popup) return nullptr;
  // Only the cache is filled here; a popup enters listPopupExist_ when Open is called.
  if (popup->isCache) listPopupCached_.emplace_back(popup);
  popup->Initialize(*this);
  return popup;
}

void UIManager::Open(PopupUI& popup, Action onClose) {
  const Handle<PopupUI> entry = popup;
  // A popup opened again while still listed is not entered twice, or OnlyPopupShowing would count
  // it as two.
  if (std::ranges::find(listPopupExist_, entry) == listPopupExist_.end()) listPopupExist_.push_back(entry);
  // Raised first, so that a popup which this one opens as it shows lies above it.
  popup.Object().SetAsLastSibling();
  popup.Show(std::move(onClose));
}

bool UIManager::HasPopupShowing() const {
  return std::ranges::any_of(listPopupExist_, [](const Handle<PopupUI>& popup) { return popup && popup->isShowing(); });
}

Handle<PopupUI> UIManager::OnlyPopupShowing() const {
  Handle<PopupUI> only;
  for (const Handle<PopupUI>& popup : listPopupExist_) {
    if (!popup || !popup->isShowing()) continue;
    // A second showing popup makes the answer null, the same as when none is showing.
    if (only) return nullptr;
    only = popup;
  }
  return only;
}

void UIManager::HideAllPopup() {
  // From a copy: a popup with a closing animation stays in the list for a while.
  for (const Handle<PopupUI>& popup : std::vector(listPopupExist_)) {
    if (popup) popup->Hide();
  }
}

// Takes the popup out of the showing list but leaves it in the cache, so it can be opened again.
void UIManager::RemovePopupActive(PopupUI& popup) { std::erase(listPopupExist_, Handle(popup)); }

void UIManager::OnPopupDestroyed(PopupUI& popup) {
  RemovePopupActive(popup);
  std::erase(listPopupCached_, Handle(popup));
  popup.Object().Destroy();
}

void UIManager::OnDestroyScreen(ScreenUI& screen) {
  std::erase(listScreenCached_, Handle(screen));
  std::erase(listScreenExist_, Handle(screen));
  // Without this, the next ShowScreen would try to deactivate a destroyed screen.
  if (currentScreen_ == Handle(screen)) currentScreen_ = nullptr;
  screen.Object().Destroy();
}

void UIManager::NotifyContent(const std::string& content) const { notifyPanel->ShowNotify(content); }

void UIManager::Transition(Action onLoad, Action complete) const {
  transition->Transition(std::move(onLoad), std::move(complete));
}

bool UIManager::IsInTransition() {
  const UIManager* manager = Instance();
  // Static, so it can be asked before a manager or its transition exists; the answer is then
  // false.
  return manager && manager->transition && manager->transition->IsRunning();
}

Vec2 UIManager::GetCanvasSize() const { return canvas->Object().Size(); }

Vec2 UIManager::SwitchToRectTransform(const GameObject& from, const GameObject& to) {
  // The distance between the two centres in world units. Below, it is mapped into the space of the
  // parent as a vector, so that the parent's scale counts but not its position: under a parent
  // scaled by 2, a shift of 100 becomes 50. The result is the anchored position that would centre
  // one element on the other; nothing is moved here.
  const Vec2 shift = from.WorldRect().Center() - to.WorldRect().Center();
  const GameObject* parent = to.Parent();
  return to.AnchoredPosition() + (parent ? parent->LocalToWorld().Inverse().MapVector(shift) : shift);
}

}  // namespace plumfall

/*
 * Switches a screen on and off; one that is not cached announces its end as it goes off.
 */
#include "game/ui/screen_ui.h"

#include "game/ui/ui_manager.h"

namespace plumfall {

void ScreenUI::Initialize(UIManager& manager) { uiManager = manager; }

void ScreenUI::Active() { Object().SetActive(true); }

void ScreenUI::Deactive() {
  Object().SetActive(false);
  if (isCache) return;
  OnDestroyScreen->Emit(*this);
  OnScreenDestroyed();
}

}  // namespace plumfall

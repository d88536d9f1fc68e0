/*
 * Shows the fruit it is given with a sound and an entrance clip that leads into a looping idle.
 */
#include "game/ui/popups/ui_new_devoz_popup.h"

#include "core/audio/audio_manager.h"
#include "engine/animation/figure.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/ads_helper_wrapper.h"

namespace plumfall {

void UINewDevozPopup::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  closeButton->onClick.Connect(this, &UINewDevozPopup::Hide);
}

void UINewDevozPopup::SetIcon(Sprite fruit) {
  devozImage->sprite = std::move(fruit);
  PlaySound("Levelup");
  skeletonGraphic->Play("Show");
  skeletonGraphic->Queue("Idle", Repeat::Loop);
}

void UINewDevozPopup::Hide() {
  // Asked before the base call, while the popup still counts as showing; hiding one that is not
  // showing requests no ad.
  if (isShowing()) AdsHelperWrapper::ShowFull("new_devoz");
  PopupUI::Hide();
}

}  // namespace plumfall

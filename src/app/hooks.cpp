#include "app/assembly.h"
#include "core/events/game_event.h"
#include "engine/ui/button.h"
#include "game/data/data_manager.h"
#include "game/flow/game_manager.h"
#include "game/menu/menu_template.h"
#include "game/menu/ui_main_menu_screen.h"
#include "game/ui/ads_helper_wrapper.h"
#include "game/ui/click_sound.h"
#include "game/ui/popups/popup_receive_gift.h"
#include "game/ui/ui_manager.h"

namespace plumfall {
namespace {

void WireAdFacade() {
  DataManager::hooks->countFullScreenAd.Connect(nullptr, [] { ++*AdsHelperWrapper::countShowFull; });
  GameManager::hooks->showBanner.Connect(nullptr, [] { AdsHelperWrapper::SetBannerShowState(true); });
}

void WireInterface() {
  GameManager::hooks->initializeInterface.Connect(nullptr, [] { UIManager::Require().Initialize(); });
  GameManager::hooks->transition = [](Action onLoad, Action onComplete) {
    UIManager::Require().Transition(std::move(onLoad), std::move(onComplete));
  };
  AdsHelperWrapper::OnNotice->Connect(nullptr, [](const std::string& text) {
    if (const UIManager* manager = UIManager::Instance()) manager->NotifyContent(text);
  });
  DataManager::hooks->showRewardPopup = [](ETypeReceiveGiftt type, const auto& rewards, Action onClose) {
    ShowPopup<PopupReceiveGift>(std::move(onClose))->VisualShowGift(type, rewards);
  };
  Button::OnAnyClick->Connect(nullptr, PlayClickSound);
}

void WireMenu() {
  GameEvent::OnStartGame->Connect(nullptr, PreloadMainMenu);
  GameManager::hooks->showMainMenu.Connect(nullptr, [] { ShowScreen<UIMainMenuScreen>(); });
  UIManager::hooks->openShopTab.Connect(nullptr, [](ShopGoods) {
    UIManager::Require().GetScreen<UIMainMenuScreen>()->SwipePanel(UIMainMenuScreen::kShopTab, false);
  });
}

}  // namespace

void WireHooks() {
  WireAdFacade();
  WireBackend();
  WireInterface();
  WireMenu();
}

}  // namespace plumfall

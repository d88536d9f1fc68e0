#include "game/play/adventure/ui_ad_lose_screen.h"

#include "base/log.h"
#include "core/audio/audio_manager.h"
#include "engine/ui/button.h"
#include "game/data/game_status.h"
#include "game/data/wallet.h"
#include "game/play/adventure/adventure_mode.h"
#include "game/ui/ads_helper_wrapper.h"
#include "game/ui/popups/ui_buy_more_heart.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/starfiller.h"

namespace plumfall {

void UIADLoseScreen::Initialize(UIManager& manager) {
  EndScreen::Initialize(manager);
  continueButton->onClick.Connect(this, &UIADLoseScreen::Continue);
  restartButton->onClick.Connect(this, &UIADLoseScreen::Restart);
}

void UIADLoseScreen::Active() {
  EndScreen::Active();
  PlayJingle("level_lose");
  ShowBanners("lose_adventure");
}

void UIADLoseScreen::SetUp(float reached) {
  fillAmount = reached;
  FadeIn();
}

// The screen is made anew for each loss, so this is decided at each. With a heart left the one way on is the restart,
// as after a refused offer; from the level, the pause menu still leads to the menu.
void UIADLoseScreen::OnStart() {
  starFiller->UpdateStars(fillAmount);
  continueButton->Object().SetActive(Wallet::Heart() < 1);
}

void UIADLoseScreen::Restart() {
  if (Wallet::Heart() < 1) {
    LogInfo("Show popup");
    ShowPopup<UIBuyMoreHeart>();
    return;
  }
  AdsHelperWrapper::ShowFull("replay", {}, GameStatus::CurrentLevel());
  AudioManager::Require().ResumeMusic();
  if (AdventureMode* mode = AdventureMode::Current()) mode->RestartLevel();
}

}  // namespace plumfall

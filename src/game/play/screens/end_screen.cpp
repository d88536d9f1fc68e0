/*
 * Gives the end screens their common steps: silence the music for a jingle, ask for banners, fade
 * in, grow the buttons and leave. PlayJingle stops the music and BackToMenu resumes it, so a
 * screen that leaves by another way has to see to the music itself.
 */
#include "game/play/screens/end_screen.h"

#include "core/audio/audio_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "game/data/remote_settings.h"
#include "game/flow/game_manager.h"
#include "kit/ads/ads_helper.h"

namespace plumfall {

void EndScreen::PlayJingle(std::string_view sound) {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic("BGM");
  if (!sound.empty()) PlaySound(sound);
}

void EndScreen::ShowBanners(const std::string& placement) {
  AdsHelper* ads = AdsHelper::Instance();
  // Both switches have to be exactly 1, and without an ads helper no banner is asked for.
  if (!ads || RemoteSettings::CF_EnableAdsNtCl() != 1 || RemoteSettings::CF_EnableAdsNtClPanel() != 1) return;
  constexpr int kCollapsible = 1;
  for (const std::string& name : {placement, std::string("default2")}) {
    ads->showBanner(name, AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, kCollapsible, kAutomaticAdSize,
                    kAutomaticAdSize);
  }
}

void EndScreen::BackToMenu() {
  if (AudioManager* audio = AudioManager::Instance()) audio->ResumeMusic();
  GameManager::Require().BackToMenu(false);
}

// The fade starts from 0 whatever alpha the group had. An empty `then` is not attached.
void EndScreen::FadeIn(Action then) {
  const Tween fade = TweenFade(*canvasGroup, 1, kFadeSeconds).From(0).SetEase(Ease::Linear);
  if (then) fade.OnComplete(this, std::move(then));
}

void EndScreen::PopIn(GameObject& button, float delay, float seconds, Ease ease) {
  TweenScale(button, 1, seconds).From(0).SetDelay(delay).SetEase(ease);
}

}  // namespace plumfall

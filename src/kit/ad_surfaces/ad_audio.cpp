/*
 * Runs the audio-ad registry and its providers. OnCreate claims the single instance, wakes the
 * providers and connects the consent and remote signals; OnStart then reads the settings, builds
 * the play order and starts the providers. A static show call passes the gates for time,
 * interstitials and the enable switch before getAd picks a provider. Providers report back through
 * onShowAd and onCloseAd, which restart the clock that the time gate reads.
 */
#include "kit/ad_surfaces/ad_audio.h"

#include "base/log.h"
#include "kit/ad_surfaces/surface_rotation.h"
#include "kit/ads/game_ads_helper_bridge.h"
#include "kit/remote_config/remote_signals.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr char kEnableKey[] = "cf_adaudio_enable";
// The count must be exceeded, not just reached: 0 asks for one interstitial, and 3 asks for four.
constexpr int kInterstitialsForArea = 0;
constexpr int kInterstitialsForOffset = 3;

bool AudioAdsEnabled() { return Prefs().GetInt(kEnableKey, 1) == 1; }

}  // namespace

BaseAdAudio* UnboundAdAudio::show(GameObject* /*cv*/, GameObject* /*rectTf*/) {
  LogInfo("dodev: adau {} show1", logName_);
  return nullptr;
}

BaseAdAudio* UnboundAdAudio::show(int /*xOffset*/, int /*yOffset*/, int /*size*/) {
  LogInfo("dodev: adau {} show2", logName_);
  return nullptr;
}

void OdeeoAd::hideAds() {
  Object().SetActive(false);
  stateShowAd = 0;
}

void OdeeoAd::OnInitializationFinished() {
  LogInfo("dodev: adau Odeeo OnInitializationFinished");
  isInit = true;
}

void OdeeoAd::OnInitializationFailed(int errorParam, const std::string& error) {
  LogInfo("dodev: adau Odeeo OnInitializationFailed={}, msg={}", errorParam, error);
  isInit = false;
}

void AudiomobAd::hideAds() {
  stateShowAd = 0;
  if (eventSys) eventSys->SetActive(false);
}

// With a limit of 3, counts 0, 1 and 2 pass and 3 does not. Without a registry there is no limit
// to compare with, so the answer is no.
bool AudiomobAd::isShow() {
  const AdAudioHelper* registry = AdAudioHelper::Instance();
  return registry && *CountShow < registry->CfCountShowAudioMob;
}

void AdAudioHelper::OnCreate() {
  // A second registry destroys its own object and leaves before it wakes providers or connects
  // signals. OnStart and OnDestroy check the instance too, so a duplicate neither starts the
  // providers nor clears the first one's claim.
  if (AdAudioHelper* other = Instance(); other && other != this) {
    Object().Destroy();
    return;
  }
  *instance_ = this;
  for (const Handle<BaseAdAudio>& provider : listAdRes) {
    if (provider) listAdUse_.emplace(provider->typeAdAudio, provider);
  }
  ForEachProvider([](BaseAdAudio& provider) { provider.onAwake(); });
  GameAdsHelperBridge::CBRequestGDPR->Connect(this,
                                              [this](int state, const std::string& text) { onShowCmp(state, text); });
  RemoteSignals::OnAudioAdCount->Connect(this, [this](int count) { CfCountShowAudioMob = count; });
  Object().KeepAcrossScenes();
}

void AdAudioHelper::OnStart() {
  if (Instance() != this) return;
  const std::string order = Prefs().GetString("cf_list_adaudio", "0,1,0");
  CfCountShowAudioMob = Prefs().GetInt("cf_count_show_aodiomob", 3);
  initListAdAu(order);
  ForEachProvider([](BaseAdAudio& provider) { provider.onStart(); });
}

void AdAudioHelper::OnDestroy() {
  if (Instance() == this) *instance_ = nullptr;
}

void AdAudioHelper::ForEachProvider(const std::function<void(BaseAdAudio&)>& action) const {
  for (const Handle<BaseAdAudio>& provider : listAdRes) {
    // Entries whose provider is unset or gone are skipped.
    if (provider) action(*provider);
  }
}

void AdAudioHelper::initListAdAu(const std::string& text) {
  LogInfo("dodev: adau AdAudioHelper initListAdAu={}", text);
  // With audio ads switched off the list stays empty, and getAd then answers null.
  ListTypeAdUse_.clear();
  if (AudioAdsEnabled()) {
    const auto order = ParseProviderOrder(text, [this](int type) { return listAdUse_.contains(type); });
    if (order) {
      ListTypeAdUse_ = *order;
    } else {
      // The providers' own types as they are now: each provider set its own when it woke.
      ForEachProvider([this](BaseAdAudio& provider) { ListTypeAdUse_.push_back(provider.typeAdAudio); });
    }
  }
  // The new order may be shorter than the old one, so a position past its end goes back to the
  // start.
  if (idxShow_ >= static_cast<int>(ListTypeAdUse_.size())) idxShow_ = 0;
}

void AdAudioHelper::show(GameObject* cv, GameObject* rectTf) {
  if (AdAudioHelper* registry = Instance()) {
    registry->Show(kInterstitialsForArea, [cv, rectTf](BaseAdAudio& provider) { provider.show(cv, rectTf); });
  }
}

void AdAudioHelper::show(int xOffset, int yOffset, int size) {
  if (AdAudioHelper* registry = Instance()) {
    registry->Show(kInterstitialsForOffset,
                   [xOffset, yOffset, size](BaseAdAudio& provider) { provider.show(xOffset, yOffset, size); });
  }
}

void AdAudioHelper::Show(int interstitialsNeededByDefault, const std::function<void(BaseAdAudio&)>& showOn) {
  const int shown = ShowLedger::InterstitialsEver();
  // A stored setting replaces the default for both forms of show, so they then need the same
  // count.
  const int needed = Prefs().GetInt("cf_adaudio_cofull", interstitialsNeededByDefault);
  LogInfo("dodev: adau AdAudioHelper show cofuu={}, cf={}", shown, needed);
  const bool overTime = isOverTimeShow();
  if (overTime && needed < shown && AudioAdsEnabled()) {
    if (BaseAdAudio* provider = getAd()) showOn(*provider);
    return;
  }
  // Logged when any of the three gates fails, so time=true here means that one of the other two
  // stopped the ad.
  LogInfo("dodev: adau AdAudioHelper show cf time={}", overTime);
}

void AdAudioHelper::hide() {
  if (AdAudioHelper* registry = Instance())
    registry->ForEachProvider([](BaseAdAudio& provider) { provider.hideAds(); });
}

void AdAudioHelper::close() {
  if (AdAudioHelper* registry = Instance()) registry->ForEachProvider([](BaseAdAudio& provider) { provider.close(); });
}

bool AdAudioHelper::isOverTimeShow() const {
  // Widened before the multiplication so that a large setting cannot overflow an int. The default
  // 90 becomes 90000.
  const int64_t interval = static_cast<int64_t>(Prefs().GetInt("cf_adaudio_deltatime", 90)) * 1000;
  return ShowLedger::Since(tShowAd_) >= interval;
}

BaseAdAudio* AdAudioHelper::getAd() {
  const int length = static_cast<int>(ListTypeAdUse_.size());
  for (int turn = 0; turn < length; ++turn) {
    if (idxShow_ >= length) idxShow_ = 0;
    const auto found = listAdUse_.find(ListTypeAdUse_[idxShow_]);
    // Moves on before the provider is tested, so one that may not show loses its turn and the next
    // call starts after the last one tried. With the order 0,1,0 and position 2, slot 2 is tried
    // first, then 0 and 1. Each slot is tried at most once a call.
    idxShow_ = (idxShow_ + 1) % length;
    if (found != listAdUse_.end() && found->second && found->second->isShow()) return found->second.Get();
  }
  return nullptr;
}

void AdAudioHelper::onShowAd(BaseAdAudio* /*ad*/) { tShowAd_ = ShowLedger::Now(); }

// Closing restarts the clock as well, so the interval to the next ad runs from the end of the last
// one.
void AdAudioHelper::onCloseAd(BaseAdAudio* /*ad*/) { tShowAd_ = ShowLedger::Now(); }

void AdAudioHelper::onShowCmp(int state, const std::string& des) {
  ForwardConsent(
      state, des, [this] { ForEachProvider([](BaseAdAudio& provider) { provider.onShowCmpNative(); }); },
      [this](const std::string& consent) {
        ForEachProvider([&consent](BaseAdAudio& provider) { provider.onCMPOK(consent); });
      });
}

}  // namespace plumfall

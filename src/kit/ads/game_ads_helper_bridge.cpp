/*
 * Turns named text messages into calls on the ads helper, the SDK manager and the consent signal.
 * App-open requests, the first-ad notice and revenue go through the AdsProcessCB queue and run
 * when it is drained, while the tracking, foreground and consent messages are handled within the
 * message itself. An app-open request passes several checks before it tries the configured order
 * of ads, and pauses the game only if one of them started.
 */
#include "kit/ads/game_ads_helper_bridge.h"

#include "base/log.h"
#include "base/text.h"
#include "core/resources/game_res.h"
#include "kit/ads/ad_reports.h"
#include "kit/ads/ads_base.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/ads_process_cb.h"
#include "kit/device/game_helper.h"
#include "kit/device/game_helper_android.h"
#include "kit/startup/sdk_manager.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

using Bridge = GameAdsHelperBridge;

// The values of `OpenAdShowtype` that differ from "the interstitial, then the app-open ad".
enum OpenAdOrder { kOpenAdFirst = 0, kOpenAdFirstAndAgain = 2, kDevicesOwnAdLast = 3 };

// Looked for anywhere in the status text, not compared with the whole of it.
constexpr std::string_view kTrackingGranted = "3";

// "onAdImpressionOpenNative" arrives too, and needs nothing done.
constexpr std::pair<std::string_view, void (Bridge::*)(const std::string&)> kMessages[] = {
    {"showOpenAd", &Bridge::showOpenAd},
    {"showOpenAdsRe", &Bridge::showOpenAdsRe},
    {"onShowOpenNative", &Bridge::onShowOpenNative},
    {"onOpenAdPaidEvent", &Bridge::onOpenAdPaidEvent},
    {"requestIDFACallBack", &Bridge::requestIDFACallBack},
    {"gameIsResignActive", &Bridge::gameIsResignActive},
    {"gameIsBecomeActive", &Bridge::gameIsBecomeActive},
    {"AndroidCBOnShowCMP", &Bridge::AndroidCBOnShowCMP},
    {"iOSCBOnShowCMP", &Bridge::iOSCBOnShowCMP},
    {"AndroidCBCMP", &Bridge::AndroidCBCMP},
    {"iOSCBCMP", &Bridge::iOSCBCMP},
};

AppStatic<Handle<Bridge>> instance;

// A player who left through an ad is spared one app-open ad.
bool TakeOpenAdPermission() {
  // Asking uses the exemption up: a cleared flag is set again and refuses this one request, so the
  // next is allowed. Without a device helper there is nothing to refuse it.
  GameHelper* device = GameHelper::Instance();
  if (!device || device->isAlowShowOpen()) return true;
  device->SetIsAlowShowOpen(true);
  return false;
}

bool ShowResumeAd(AdsHelper& helper) {
  // With 0 or 2 the app-open ad is tried before the interstitial, with other values after it. The
  // last line repeats that test so that an app-open ad that has just failed is not tried twice in
  // one request.
  const int order = helper.currConfig.OpenAdShowtype;
  const bool isOpenAdFirst = order == kOpenAdFirst || order == kOpenAdFirstAndAgain;
  if (isOpenAdFirst && helper.showOpenAds()) return true;
  const auto resume = [](AD_State state) {
    if (SDKManager* sdk = SDKManager::Instance(); sdk && EndsShow(state)) sdk->ResumeAfterAd();
  };
  return helper.showFull(AdsBase::PLFullResume, GameRes::LevelCommon(), 0, 0, true, false, resume, false, false) ||
         (!isOpenAdFirst && helper.showOpenAds());
}

void ServeOpenAdRequest(const std::string& text) {
  LogInfo("dodev: ads open call _showOpenAds={}", text);
  AdsHelper* helper = AdsHelper::Instance();
  const bool isAdsShowing = helper && helper->count4AdShowing() > 0;
  // Taken before the other checks decide, so a request refused because an ad is showing still uses
  // up the player's exemption.
  const bool isAllowed = TakeOpenAdPermission();
  LogInfo("dodev: ads open _showOpenAds isAdsShowing={}", isAdsShowing);
  if (isAdsShowing || !isAllowed || !helper || helper->isShowOpenAds(false) < 1) return;

  if (ShowResumeAd(*helper)) {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->PauseForAd();
  } else if (helper->currConfig.OpenAdShowtype == kDevicesOwnAdLast) {
    GameHelperAndroid::showAppOpenAd(false);
  }
}

void ReportOpenAdRevenue(const std::string& text) {
  const std::vector<std::string> fields = Split(text, ';');
  const AdsHelper* helper = AdsHelper::Instance();
  // A text such as "1;USD;2500" gives precision 1, currency USD and 2500 micros. Any other number
  // of fields drops the message along with its show events, while a number that can't be parsed is
  // reported as 0.
  if (fields.size() != 3 || !helper) return;
  AdReports::OnRevenue->Emit({AdRevenueFormat::kAppOpen, helper->OpenAdUnitId(), ParseInt(fields[0]).value_or(0),
                              fields[1], ParseLong(fields[2]).value_or(0)});
  for (const char* event : {"show_ads_full_open", "show_ads_full_resume", "show_ads_full_imp_0_oad"}) {
    AdReports::Event(event);
  }
}

void PublishFormShown(std::string_view message, const std::string& status) {
  LogInfo("dodev: GameAdsHelperBridge {}", message);
  // Stored before the signal goes out, so a listener that reads the key already finds the form
  // marked as shown.
  Bridge::onshowCmp();
  Bridge::CBRequestGDPR->Emit(Bridge::kConsentFormSettled, status);
}

void PublishConsent(std::string_view message, const std::string& consent) {
  LogInfo("dodev: GameAdsHelperBridge {}={}", message, consent);
  Bridge::CBRequestGDPR->Emit(Bridge::kConsentGiven, consent);
}

}  // namespace

GameAdsHelperBridge* GameAdsHelperBridge::Instance() { return instance->Get(); }

// Settles the wait for the form without writing kConsentShownKey, since no form was on screen.
void GameAdsHelperBridge::appOnNotShowCMP() { CBRequestGDPR->Emit(kConsentFormSettled, "0"); }

void GameAdsHelperBridge::onshowCmp() { Prefs().SetInt(kConsentShownKey, 1); }

void GameAdsHelperBridge::OnCreate() {
  // The first component keeps the role. A later one returns before the renaming, so it does not
  // take the object name that messages are addressed to.
  if (Instance()) return;
  *instance = this;
  Object().name = kObjectName;
}

void GameAdsHelperBridge::OnMessage(std::string_view method, std::string_view argument) {
  // A name that is not in the table is ignored. The argument is copied into a string of its own,
  // which the queued handlers then capture by value.
  for (const auto& [name, handler] : kMessages) {
    if (name == method) (this->*handler)(std::string(argument));
  }
}

void GameAdsHelperBridge::showOpenAd(const std::string& text) {
  AdsProcessCB::Enqueue([text] { ServeOpenAdRequest(text); });
}

void GameAdsHelperBridge::showOpenAdsRe(const std::string& text) {
  AdsProcessCB::Enqueue([text] {
    LogInfo("dodev: ads open call _showOpenAdsRe={}", text);
    const AdsHelper* helper = AdsHelper::Instance();
    // With a helper, only order 2 serves this second kind of request. Without one, the call shows
    // nothing but still goes through ServeOpenAdRequest, which takes the permission.
    if (!helper || helper->currConfig.OpenAdShowtype == kOpenAdFirstAndAgain) ServeOpenAdRequest(text);
  });
}

void GameAdsHelperBridge::onShowOpenNative(const std::string& eventName) {
  AdsProcessCB::Enqueue([eventName] {
    LogInfo("dodev: call _onShowOpenNative={}", eventName);
    if (SDKManager* sdk = SDKManager::Instance(); sdk && eventName == "onFirstAdOpen") sdk->onFirstAdShow();
  });
}

void GameAdsHelperBridge::onOpenAdPaidEvent(const std::string& text) {
  AdsProcessCB::Enqueue([text] { ReportOpenAdRevenue(text); });
}

void GameAdsHelperBridge::requestIDFACallBack(const std::string& status) {
  LogInfo("dodev: GameAdsHelperBridge requestIDFACallBack={}", status);
  const bool isGranted = ContainsText(status, kTrackingGranted);
  // An empty status leaves the stored answer as it was, otherwise 1 means granted and -1 refused.
  // The ads are initialised below whatever the answer, so a refusal does not hold them back.
  if (!status.empty()) Prefs().SetInt("user_allow_track_ads", isGranted ? 1 : -1);
  if (isGranted) GameHelper::getAdsIdentify();
  if (AdsHelper* helper = AdsHelper::Instance()) helper->initAds();
}

void GameAdsHelperBridge::gameIsResignActive(const std::string&) {
  LogInfo("GameAdsHelperBridge gameIsResignActive");
  if (AdsHelper* helper = AdsHelper::Instance()) helper->OnResignActive();
}

void GameAdsHelperBridge::gameIsBecomeActive(const std::string&) {
  LogInfo("GameAdsHelperBridge gameIsBecomeActive");
  if (AdsHelper* helper = AdsHelper::Instance()) helper->OnBecomeActive();
}

void GameAdsHelperBridge::AndroidCBOnShowCMP(const std::string& status) {
  PublishFormShown("AndroidCBOnShowCMP", status);
}

void GameAdsHelperBridge::iOSCBOnShowCMP(const std::string& status) { PublishFormShown("iOSCBOnShowCMP", status); }

void GameAdsHelperBridge::AndroidCBCMP(const std::string& consent) { PublishConsent("AndroidCBCMP", consent); }

void GameAdsHelperBridge::iOSCBCMP(const std::string& consent) { PublishConsent("iOSCBCMP", consent); }

}  // namespace plumfall

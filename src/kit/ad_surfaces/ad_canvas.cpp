/*
 * Maps each accessor to one named build setting through AdUnitSetting. Nothing is cached here:
 * each call looks its setting up again and returns its own string.
 */
#include "kit/ad_surfaces/ad_canvas.h"

#include "kit/ads/rules/ad_units.h"

namespace plumfall {

std::string AdIdsConfig::AdmobPlOpenAd() { return AdUnitSetting("admob.appOpen"); }
std::string AdIdsConfig::AdmobPlBanner() { return AdUnitSetting("admob.banner"); }
std::string AdIdsConfig::AdmobPlCl() { return AdUnitSetting("admob.collapsible"); }
std::string AdIdsConfig::AdmobPlRect() { return AdUnitSetting("admob.rect"); }
std::string AdIdsConfig::AdmobPlBnNt() { return AdUnitSetting("admob.bannerNative"); }
std::string AdIdsConfig::AdmobPlBnNativeCl() { return AdUnitSetting("admob.nativeCollapsible"); }
std::string AdIdsConfig::AdmobPlNative() { return AdUnitSetting("admob.native"); }
// Shares its key with AdmobPlMNtFull, so the two cannot be given different ids without a new key.
std::string AdIdsConfig::AdmobPlNtFull() { return AdUnitSetting("admob.nativeFull"); }
std::string AdIdsConfig::AdmobPlMNtFull() { return AdUnitSetting("admob.nativeFull"); }
// The image and the all-formats accessors also read one key, so a change to the interstitial
// setting reaches both.
std::string AdIdsConfig::AdmobPlFullImg() { return AdUnitSetting("admob.interstitial"); }
std::string AdIdsConfig::AdmobPlFullAll() { return AdUnitSetting("admob.interstitial"); }
std::string AdIdsConfig::AdmobPlGift() { return AdUnitSetting("admob.rewarded"); }
std::string AdIdsConfig::AdmobImmirsive() { return AdUnitSetting("admob.inGame"); }
// The myTarget and Yandex accessors each read a single id, whatever "Floor" in their names
// suggests.
std::string AdIdsConfig::TargetBnFloor() { return AdUnitSetting("myTarget.banner"); }
std::string AdIdsConfig::TargetFullFloor() { return AdUnitSetting("myTarget.interstitial"); }
std::string AdIdsConfig::TargetGiftFloor() { return AdUnitSetting("myTarget.rewarded"); }
std::string AdIdsConfig::YandexBnFloor() { return AdUnitSetting("yandex.banner"); }
std::string AdIdsConfig::YandexFullFloor() { return AdUnitSetting("yandex.interstitial"); }
std::string AdIdsConfig::YandexGiftFloor() { return AdUnitSetting("yandex.rewarded"); }
// From here on the values include service keys as well as a placement id, all found by the same
// lookup.
std::string AdIdsConfig::AdvertyApiKey() { return AdUnitSetting("adverty.apiKey"); }
std::string AdIdsConfig::OdeeoAppkey() { return AdUnitSetting("odeeo.appKey"); }
std::string AdIdsConfig::OdeeoPlacementId() { return AdUnitSetting("odeeo.placementId"); }

}  // namespace plumfall

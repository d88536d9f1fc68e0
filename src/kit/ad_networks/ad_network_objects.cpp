/*
 * Builds the child objects through which the ads manager reaches its networks, and stores each
 * adapter in the manager's matching field. Where a network has bridges, they are added before its
 * adapters. Ad-unit ids are read from the settings once, while the objects are built, and copied
 * into the adapter.
 */
#include "kit/ad_networks/ad_network_objects.h"

#include "kit/ad_networks/admob/admob_bridges.h"
#include "kit/ad_networks/admob/ads_admob_my.h"
#include "kit/ad_networks/admob/ads_admob_my_low.h"
#include "kit/ad_networks/inactive/inactive_adapters.h"
#include "kit/ad_networks/inactive/my_ads_open.h"
#include "kit/ad_networks/inactive/single_slot_plugin.h"
#include "kit/ad_networks/level_play/ads_iron.h"
#include "kit/ad_networks/max/ads_max_my.h"
#include "kit/ad_networks/max/ads_max_my_bridge.h"
#include "kit/ads/ads_helper.h"
#include "platform/mediation_service.h"

namespace plumfall {
namespace {

// The object takes its name from the bridge class, so a bridge type has to declare kObjectName.
template <class Bridge>
void AddBridge(AdsHelper& helper) {
  helper.Object().AddChild(Bridge::kObjectName).template Add<Bridge>();
}

// Whatever services are given go by reference to the adapter's constructor and must outlive the
// call if it keeps them. The manager, network number and ids are set only after construction, so a
// constructor cannot read them.
template <class Adapter, class... Services>
AdsBase& AddAdapter(AdsHelper& helper, std::string name, int network, AdapterIds ids = {}, Services&... services) {
  AdsBase& adapter = helper.Object().AddChild(std::move(name)).Add<Adapter>(services...);
  adapter.advhelper = helper;
  adapter.adsType = network;
  adapter.androidIds = std::move(ids);
  return adapter;
}

void AddAdmob(AdsHelper& helper) {
  AddBridge<AdsAdmobMyBridge>(helper);
  AddBridge<AdsAdmobMyLowBridge>(helper);
  // Only the native id comes from the settings here; the lower adapter is given no ids at all.
  helper.adsAdmobMy =
      AddAdapter<AdsAdmobMy>(helper, "AdsAdmobMy", ad_network::kAdMob, {.native = AdUnitSetting("admob.native")});
  helper.adsAdmobMyLower = AddAdapter<AdsAdmobMyLow>(helper, "AdsAdmobMyLow", ad_network::kAdMobLower);
}

void AddLevelPlay(AdsHelper& helper) {
  MediationService* service = MediationService::Current();
  // Without a mediation service no adapter is created and adsIron is left untouched.
  if (!service) return;
  const AdapterIds ids{.app = AdUnitSetting("levelPlay.appKey"),
                       .banner = AdUnitSetting("levelPlay.banner"),
                       .full = AdUnitSetting("levelPlay.interstitial"),
                       .gift = AdUnitSetting("levelPlay.rewarded")};
  helper.adsIron = AddAdapter<AdsIron>(helper, "AdsIron", ad_network::kLevelPlay, ids, *service);
}

void AddMax(AdsHelper& helper) {
  AddBridge<AdsMaxMyBridge>(helper);
  // The native field carries the app-open unit for this adapter.
  const AdapterIds ids{.native = AdUnitSetting("max.appOpen"), .nativeFull = AdUnitSetting("max.nativeFull")};
  helper.adsApplovinMaxMy = AddAdapter<AdsMaxMy>(helper, "AdsMaxMy", ad_network::kMaxPlugIn, ids);
}

// These adapters get no ids, but the manager's fields for them are filled all the same.
void AddInactiveNetworks(AdsHelper& helper) {
  AddBridge<AdsMyTargetBridge>(helper);
  AddBridge<AdsMyYandexBridge>(helper);
  AddBridge<MyAdsOpenBridge>(helper);
  helper.adsApplovinMax = AddAdapter<AdsMax>(helper, "AdsMax", ad_network::kMax);
  helper.adsMyTarget = AddAdapter<AdsMyTarget>(helper, "AdsMyTarget", ad_network::kMyTarget);
  helper.adsMyYandex = AddAdapter<AdsMyYandex>(helper, "AdsMyYandex", ad_network::kYandex);
  helper.adsToponMe = AddAdapter<AdsToponMe>(helper, "AdsToponMe", ad_network::kTopOn);
}

}  // namespace

void AddAdNetworks(AdsHelper& helper) {
  AddAdmob(helper);
  AddLevelPlay(helper);
  AddMax(helper);
  AddInactiveNetworks(helper);
}

}  // namespace plumfall

#include "kit/ad_networks/ad_network_objects.h"

#include "kit/ad_networks/admob/admob_bridges.h"
#include "kit/ad_networks/admob/ads_admob_my.h"
#include "kit/ad_networks/admob/ads_admob_my_low.h"
#include "kit/ads/ads_helper.h"

namespace plumfall {
namespace {

template <class Bridge>
void AddBridge(AdsHelper& helper) {
  helper.Object().AddChild(Bridge::kObjectName).template Add<Bridge>();
}

template <class Adapter>
AdsBase& AddAdapter(AdsHelper& helper, std::string name, int network, AdapterIds ids = {}) {
  AdsBase& adapter = helper.Object().AddChild(std::move(name)).Add<Adapter>();
  adapter.advhelper = helper;
  adapter.adsType = network;
  adapter.androidIds = std::move(ids);
  return adapter;
}

void AddAdmob(AdsHelper& helper) {
  AddBridge<AdsAdmobMyBridge>(helper);
  AddBridge<AdsAdmobMyLowBridge>(helper);
  helper.adsAdmobMy =
      AddAdapter<AdsAdmobMy>(helper, "AdsAdmobMy", ad_network::kAdMob, {.native = AdUnitSetting("admob.native")});
  helper.adsAdmobMyLower = AddAdapter<AdsAdmobMyLow>(helper, "AdsAdmobMyLow", ad_network::kAdMobLower);
}

}  // namespace

void AddAdNetworks(AdsHelper& helper) { AddAdmob(helper); }

}  // namespace plumfall

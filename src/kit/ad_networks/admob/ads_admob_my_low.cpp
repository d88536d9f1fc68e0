/*
 * Runs interstitials through the plug-in's lower-floor bridge, with one machine that owns loading
 * and showing. OnStart subscribes that machine first, then builds the floors from the stored list,
 * and later lists arrive through a remote signal and take the same path.
 */
#include "kit/ad_networks/admob/ads_admob_my_low.h"

#include "kit/ad_networks/admob/admob_bridges.h"
#include "kit/ad_networks/admob/admob_formats.h"
#include "kit/ad_networks/common/floors.h"
#include "kit/remote_config/remote_signals.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

AdsAdmobMyLowBridge& LowBridge() { return AdsAdmobMyLowBridge::Require(); }

std::string BuiltInLowerFloors() {
  return Format("{},-1,{}", AdsBase::PLFullDefault, AdUnitSetting("admob.lowerInterstitial"));
}

}  // namespace

AdsAdmobMyLow::AdsAdmobMyLow()
    : interstitial_(
          *this, DescribeAdmobFormat(PluginAdType::Interstitial, AdRevenueFormat::kInterstitial, "show_ads_full_imp_10",
                                     [](Name placement, Name id) { LowBridge().loadFull(placement, id); })) {}

void AdsAdmobMyLow::OnStart() {
  interstitial_.Listen(AdsAdmobMyLowBridge::Events());
  RemoteSignals::OnLowerFloorIds->Connect(this, &AdsAdmobMyLow::initIdLow);
  // The flag is cleared as it is read, so only the first start of a run loads the stored list, or
  // the built-in one if none is stored.
  if (std::exchange(*isdoinit_, false)) initIdLow(Prefs().GetString("mem_ad_placement_low", BuiltInLowerFloors()));
  fullAdNetwork = giftAdNetwork = kAdmobNetworkName;
}

void AdsAdmobMyLow::OnDestroy() { AdsAdmobMyLowBridge::Events().Unsubscribe(this); }

void AdsAdmobMyLow::initIdLow(Name list) {
  RunSetUp("dodev: ads full admobmyLow initFull ex=", [&] {
    LogInfo("dodev: ads full admobmyLow init ids={}", list);
    // The map is not cleared beforehand, unlike in the main adapter's first set-up, so a later
    // list is added to what is there.
    AddPlacements(dicPLFull, list, BuiltInLowerFloors());
    if (const size_t kept = MirrorSecondAdDefault(dicPLFull, list))
      LogInfo("ads full admobmy init pl=2.count={}", kept);
  });
}

void AdsAdmobMyLow::clearCurrFull(Name placement) {
  if (interstitial_.DiscardLowFloorAd(placement)) LowBridge().clearCurrFull(placement);
}

bool AdsAdmobMyLow::showFull(Name placement, bool isShow2, float timeDelay, AdCallBack cb) {
  // The plug-in always gets a delay of 0, because the requested delay is given to the machine
  // below.
  const auto send = [](Name ownName) { return LowBridge().showFull(ownName, 0); };
  return interstitial_.Show(placement, {send, std::move(cb), isShow2, timeDelay});
}

}  // namespace plumfall

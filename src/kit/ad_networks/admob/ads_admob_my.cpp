/*
 * Joins each AdMob format to the plug-in. The constructor gives every format's machine a
 * description with its event type, revenue format, report names and load command, and OnStart
 * subscribes those machines to the plug-in's events before the placements are built. A show passes
 * its machine a function that sends the command, and the machine supplies the placement name to
 * send. OnUpdate drives the timed reloads of three banner kinds, and remote signals end in the
 * static setters, which parse a text and send it on.
 */
#include "kit/ad_networks/admob/ads_admob_my.h"

#include "kit/ad_networks/admob/admob_bridges.h"
#include "kit/ad_networks/admob/admob_formats.h"
#include "kit/ads/ads_helper.h"
#include "kit/remote_config/remote_signals.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

using Name = const std::string&;
using Type = PluginAdType;

constexpr int kDefaultRefreshSeconds = 15;

AdsAdmobMyBridge& Bridge() { return AdsAdmobMyBridge::Require(); }

int Code(AD_BANNER_POS pos) { return static_cast<int>(pos); }

// A command of the bridge, to be sent later.
template <class Result, class Owner, class... Params>
std::function<Result(Params...)> Command(Result (Owner::*command)(Params...)) {
  // Only the method pointer is captured, and the bridge is looked up when the command runs. The
  // adapter's constructor can therefore build its commands without asking for the bridge.
  return [command](Params... args) { return (Bridge().*command)(args...); };
}

BannerDescriptor DescribeBanner(BannerTimer& timer) {
  return {Type::Banner,
          AdRevenueFormat::kBanner,
          {"show_ads_bn", "show_ads_bn_nm_0"},
          &timer,
          Command(&AdsAdmobMyBridge::loadBanner),
          Command(&AdsAdmobMyBridge::hideBanner)};
}

// The one descriptor here that names a destroy command. The others leave that member at its
// default.
BannerDescriptor DescribeCollapsible(BannerTimer& timer) {
  return {Type::Collapsible,
          AdRevenueFormat::kCollapsible,
          {"show_ads_bn", "show_ads_bn_cl_0"},
          &timer,
          Command(&AdsAdmobMyBridge::loadBannerCl),
          Command(&AdsAdmobMyBridge::hideBannerCl),
          Command(&AdsAdmobMyBridge::destroyBannerCl)};
}

BannerDescriptor DescribeRect(BannerTimer& timer) {
  return {Type::Rect,
          AdRevenueFormat::kRect,
          {"show_ads_bn", "show_ads_bn_rect_0"},
          &timer,
          Command(&AdsAdmobMyBridge::loadBannerRect),
          Command(&AdsAdmobMyBridge::hideBannerRect)};
}

// The constructor passes the standard banner's timer here as well, so the machines of both kinds
// work on one shared timer.
BannerDescriptor DescribeBannerNative(BannerTimer& timer) {
  return {Type::BannerNative,
          AdRevenueFormat::kBannerNative,
          {"show_ads_nt", "show_ads_nt_bn"},
          &timer,
          Command(&AdsAdmobMyBridge::loadBnNt),
          Command(&AdsAdmobMyBridge::hideBnNt)};
}

// There is no timer, so shows of this format are not timed through the descriptor. The load
// command comes from outside because it needs the screen orientation, which the adapter reads.
BannerDescriptor DescribeNativeCollapsible(decltype(BannerDescriptor::sendLoad) sendLoad) {
  return {Type::NativeCollapsible, AdRevenueFormat::kBannerNative,          {"show_ads_nt", "show_ads_nt_cl"}, nullptr,
          std::move(sendLoad),     Command(&AdsAdmobMyBridge::hideNativeCl)};
}

}  // namespace

// Formats whose load needs the orientation use a lambda on `this` in place of Command. The
// orientation is thus read at each load, so a change after construction still reaches the plug-in.
AdsAdmobMy::AdsAdmobMy()
    : appOpen_(*this, DescribeAdmobFormat(Type::AppOpen, AdRevenueFormat::kAppOpen, "show_ads_full_imp_0_oad",
                                          Command(&AdsAdmobMyBridge::loadOpenAd))),
      nativeFull_(
          *this, DescribeAdmobFormat(Type::NativeFull, AdRevenueFormat::kNativeFull, "show_ads_full_imp_0_nt",
                                     [this](Name name, Name id) { Bridge().loadNativeFull(name, id, Orientation()); })),
      multiNative_(*this, DescribeAdmobFormat(
                              Type::MultiNativeFull, AdRevenueFormat::kNativeFull, "show_ads_full_imp_0_nt",
                              [this](Name name, Name id) { Bridge().loadMultiNtFull(name, id, Orientation()); })),
      interstitial_(*this, DescribeAdmobFormat(Type::Interstitial, AdRevenueFormat::kInterstitial,
                                               "show_ads_full_imp_0", Command(&AdsAdmobMyBridge::loadFull))),
      rewarded_(*this, DescribeAdmobFormat(Type::Rewarded, AdRevenueFormat::kRewarded, "show_ads_reward_imp_0",
                                           Command(&AdsAdmobMyBridge::loadGift))),
      banner_(*this, banners, dicPLBanner, DescribeBanner(banners.tShowBannerNm)),
      collapsible_(*this, banners, dicPLCl, DescribeCollapsible(banners.tShowBannerCl)),
      rect_(*this, banners, dicPLRect, DescribeRect(banners.tShowBannerRect)),
      bannerNative_(*this, banners, dicPLBnNt, DescribeBannerNative(banners.tShowBannerNm)),
      nativeCollapsible_(*this, banners, dicPLNativeCl, DescribeNativeCollapsible([this](Name name, Name id) {
        Bridge().loadNativeCl(name, id, Orientation());
      })) {}

// The banner's orientation setting also serves the full-screen native formats, which have none of
// their own here.
int AdsAdmobMy::Orientation() const { return static_cast<int>(advhelper->banner.bnOrien); }

void AdsAdmobMy::OnStart() {
  PluginEvents& events = AdsAdmobMyBridge::Events();
  for (FullScreenAds* format : {&appOpen_, &nativeFull_, &multiNative_, &interstitial_, &rewarded_})
    format->Listen(events);
  banner_.Listen(events);
  collapsible_.Listen(events);
  rect_.Listen(events);
  bannerNative_.Listen(events);
  nativeCollapsible_.Listen(events);
  // These three handlers are static and receive the raw remote text. Set-up calls the same ones
  // with the stored texts.
  RemoteSignals::OnNativeFullClick->Connect(this, setCfNtFull);
  RemoteSignals::OnNativeFullExclusion->Connect(this, setCfNtFullFbExcluse);
  RemoteSignals::OnNativeCollapsibleExclusion->Connect(this, setCfNtClFbExcluse);
  // Set-up comes last because it already sends settings to the plug-in, and by then every listener
  // is in place.
  InitAds();
}

void AdsAdmobMy::OnDestroy() { AdsAdmobMyBridge::Events().Unsubscribe(this); }

void AdsAdmobMy::OnUpdate() {
  // The helper may be absent during a frame, and all the rules and the requested placements are
  // read from it.
  if (!advhelper) return;
  const ObjectAdsCf& rules = advhelper->currConfig;
  const BannerState& asked = advhelper->banner;
  // The reload looks up the placement name that was last kept in the banner state, not the one
  // that happens to be loaded.
  AutoReload(banner_, banners.tShowBannerNm, rules.timeAutoReloadBanner, asked.memPlacementBn, true);
  // The switch is updated before the reload timer, so the reload below works with this frame's
  // state of the collapsible banner.
  collapsible_.UpdateSwitch();
  // The collapsible banner has its own time limit and passes false, so it can reload without a
  // real show. The rect banner below shares the standard banner's limit.
  AutoReload(collapsible_, banners.tShowBannerCl, rules.timeAutoReloadBannerCl, asked.memPlacementCl, false);
  AutoReload(rect_, banners.tShowBannerRect, rules.timeAutoReloadBanner, asked.memPlacementRect, true);
}

void AdsAdmobMy::AutoReload(BannerMachine<AdPlacementBanner>& kind, BannerTimer& timer, int limit, Name name,
                            bool needsRealShow) {
  // Asked first, so that a timer that is not running for this limit costs no placement lookup on
  // each frame.
  if (!timer.RunsFor(limit)) return;
  AdPlacementBanner* placement = kind.LookUp(name);
  // The condition is false for a missing placement, and for one without a real show if
  // needsRealShow is set. Reload dereferences the pointer, so Advance must answer true only when
  // this condition holds. With needsRealShow false, any placement that was found passes.
  if (timer.Advance(limit, placement && (placement->isRealShow || !needsRealShow))) kind.Reload(*placement);
}

// Six fallback values are given to the parser, while the stored default text in the set-up,
// "30,105,70,2,10", has five fields. If parsing yields nothing, no command is sent and the
// plug-in's settings are left as they are.
void AdsAdmobMy::setCfNtFull(Name text) {
  if (const auto values = ParseClickSettings(text, {30, 105, 70, 2, 10, 1})) Bridge().setCfNtFull(*values);
}

// The 4 and 5 agree with the first two fields of "4;5;0,4,19", the text that set-up uses when none
// is stored. Keep the two places in step.
void AdsAdmobMy::setCfNtFullFbExcluse(Name text) {
  if (const auto area = ParseExclusionArea(text, 4, 5))
    Bridge().setCfNtFullFbExcluse(area->rows, area->columns, area->cells);
}

// Here 6 and 5 agree with the start of the set-up's fallback text "6;5;0".
void AdsAdmobMy::setCfNtClFbExcluse(Name text) {
  if (const auto area = ParseExclusionArea(text, 6, 5))
    Bridge().setCfNtClFbExcluse(area->rows, area->columns, area->cells);
}

bool AdsAdmobMy::showBanner(Name placement, AD_BANNER_POS pos, int width, int maxH, AdCallBack cb, float dxCenter,
                            bool highP) {
  // The lambda holds the parameters by reference, so it is valid only while this call lasts and
  // the machine must run it before Show returns. Width, offset and priority are recorded just
  // before the command, so a show that never gets that far leaves the old values.
  return banner_.Show(placement, pos, std::move(cb), [&](Name ownName) {
    bnWidth = width;
    banners.bnDxCenter = dxCenter;
    banners.isShowHighPriorityBanner = highP;
    Bridge().showBanner(ownName, Code(pos), width, maxH, Orientation(), dxCenter);
  });
}

bool AdsAdmobMy::showCollapseBanner(Name placement, AD_BANNER_POS pos, int width, int maxH, float dxCenter,
                                    AdCallBack cb) {
  return collapsible_.Show(placement, pos, std::move(cb), [&](Name ownName) {
    bnClWidth = width;
    banners.bnClDxCenter = dxCenter;
    // The rule is read under the name the caller asked for, while the plug-in is sent the name
    // that the machine supplies.
    collapsible_.ReadRule(placement);
    Bridge().showBannerCl(ownName, Code(pos), width, maxH, Orientation(), dxCenter);
  });
}

void AdsAdmobMy::hideCollapseBanner() {
  // Cleared before the machine hides the banner, so whatever runs during Hide already finds it
  // marked as not showing.
  collapsible_.isShowingCollapse = false;
  collapsible_.Hide();
}

void AdsAdmobMy::destroyCollapseBanner() {
  collapsible_.isShowingCollapse = false;
  collapsible_.Destroy();
}

bool AdsAdmobMy::showRectBanner(Name placement, AD_BANNER_POS pos, float width, int maxH, float dxCenter,
                                float dyVertical, AdCallBack cb) {
  // This command carries no orientation but adds a vertical offset, and both offsets are recorded
  // with the width.
  return rect_.Show(placement, pos, std::move(cb), [&](Name ownName) {
    bnRectWidth = width;
    banners.bnRectDxCenter = dxCenter;
    banners.bnRectDyVertical = dyVertical;
    Bridge().showBannerRect(ownName, Code(pos), width, maxH, dxCenter, dyVertical);
  });
}

bool AdsAdmobMy::showBnNt(Name placement, AD_BANNER_POS pos, int width, int maxH, AdCallBack cb, float dxCenter) {
  return bannerNative_.Show(placement, pos, std::move(cb), [&](Name ownName) {
    // The standard banner records its width and offset in these same two fields, so they describe
    // whichever of the two was shown last.
    bnWidth = width;
    banners.bnDxCenter = dxCenter;
    // Read at every show, so a changed preference takes effect with the next one.
    const int refreshSeconds = Prefs().GetInt("cf_bnnt_refresh", kDefaultRefreshSeconds);
    Bridge().showBnNt(ownName, Code(pos), width, maxH, Orientation(), dxCenter, refreshSeconds);
  });
}

bool AdsAdmobMy::showNtCl(Name placement, AD_BANNER_POS pos, int width, float dxCenter, bool isHideBtClose,
                          AdCallBack cb) {
  // Unlike the banner shows above, this lambda returns the plug-in's answer, which ShowOnce
  // receives. The setting is a number and is turned into a flag: 1 closes on a click, 0 and
  // negative values do not.
  return nativeCollapsible_.ShowOnce(placement, cb, [&](Name ownName) {
    return Bridge().showNativeCl(ownName, Code(pos), width, dxCenter, isHideBtClose,
                                 advhelper->isNtclCloseWhenClick > 0);
  });
}

bool AdsAdmobMy::showNative(Name placement, AdsNativeObject* ad, bool isRefresh, AdCallBack cb) {
  natives_.Show(placement, ad, isRefresh, cb);
  // The answer is false whatever the service did, so a caller has to go by the callback and not by
  // this value.
  return false;
}

bool AdsAdmobMy::showOpenAd(Name placement, bool isShow2, bool isDelay, AdCallBack cb) {
  // The flag isDelay selects a fixed delay, kStackingSeconds, or none. This is the only show here
  // that sets waitsBehindOverlay.
  return appOpen_.Show(placement, {.send = Command(&AdsAdmobMyBridge::showOpenAd),
                                   .callback = std::move(cb),
                                   .isSecondAd = isShow2,
                                   .delaySeconds = isDelay ? FullScreenAds::kStackingSeconds : 0,
                                   .waitsBehindOverlay = true});
}

bool AdsAdmobMy::showNativeFull(Name placement, bool isShow2, int timeClose, int timeDelay, bool isAutoCloseWhenClick,
                                AdCallBack cb) {
  // Captured by value, so the function stays valid for as long as the request keeps it. The delay
  // goes to the plug-in inside the command, whereas showFull and showGift give theirs to the
  // machine.
  const auto send = [=](Name ownName) {
    return Bridge().showNativeFull(ownName, timeClose, timeDelay, isAutoCloseWhenClick);
  };
  return nativeFull_.Show(placement, {.send = send, .callback = std::move(cb), .isSecondAd = isShow2});
}

bool AdsAdmobMy::showMultiNtFull(Name placement, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) {
  const auto send = [=](Name ownName) { return Bridge().showMultiNtFull(ownName, timeClose, isAutoCloseWhenClick); };
  return multiNative_.Show(placement, {.send = send, .callback = std::move(cb)});
}

bool AdsAdmobMy::showFull(Name placement, bool isShow2, float timeDelay, AdCallBack cb) {
  return interstitial_.Show(placement, {Command(&AdsAdmobMyBridge::showFull), std::move(cb), isShow2, timeDelay});
}

bool AdsAdmobMy::showGift(Name placement, float timeDelay, AdCallBack cb) {
  return rewarded_.Show(
      placement, {.send = Command(&AdsAdmobMyBridge::showGift), .callback = std::move(cb), .delaySeconds = timeDelay});
}

void AdsAdmobMy::clearCurrFull(Name placement) {
  // The plug-in drops its ad only when the machine has discarded its own, which keeps the two
  // sides in step.
  if (interstitial_.DiscardLowFloorAd(placement)) Bridge().clearCurrFull(placement);
}

void AdsAdmobMy::clearCurrGift(Name placement) {
  if (rewarded_.DiscardLowFloorAd(placement)) Bridge().clearCurrGift(placement);
}

}  // namespace plumfall

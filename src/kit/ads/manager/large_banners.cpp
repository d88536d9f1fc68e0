/*
 * Rations the collapsible banner by its placement rule, lets the standard banner stand in for it,
 * and shows the rect banner unrationed. A collapsible request is first written to the shared
 * BannerState, then passes the gates, and either waits for init, goes to the AdMob adapter or
 * falls to the standard banner. The load answer may come late, so bnIsCl in that state decides
 * which of the two banners it hides. ReplayWaiting resumes a request made before init.
 */
#include "kit/ads/manager/large_banners.h"

#include "base/calendar.h"
#include "kit/ads/ad_names.h"
#include "kit/ads/ads_base.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/manager/remove_ads.h"
#include "kit/ads/manager/show_ledger.h"

namespace plumfall {
namespace {

// The count belongs to the level in lv4countShow, so on another level the rule is not used up,
// whatever countshow still holds.
bool IsLevelUsedUp(const AdCfPlacement& rule, int level) {
  return level == rule.lv4countShow && rule.countshow > rule.maxShow;
}

}  // namespace

LargeBanners::LargeBanners(AdsHelper& helper, Banners& standard, const RemoveAds& removal)
    : helper_(helper), standard_(standard), removal_(removal), state_(helper.banner) {}

// True means the collapsible banner was asked for or waits for init, even if the standard one is
// up meanwhile.
bool LargeBanners::ShowCollapsible(BannerRequest request) {
  standard_.HideBackdrop();
  if (removal_.Blocks(AdKind::Banner)) return false;
  request.placement = WithPrefix(kCollapsiblePrefix, request.placement);
  state_.memPlacementCl = state_.memPlacementBn = request.placement;
  state_.bnOrien = request.orien;
  state_.bnCollapsePos = request.location;
  state_.bnClWidth = request.width;
  state_.bnClDxCenter = request.dxCenter;
  state_.bnMaxH = request.maxH;

  AdCfPlacement* rule = helper_.getCfAdsPlacement(request.placement, request.dfFlagShow);
  if (!rule || rule->flagShow == 0) {
    HideCollapsible(false);
  } else if (PassesRation(*rule, BannerLevel(request.lvShow))) {
    isWaitShowCollapseBanner_ = !helper_.isInitSuc();
    // The every-N count is not set back here, so the replay, which goes through the ration again,
    // is not held up by it.
    if (isWaitShowCollapseBanner_) return true;
    if (helper_.adsAdmobMy) {
      AskAdapter(request, *rule);
      return true;
    }
  }
  ShowStandard(request);
  return false;
}

// The order matters: a request refused for its level, count or time never reaches the increment.
// With N = 3 and the count at 0, two requests are refused and the third passes.
bool LargeBanners::PassesRation(AdCfPlacement& rule, int level) {
  if (level < rule.lvStart || IsLevelUsedUp(rule, level)) return false;
  if (std::exchange(rule.lv4countShow, level) != level) rule.countshow = 0;
  if (rule.timeShow && ShowLedger::Since(*rule.timeShow) < rule.delTime * kMsPerSecond) return false;
  return rule.apply_interval != 1 || ++deltaloverCountCl_ >= RequestsPerShow(level);
}

int LargeBanners::RequestsPerShow(int level) const {
  // Unlike the interstitial's, these ranges leave their end level out.
  for (const IntervalLevelShowfull& interval : helper_.currConfig.clListIntervalShow) {
    if (interval.startlevel <= level && level < interval.endLevel) return interval.deltal4Show;
  }
  return 1;
}

void LargeBanners::AskAdapter(const BannerRequest& request, AdCfPlacement& rule) {
  // Copies of the handler share one flag, so repeated failures bring up the standard banner once
  // at most.
  const auto handler = [this, request, mayFallBack = std::make_shared<bool>(true)](AD_State state) {
    // If bnIsCl was cleared during the load, the late collapsible banner is the one to hide.
    if (state == AD_State::AD_LOAD_OK) return state_.bnIsCl ? standard_.Hide(false) : HideCollapsible(false);
    if (state == AD_State::AD_LOAD_FAIL && std::exchange(*mayFallBack, false)) ShowStandardMeanwhile(request);
  };
  state_.bnIsCl = true;
  const bool isShown = helper_.adsAdmobMy->showCollapseBanner(request.placement, request.location, request.width,
                                                              request.maxH, request.dxCenter, helper_.Guarded(handler));
  // Asking spends the ration: a load that fails later still counts and still starts the delTime
  // wait.
  deltaloverCountCl_ = 0;
  rule.timeShow = ShowLedger::Now();
  ++rule.countshow;
  if (isShown) return standard_.Hide(false);
  ShowStandardMeanwhile(request);
}

void LargeBanners::ShowStandard(BannerRequest request) {
  request.dfFlagShow = 1;
  request.lvShow = kPlayersLevel;
  standard_.Show(request, 0);
}

// bnIsCl is set after Show, so that a later AD_LOAD_OK hides the standard banner, whatever Show
// left there.
void LargeBanners::ShowStandardMeanwhile(const BannerRequest& request) {
  ShowStandard(request);
  state_.bnIsCl = true;
}

// The flag is cleared first because ShowCollapsible may set it again.
void LargeBanners::ReplayWaiting() {
  if (!std::exchange(isWaitShowCollapseBanner_, false)) return;
  ShowCollapsible({state_.memPlacementCl, state_.bnCollapsePos, state_.bnOrien, state_.bnClWidth, state_.bnMaxH,
                   state_.bnClDxCenter});
}

// Preloading spends nothing. The player's level is held against lvStart, while lvShow only picks
// the level for the count.
void LargeBanners::LoadCollapsible(const std::string& placement, int dfFlagShow, int lvShow) {
  if (removal_.Blocks(AdKind::Banner)) return;
  const std::string name = WithPrefix(kCollapsiblePrefix, placement);
  const AdCfPlacement* rule = helper_.getCfAdsPlacement(name, dfFlagShow);
  if (!rule || !helper_.isInitSuc() || rule->flagShow <= 0) return;
  if (BannerLevel(kPlayersLevel) < rule->lvStart || IsLevelUsedUp(*rule, BannerLevel(lvShow))) return;
  if (rule->typeAd == 0 && helper_.adsAdmobMy) helper_.adsAdmobMy->loadCollapseBanner(name, {});
}

void LargeBanners::HideCollapsible(bool isDestroy) {
  AdsBase* admob = helper_.adsAdmobMy.Get();
  if (admob) isDestroy ? admob->destroyCollapseBanner() : admob->hideCollapseBanner();
}

void LargeBanners::ShowRect(const std::string& placement, AD_BANNER_POS location, float width, int maxH, float dxCenter,
                            float dyVertical, int dfFlagShow) {
  if (removal_.Blocks(AdKind::Banner)) return;
  const std::string name = WithPrefix(kRectPrefix, placement);
  const AdCfPlacement* rule = helper_.getCfAdsPlacement(name, dfFlagShow);
  if (!rule || rule->flagShow == 0) return;
  state_.memPlacementRect = name;
  state_.bnRectPos = location;
  state_.bnRectWidth = width;
  state_.rectMaxH = maxH;
  state_.bnRectDxCenter = dxCenter;
  state_.bnRectDyVertical = dyVertical;
  if (helper_.adsAdmobMy) helper_.adsAdmobMy->showRectBanner(name, location, width, maxH, dxCenter, dyVertical, {});
}

void LargeBanners::HideRect() {
  if (helper_.adsAdmobMy) helper_.adsAdmobMy->hideRectBanner();
}

}  // namespace plumfall

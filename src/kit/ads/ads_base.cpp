#include "kit/ads/ads_base.h"

#include "base/format.h"
#include "base/text.h"
#include "kit/ads/ad_names.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/ads_process_cb.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr float kReloadAfterCloseSeconds = 2;
constexpr size_t kShortestRemoteId = 4;

std::string IdKey(int network, std::string_view format) { return Format("mem_df{}_{}_id", network, format); }

void StoreId(std::string& id, const std::string& key, const std::string& adid) {
  if (adid.size() < kShortestRemoteId) return;
  id = adid;
  Prefs().SetString(key, adid);
}

template <class Placement>
Placement* LookUp(const PlacementMap<Placement>& map, std::string_view key, std::string_view fallback,
                  const std::string& askedName) {
  Placement* found = map.Find(key);
  if (!found) found = map.Find(fallback);
  if (found) found->getPlacement = askedName;
  return found;
}

AdPlacementFull* LookUpFullScreen(const PlacementMap<AdPlacementFull>& map, const std::string& name, bool is4Show) {
  const bool hasSecondAdDefault = name.starts_with(kSecondAdPrefix) && map.Find(AdsBase::PLFull2Default);
  AdPlacementFull* found =
      LookUp(map, name, hasSecondAdDefault ? AdsBase::PLFull2Default : AdsBase::PLFullDefault, name);
  if (!is4Show || (found && found->isloaded)) return found;
  for (AdPlacementFull* other : map.All()) {
    if (!other->isloaded) continue;
    other->getPlacement = name;
    found = other;
  }
  return found;
}

int LoadedAnswer(const AdPlacementFull* placement) { return placement && placement->isloaded ? 1 : 0; }

}  // namespace

void AdsBase::OnCreate() {
  appId = androidIds.app;
  bannerId = Prefs().GetString(IdKey(adsType, "bn"), androidIds.banner);
  bannerCollapseId = androidIds.collapsible;
  nativeId = androidIds.native;
  nativeFullId = androidIds.nativeFull;
  fullId = Prefs().GetString(IdKey(adsType, "full"), androidIds.full);
  giftId = Prefs().GetString(IdKey(adsType, "gift"), androidIds.gift);
  isEnable = false;
  adsFullSubType = adsType;
  AdsAwake();
}

void AdsBase::loadOpenAd(const std::string&, AdCallBack cb) { Report(cb, AD_State::AD_LOAD_FAIL); }

bool AdsBase::showOpenAd(const std::string&, bool, bool, AdCallBack) { return false; }

bool AdsBase::showCollapseBanner(const std::string&, AD_BANNER_POS, int, int, float, AdCallBack cb) {
  Report(cb, AD_State::AD_LOAD_FAIL);
  return false;
}

bool AdsBase::showRectBanner(const std::string&, AD_BANNER_POS, float, int, float, float, AdCallBack cb) {
  Report(cb, AD_State::AD_LOAD_FAIL);
  return false;
}

bool AdsBase::showBnNt(const std::string&, AD_BANNER_POS, int, int, AdCallBack, float) { return false; }

bool AdsBase::showNative(const std::string&, AdsNativeObject*, bool, AdCallBack) { return false; }

bool AdsBase::showNtCl(const std::string&, AD_BANNER_POS, int, float, bool, AdCallBack) { return false; }

bool AdsBase::showNativeFull(const std::string&, bool, int, int, bool, AdCallBack) { return false; }

bool AdsBase::showMultiNtFull(const std::string&, int, bool, AdCallBack) { return false; }

int AdsBase::getOpenAdLoaded(const std::string& placement) { return LoadedAnswer(getPlOpenAd(placement)); }

int AdsBase::getNativeFullLoaded(const std::string& placement) { return LoadedAnswer(getPlNtFull(placement, true)); }

int AdsBase::getMultiNtFullLoaded(const std::string& placement) {
  return LoadedAnswer(getPlMultiNtFull(placement, true));
}

int AdsBase::getFullLoaded(const std::string& placement) { return LoadedAnswer(getPlFull(placement, true)); }

int AdsBase::getGiftLoaded(const std::string& placement) { return LoadedAnswer(getPlGift(placement)); }

void AdsBase::setBannerId(const std::string& adid) { StoreId(bannerId, IdKey(adsType, "bn"), adid); }

void AdsBase::setFullId(const std::string& adid) { StoreId(fullId, IdKey(adsType, "full"), adid); }

void AdsBase::setGiftId(const std::string& adid) { StoreId(giftId, IdKey(adsType, "gift"), adid); }

void AdsBase::onFullClose(const std::string& placement) {
  AdsHelper* helper = advhelper.Get();
  if (!helper || !helper->isFullLoadWhenClose) return;
  const auto reload = [helper, placement] {
    helper->loadFull4ThisTurn(placement, false, helper->levelCurr4Full, 0, false);
  };
  AdsProcessCB::Enqueue(helper->Guarded(reload), kReloadAfterCloseSeconds);
}

void AdsBase::onGiftClose(const std::string& placement) {
  AdsHelper* helper = advhelper.Get();
  if (!helper || !helper->isGiftLoadWhenClose) return;
  const auto reload = [helper, placement] { helper->loadGift4ThisTurn(placement, helper->levelCurr4Gift); };
  AdsProcessCB::Enqueue(helper->Guarded(reload), kReloadAfterCloseSeconds);
}

AdPlacementFull* AdsBase::getPlOpenAd(const std::string& name) {
  const std::string key =
      name.starts_with(kFullPrefix) ? ReplaceAll(name, kFullPrefix, kOpenAdPrefix) : WithPrefix(kOpenAdPrefix, name);
  return LookUp(dicPLOpenAd, key, PLOpenDefault, name);
}

AdPlacementBanner* AdsBase::getPlBanner(const std::string& name, BannerKind kind) {
  if (kind == BannerKind::Standard) return LookUp(dicPLBanner, name, PLBnDefault, name);
  if (kind == BannerKind::Collapsible) return LookUp(dicPLCl, name, PLClDefault, name);
  return LookUp(dicPLRect, name, PLRectDefault, name);
}

AdPlacementNative* AdsBase::getPlBnNt(const std::string& name) { return LookUp(dicPLBnNt, name, PLBnDefault, name); }

AdPlacementNative* AdsBase::getPlNt(const std::string& name) { return LookUp(dicPLNative, name, PLNtDefault, name); }

AdPlacementNative* AdsBase::getPlNtCl(const std::string& name) {
  return LookUp(dicPLNativeCl, name, PLClDefault, name);
}

AdPlacementFull* AdsBase::getPlNtFull(const std::string& name, bool is4Show) {
  return LookUpFullScreen(dicPLNtFull, WithPrefix(kFullPrefix, name), is4Show);
}

AdPlacementFull* AdsBase::getPlMultiNtFull(const std::string& name, bool is4Show) {
  return LookUpFullScreen(dicPLMultiNtFull, WithPrefix(kFullPrefix, name), is4Show);
}

AdPlacementFull* AdsBase::getPlFull(const std::string& name, bool is4Show) {
  return LookUpFullScreen(dicPLFull, name, is4Show);
}

AdPlacementFull* AdsBase::getPlGift(const std::string& name) { return LookUp(dicPLGift, name, PLGiftDefault, name); }

}  // namespace plumfall

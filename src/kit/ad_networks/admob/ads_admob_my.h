/*
 * Loads, hides and level queries go straight to the member that runs the format, while shows are
 * defined in the source file, where the plug-in command is put together. The banner machines share
 * `banners`, and the placement maps come from the base class. InitAds fills those maps and
 * checkFloorInitRemote refreshes them, both by walking the same table of formats.
 */
#pragma once
// The adapter of network 0, which serves every AdMob format: the in-game natives through the network's own service,
// all others through the in-house plug-in. Each format's work is done by one of its members.

#include "kit/ad_networks/admob/collapsible_ads.h"
#include "kit/ad_networks/admob/in_game_natives.h"
#include "kit/ad_networks/common/full_screen_ads.h"
#include "kit/ads/rules/ad_units.h"

namespace plumfall {

// The constructor gives its members `this` and the addresses of timers inside `banners`. The
// object must therefore stay where it was built, since a copy would still point into the first
// one.
class AdsAdmobMy final : public AdsBase {
 public:
  using Name = const std::string&;

  AdsAdmobMy();

  // Must stay declared above the machines. Members are constructed in the order of declaration,
  // and the constructor passes this state and its timers to the banner machines.
  AdmobBannerState banners;

  [[nodiscard]] std::string getname() const override { return "adsmobMy"; }
  void AdsAwake() override { isEnable = true; }
  // Builds the placements on the first call of a run. Later calls only enable the adapter.
  void InitAds() override;
  // Sets a format up again only if its remote list names a placement or id that the maps lack,
  // except for the in-game natives, which are set up each time.
  void checkFloorInitRemote() override;

  // These pass remote texts on to the plug-in, and ignore one with too few fields.
  static void setCfNtFull(Name text);
  static void setCfNtFullFbExcluse(Name text);
  static void setCfNtClFbExcluse(Name text);
  static void reCountNtFull() {}

  void tryLoadOpenAd(AdPlacementFull& adpl) override { appOpen_.TryLoad(adpl); }
  void loadOpenAd(Name placement, AdCallBack cb) override { appOpen_.Load(placement, std::move(cb)); }
  bool showOpenAd(Name placement, bool isShow2, bool isDelay, AdCallBack cb) override;

  void tryLoadBanner(AdPlacementBanner& adpl) override { banner_.TryLoad(adpl); }
  void loadBanner(Name placement, AdCallBack cb) override { banner_.Load(placement, std::move(cb)); }
  bool showBanner(Name placement, AD_BANNER_POS pos, int width, int maxH, AdCallBack cb, float dxCenter,
                  bool highP) override;
  void hideBanner() override { banner_.Hide(); }
  void destroyBanner() override { banner_.Destroy(); }

  void tryLoadCollapseBanner(AdPlacementBanner& adpl) override { collapsible_.TryLoad(adpl); }
  void loadCollapseBanner(Name placement, AdCallBack cb) override { collapsible_.Load(placement, std::move(cb)); }
  bool showCollapseBanner(Name placement, AD_BANNER_POS pos, int width, int maxH, float dxCenter,
                          AdCallBack cb) override;
  void hideCollapseBanner() override;
  void destroyCollapseBanner() override;

  void tryLoadRectBanner(AdPlacementBanner& adpl) override { rect_.TryLoad(adpl); }
  void loadRectBanner(Name placement, AdCallBack cb) override { rect_.Load(placement, std::move(cb)); }
  bool showRectBanner(Name placement, AD_BANNER_POS pos, float width, int maxH, float dxCenter, float dyVertical,
                      AdCallBack cb) override;
  void hideRectBanner() override { rect_.Hide(); }
  void destroyRectBanner() override { rect_.Destroy(); }

  void tryLoadBnNt(AdPlacementNative& adpl) override { bannerNative_.TryLoad(adpl); }
  void loadBnNt(Name placement, AdCallBack cb) override { bannerNative_.Load(placement, std::move(cb)); }
  bool showBnNt(Name placement, AD_BANNER_POS pos, int width, int maxH, AdCallBack cb, float dxCenter) override;
  void hideBnNt() override { bannerNative_.Hide(); }
  // Does the same as hiding, as this format's descriptor names only a load and a hide command.
  void destroyBnNt() override { hideBnNt(); }

  // In-game natives are tied to a caller's AdsNativeObject, so loads, shows and releases pass that
  // object along with the placement.
  void tryLoadNative(AdPlacementNative& adpl, int idxId, AdsNativeObject* ad, AdCallBack cb) override {
    natives_.TryLoad(adpl, idxId, ad, std::move(cb));
  }
  void loadNative(Name placement, AdsNativeObject* ad, AdCallBack cb) override {
    natives_.Load(placement, ad, std::move(cb));
  }
  bool showNative(Name placement, AdsNativeObject* ad, bool isRefresh, AdCallBack cb) override;
  void freeNative(AdsNativeObject* adsNative) override { natives_.Free(adsNative); }
  void freeAllNative() override { natives_.FreeAll(); }

  // Neither load of this format uses its callback: this one ignores it and loadNtCl passes on an
  // empty one. A caller must not wait for an answer from them.
  void tryLoadNtCl(AdPlacementNative& adpl, AdCallBack) override { nativeCollapsible_.TryLoad(adpl); }
  void loadNtCl(Name placement, AdCallBack) override { nativeCollapsible_.Load(placement, {}); }
  bool showNtCl(Name placement, AD_BANNER_POS pos, int width, float dxCenter, bool isHideBtClose,
                AdCallBack cb) override;
  void hideNtCl() override { nativeCollapsible_.Hide(); }

  void tryLoadNativeFull(AdPlacementFull& adpl) override { nativeFull_.TryLoad(adpl); }
  void loadNativeFull(Name placement, AdCallBack cb) override { nativeFull_.Load(placement, std::move(cb)); }
  bool showNativeFull(Name placement, bool isShow2, int timeClose, int timeDelay, bool isAutoCloseWhenClick,
                      AdCallBack cb) override;

  void tryLoadMultiNtFull(AdPlacementFull& adpl) override { multiNative_.TryLoad(adpl); }
  void loadMultiNtFull(Name placement, AdCallBack cb) override { multiNative_.Load(placement, std::move(cb)); }
  bool showMultiNtFull(Name placement, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) override;

  // Defined in the source file because the plug-in must be told as well, and only if the machine
  // really discarded an ad.
  void clearCurrFull(Name placement) override;
  void tryLoadFull(AdPlacementFull& adpl) override { interstitial_.TryLoad(adpl); }
  void loadFull(Name placement, AdCallBack cb) override { interstitial_.Load(placement, std::move(cb)); }
  bool showFull(Name placement, bool isShow2, float timeDelay, AdCallBack cb) override;
  int getFullLoaded(Name placement) override { return interstitial_.LoadedLevel(placement); }

  void clearCurrGift(Name placement) override;
  void tryloadGift(AdPlacementFull& adpl) override { rewarded_.TryLoad(adpl); }
  void loadGift(Name placement, AdCallBack cb) override { rewarded_.Load(placement, std::move(cb)); }
  bool showGift(Name placement, float timeDelay, AdCallBack cb) override;
  int getGiftLoaded(Name placement) override { return rewarded_.LoadedLevel(placement); }

 private:
  // Defined only in the set-up source. The templates that take it can be instantiated only there,
  // so calls to them belong in that file.
  struct FormatSetUp;

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  [[nodiscard]] int Orientation() const;
  // Reloads the named placement once its timer has run for the limit. With needsRealShow, a
  // placement that has not really been shown is passed over.
  void AutoReload(BannerMachine<AdPlacementBanner>& kind, BannerTimer& timer, int limit, Name name, bool needsRealShow);

  // In ads_admob_my_setup.cpp. The visitor is called with each format's set-up, its placements and its `isNew` flag.
  template <class Visitor>
  void ForEachFormat(Visitor visit);
  template <class Placement>
  void SetUp(const FormatSetUp& format, PlacementMap<Placement>& placements);
  // Called by SetUp after the placements are added, for the formats that need more than their
  // list.
  void FinishSetUp(AdFormat format);

  // The floors are built once a run.
  static inline AppStatic<bool, true> isdoinit_;

  // The constructor's initialiser list follows this order, so move entries in both places
  // together.
  FullScreenAds appOpen_;
  FullScreenAds nativeFull_;
  // Shares its revenue format and impression name, "show_ads_full_imp_0_nt", with nativeFull_, so
  // those two values do not tell the formats apart.
  FullScreenAds multiNative_;
  FullScreenAds interstitial_;
  FullScreenAds rewarded_;
  BannerMachine<AdPlacementBanner> banner_;
  // Has a type of its own because it also keeps a showing flag, reads a rule at each show and is
  // updated every frame.
  CollapsibleBanner collapsible_;
  BannerMachine<AdPlacementBanner> rect_;
  BannerMachine<AdPlacementNative> bannerNative_;
  NativeCollapsible nativeCollapsible_;
  // Takes no part in the plug-in events, so OnStart does not subscribe it.
  InGameNatives natives_{*this};
};

}  // namespace plumfall

#pragma once
// The base of every ad-network adapter: its ids, its placements, and the operations that the ad manager drives.
//
// A load of a full-screen format calls back once, with AD_LOAD_OK or AD_LOAD_FAIL, unless the placement is already
// loading or loaded. A show that answers true later reports AD_SHOW and then AD_CLOSE, or AD_SHOW_FAIL; a rewarded ad
// reports AD_REWARD_OK or AD_REWARD_FAIL just before its close. A show that answers false is over. Callbacks may be
// empty, and are called on the main thread: inside the operation or later.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "kit/ads/ad_placement.h"
#include "kit/ads/ad_types.h"

namespace plumfall {

class AdsHelper;
class AdsNativeObject;

enum class BannerKind { Standard, Collapsible, Rect };

// The ids that a build ships with. Each may be a ";"-separated list.
struct AdapterIds {
  std::string app;
  std::string banner;
  std::string collapsible;
  std::string native;
  std::string nativeFull;
  std::string full;
  std::string gift;
};

class AdsBase : public Component {
 public:
  static constexpr char PLOpenDefault[] = "openad_default";
  static constexpr char PLFullSplash[] = "full_splash";
  static constexpr char PLFullResume[] = "full_resume";
  static constexpr char PLBnDefault[] = "bn_default";
  static constexpr char PLClDefault[] = "cl_default";
  static constexpr char PLRectDefault[] = "rect_default";
  static constexpr char PLNtDefault[] = "nt_default";
  static constexpr char PLFullDefault[] = "full_default";
  static constexpr char PLFull2Default[] = "full_2_default";
  static constexpr char PLGiftDefault[] = "gift_default";

  // Set by the scene.
  Handle<AdsHelper> advhelper;
  int adsType = 0;
  AdapterIds androidIds;
  AdapterIds iosIds;
  // Passes over a placement's floors before a load is given up.
  int toTryLoad = 1;

  // The ids in force.
  std::string appId;
  std::string bannerId;
  std::string bannerCollapseId;
  std::string nativeId;
  std::string nativeFullId;
  std::string fullId;
  std::string giftId;

  PlacementMap<AdPlacementFull> dicPLOpenAd;
  PlacementMap<AdPlacementBanner> dicPLBanner;
  PlacementMap<AdPlacementBanner> dicPLCl;
  PlacementMap<AdPlacementBanner> dicPLRect;
  PlacementMap<AdPlacementNative> dicPLNative;
  PlacementMap<AdPlacementNative> dicPLBnNt;
  PlacementMap<AdPlacementNative> dicPLNativeCl;
  PlacementMap<AdPlacementFull> dicPLNtFull;
  PlacementMap<AdPlacementFull> dicPLMultiNtFull;
  PlacementMap<AdPlacementFull> dicPLFull;
  PlacementMap<AdPlacementFull> dicPLGift;

  // Written by the adapter. The manager passes over an adapter that is not enabled.
  bool isEnable = false;
  std::string fullAdNetwork;
  std::string giftAdNetwork;
  int adsFullSubType = 0;
  // The widths last asked for.
  int bnWidth = 0;
  int bnClWidth = 0;
  float bnRectWidth = 0;
  // The show in progress of that format is a second ad.
  bool isOpenAd2 = false;
  bool isFullNt2 = false;
  bool isFull2 = false;
  // The rewarded ad on screen has earned its reward.
  bool isRewardCom = false;
  // Device-clock ms.
  int64_t timeLoadBN = 0;
  int64_t timeLoadBNCollaspe = 0;
  int64_t timeLoadBNRect = 0;
  int64_t timeLoadFull = 0;
  int64_t timeLoadGift = 0;

  [[nodiscard]] virtual std::string getname() const = 0;
  // Called at the end of creation, when the ids are in force.
  virtual void AdsAwake() = 0;
  // Called once, when the manager starts the networks.
  virtual void InitAds() = 0;
  // Remote configuration has changed the rule set's placement lists.
  virtual void checkFloorInitRemote() {}
  // A network's own app-open ad.
  virtual bool showSplashAds() { return false; }

  virtual void tryLoadOpenAd(AdPlacementFull& /*adpl*/) {}
  virtual void loadOpenAd(const std::string& placement, AdCallBack cb);
  virtual bool showOpenAd(const std::string& placement, bool isShow2, bool isDelay, AdCallBack cb);

  virtual void tryLoadBanner(AdPlacementBanner& adpl) = 0;
  virtual void loadBanner(const std::string& placement, AdCallBack cb) = 0;
  virtual bool showBanner(const std::string& placement, AD_BANNER_POS pos, int width, int maxH, AdCallBack cb,
                          float dxCenter, bool highP) = 0;
  virtual void hideBanner() = 0;
  virtual void destroyBanner() = 0;

  virtual void tryLoadCollapseBanner(AdPlacementBanner& /*adpl*/) {}
  virtual void loadCollapseBanner(const std::string& /*placement*/, AdCallBack /*cb*/) {}
  virtual bool showCollapseBanner(const std::string& placement, AD_BANNER_POS pos, int width, int maxH, float dxCenter,
                                  AdCallBack cb);
  virtual void hideCollapseBanner() {}
  virtual void destroyCollapseBanner() {}

  virtual void tryLoadRectBanner(AdPlacementBanner& /*adpl*/) {}
  virtual void loadRectBanner(const std::string& /*placement*/, AdCallBack /*cb*/) {}
  virtual bool showRectBanner(const std::string& placement, AD_BANNER_POS pos, float width, int maxH, float dxCenter,
                              float dyVertical, AdCallBack cb);
  virtual void hideRectBanner() {}
  virtual void destroyRectBanner() {}

  virtual void tryLoadBnNt(AdPlacementNative& /*adpl*/) {}
  virtual void loadBnNt(const std::string& /*placement*/, AdCallBack /*cb*/) {}
  virtual bool showBnNt(const std::string& placement, AD_BANNER_POS pos, int width, int maxH, AdCallBack cb,
                        float dxCenter);
  virtual void hideBnNt() {}
  virtual void destroyBnNt() {}

  // The view may be null in these.
  virtual void tryLoadNative(AdPlacementNative& /*adpl*/, int /*idxId*/, AdsNativeObject* /*ad*/, AdCallBack /*cb*/) {}
  virtual void loadNative(const std::string& /*placement*/, AdsNativeObject* /*ad*/, AdCallBack /*cb*/) {}
  virtual bool showNative(const std::string& placement, AdsNativeObject* ad, bool isRefresh, AdCallBack cb);
  virtual void freeNative(AdsNativeObject* /*adsNative*/) {}
  virtual void freeAllNative() {}

  virtual void tryLoadNtCl(AdPlacementNative& /*adpl*/, AdCallBack /*cb*/) {}
  virtual void loadNtCl(const std::string& /*placement*/, AdCallBack /*cb*/) {}
  virtual bool showNtCl(const std::string& placement, AD_BANNER_POS pos, int width, float dxCenter, bool isHideBtClose,
                        AdCallBack cb);
  virtual void hideNtCl() {}

  // `timeClose` is in seconds and `timeDelay` in ms.
  virtual void tryLoadNativeFull(AdPlacementFull& /*adpl*/) {}
  virtual void loadNativeFull(const std::string& /*placement*/, AdCallBack /*cb*/) {}
  virtual bool showNativeFull(const std::string& placement, bool isShow2, int timeClose, int timeDelay,
                              bool isAutoCloseWhenClick, AdCallBack cb);

  virtual void tryLoadMultiNtFull(AdPlacementFull& /*adpl*/) {}
  virtual void loadMultiNtFull(const std::string& /*placement*/, AdCallBack /*cb*/) {}
  virtual bool showMultiNtFull(const std::string& placement, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb);

  // `timeDelay` is in seconds in these.
  virtual void clearCurrFull(const std::string& placement) = 0;
  virtual void tryLoadFull(AdPlacementFull& adpl) = 0;
  virtual void loadFull(const std::string& placement, AdCallBack cb) = 0;
  virtual bool showFull(const std::string& placement, bool isShow2, float timeDelay, AdCallBack cb) = 0;

  virtual void clearCurrGift(const std::string& placement) = 0;
  virtual void tryloadGift(AdPlacementFull& adpl) = 0;
  virtual void loadGift(const std::string& placement, AdCallBack cb) = 0;
  virtual bool showGift(const std::string& placement, float timeDelay, AdCallBack cb) = 0;

  // 0, 1 when an ad is ready, or kLoadedHigh when it came from the high-priority group.
  static constexpr int kLoadedHigh = 2;
  virtual int getOpenAdLoaded(const std::string& placement);
  virtual int getNativeFullLoaded(const std::string& placement);
  virtual int getMultiNtFullLoaded(const std::string& placement);
  virtual int getFullLoaded(const std::string& placement);
  virtual int getGiftLoaded(const std::string& placement);

  // Remote ids, kept for later starts. An id of 3 characters or fewer is ignored.
  void setBannerId(const std::string& adid);
  void setFullId(const std::string& adid);
  void setGiftId(const std::string& adid);
  [[nodiscard]] const std::string& getFullId() const { return fullId; }
  [[nodiscard]] const std::string& getGiftId() const { return giftId; }

  // An ad closed or failed to show: has the manager load the next one 2 s later, if it is set to.
  void onFullClose(const std::string& placement);
  void onGiftClose(const std::string& placement);

  // Each falls back to its format's default placement, or null, and notes the asked name in `getPlacement`.
  // With `is4Show`, the last loaded placement stands in for one that is not loaded.
  AdPlacementFull* getPlOpenAd(const std::string& name);
  AdPlacementBanner* getPlBanner(const std::string& name, BannerKind kind);
  AdPlacementNative* getPlBnNt(const std::string& name);
  AdPlacementNative* getPlNt(const std::string& name);
  AdPlacementNative* getPlNtCl(const std::string& name);
  AdPlacementFull* getPlNtFull(const std::string& name, bool is4Show);
  AdPlacementFull* getPlMultiNtFull(const std::string& name, bool is4Show);
  AdPlacementFull* getPlFull(const std::string& name, bool is4Show);
  AdPlacementFull* getPlGift(const std::string& name);

  // Reads one entry of a placement list. A malformed one changes nothing. One whose index is not a number fails at
  // its first name, which is added all the same when it is new, with no floors.
  template <class Placement>
  static void addAdPlacement(PlacementMap<Placement>& map, std::string_view entryText, bool replace) {
    const auto entry = PlacementEntry::Parse(entryText);
    if (!entry) return;
    for (const std::string& name : entry->names) {
      if (!entry->ApplyTo(map.FindOrAdd(name).adECPM, replace)) return;
    }
  }

  // Reads every entry of a "#"-separated list.
  template <class Placement>
  static void AddAdPlacements(PlacementMap<Placement>& map, std::string_view list, bool replace) {
    for (const std::string& entry : PlacementEntry::SplitList(list)) addAdPlacement(map, entry, replace);
  }

 private:
  void OnCreate() final;
};

}  // namespace plumfall

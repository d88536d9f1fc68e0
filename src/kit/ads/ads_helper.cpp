/*
 * Puts one scene component in front of the game's ads and hands most decisions to collaborators
 * that work on shared rules and a shared ledger of shows. On creation the manager claims the
 * single instance, registers the network adapters and reads the stored settings. On start it
 * builds the network orders, initialises the adapters and staggers the first loads. Show and load
 * calls then pass to the interstitial, rewarded or banner collaborator, while in-game native ads
 * go straight to one adapter. Registration has to come before the orders are built, so it belongs
 * to OnCreate and the building to OnStart.
 */
#include "kit/ads/ads_helper.h"

#include "base/text.h"
#include "core/resources/game_res.h"
#include "core/storage/player_prefs_base.h"
#include "engine/render/screen.h"
#include "kit/ads/ad_names.h"
#include "kit/ads/ads_base.h"
#include "kit/ads/ads_process_cb.h"
#include "kit/ads/manager/interstitials.h"
#include "kit/ads/manager/large_banners.h"
#include "kit/ads/manager/rewarded_ads.h"
#include "kit/ads/manager/second_ad.h"
#include "kit/ads/native/ads_native_object.h"
#include "kit/device/game_helper.h"
#include "kit/startup/sdk_manager.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

// The start-up, in seconds. The preloads are staggered so that the splash screen's ad has the network to itself.
constexpr float kTrackingAnswerSeconds = 10;
constexpr float kForcedInitSeconds = 7;
constexpr float kFirstOpenPreloadSeconds = 0.2f;
constexpr float kReinitSeconds = 0.5f;
constexpr float kInterstitialPreloadSeconds = 2.1f;
constexpr float kRewardedPreloadSeconds = 2;

constexpr int kOpenAdsUnconfigured = -1;
constexpr int kDefaultOpenAdLevel = 3;
// The canvas is as wide as a phone's screen of 360 density-independent units.
constexpr float kCanvasUnitsPerDp = 3;

// Pairs each network code with the member that holds its adapter, so that OnCreate can register
// them all in one loop. An adapter member without a row here is never registered, and lookups by
// code will not find it.
constexpr std::pair<int, Handle<AdsBase> AdsHelper::*> kAdapterSlots[] = {
    {ad_network::kAdMob, &AdsHelper::adsAdmobMy},           {ad_network::kAdMobLower, &AdsHelper::adsAdmobMyLower},
    {ad_network::kLevelPlay, &AdsHelper::adsIron},          {ad_network::kMax, &AdsHelper::adsApplovinMax},
    {ad_network::kMaxPlugIn, &AdsHelper::adsApplovinMaxMy}, {ad_network::kMaxLow, &AdsHelper::adsApplovinMaxLow},
    {ad_network::kMyTarget, &AdsHelper::adsMyTarget},       {ad_network::kYandex, &AdsHelper::adsMyYandex},
    {ad_network::kTopOn, &AdsHelper::adsToponMe},
};

AppStatic<Handle<AdsHelper>> instance;

bool CameThroughLevelPlay() {
  const int source = PlayerPrefsBase::getInt("mem_mediatype", static_cast<int>(MediaSourceType::UnKnown));
  return source == static_cast<int>(MediaSourceType::ironsource_int);
}

}  // namespace

// The order of these members matters: each is built from references to those above it, and they
// are destroyed in reverse. Moving `placements` below `orders`, for example, would hand `orders`
// an object that is not constructed yet.
struct AdsHelper::Collaborators {
  AdsHelper& helper;
  PlacementRules placements{};
  NetworkOrders orders{helper.currConfig, placements};
  RemoveAds removal{helper};
  ShowLedger ledger{helper};
  ShowTracker tracker{helper, ledger};
  FullScreenContext fullScreen{helper, orders, removal, ledger, tracker};
  SecondAd secondAd{fullScreen};
  Interstitials interstitials{fullScreen, secondAd};
  RewardedAds rewarded{fullScreen, secondAd};
  Banners banners{helper, orders, removal};
  LargeBanners largeBanners{helper, banners, removal};
};

// `parts_` is declared after `currConfig`, so the rule set already exists when the collaborators
// are built from it. `isinitCall_` and `isInitSuc_` are declared later still, so no collaborator's
// constructor may read them.
AdsHelper::AdsHelper() : parts_(std::make_unique<Collaborators>(*this)) {}

// Defined here because the header only declares Collaborators, and unique_ptr needs the complete
// type to delete it.
AdsHelper::~AdsHelper() = default;

AdsHelper* AdsHelper::Instance() { return instance->Get(); }

void AdsHelper::ClearInstance() { *instance = nullptr; }

void AdsHelper::OnCreate() {
  // A second manager stops here, so it registers no adapters and connects to no signals. OnStart
  // makes the matching check.
  if (Instance()) return;
  *instance = this;
  for (const auto& [code, slot] : kAdapterSlots) parts_->orders.Register(code, this->*slot);
  // The stored value counts only for players whose media source is ironSource; for everyone else
  // the status is 0.
  statusLogicIron = CameThroughLevelPlay() ? Prefs().GetInt("mem_cf_login_iron") : 0;
  // Here and in the next three lines the field's present value is the fallback, so a default from
  // the header stands until a value has been stored.
  useNativeCollapse = Prefs().GetInt("cf_use_native_cl", useNativeCollapse);
  useNativeBn = Prefs().GetInt("cf_use_native_bn", useNativeBn);
  isNtclCloseWhenClick = Prefs().GetInt("cf_ntcl_clos_w_click", isNtclCloseWhenClick);
  isNewlogFirtOpen = Prefs().GetInt("cf_open_newlogic", isNewlogFirtOpen);
  currConfig.loadFromPlayerPrefs();
  parts_->ledger.OpenSession();
  SDKManager::CBNewDay->Connect(this, [this] { parts_->ledger.RestoreDayAllowances(); });
  RemoveAds::OnMaskChanged->Connect(this, [this] { parts_->banners.OnRemovalChanged(); });
  // A removal from an earlier run is already in the stored mask, so the platform's app-open ads
  // are told of it at once.
  if (isRemoveAds()) GameHelper::setRemoveAds4OpenAds(1);
}

void AdsHelper::OnStart() {
  if (Instance() != this) return;
  parts_->ledger.checkTotalShowGiftFull();
  // Builds the orders from the rules that OnCreate loaded, before wrapperInitAds starts anything
  // that loads an ad.
  reinit();
  wrapperInitAds();
  // Counts initialisation as done after 7 seconds of scaled time, whatever the networks have
  // reported, so that waiting banner requests are not held up for good.
  CallAfter(kForcedInitSeconds, TimeMode::Scaled, [this] { onAdsInitSuc(); });
  parts_->removal.checkRemoveAdsInterval();
}

void AdsHelper::OnUpdate() { parts_->removal.Update(); }

void AdsHelper::wrapperInitAds() {
  // When tracking permission has to be asked for, initAds runs a fixed 10 seconds later. It does
  // not wait for the player's actual answer.
  if (GameHelper::isRequestIDFA()) {
    GameHelper::requestIDFA();
    CallAfter(kTrackingAnswerSeconds, TimeMode::Scaled, [this] { initAds(); });
  } else {
    initAds();
  }
  // This preload does not depend on the branch above: it is queued for 0.2 seconds from now even
  // when initAds is still 10 seconds away. The adapter is looked up by registration, so a rule set
  // that leaves it disabled does not prevent the preload.
  AdsBase* lowerFloor = RegisteredAdapter(ad_network::kAdMobLower);
  if (!lowerFloor || isShowOpenAds(true) <= 0 || isRemoveAds()) return;
  const auto preload = [lowerFloor] { lowerFloor->loadFull(AdsBase::PLFullSplash, {}); };
  AdsProcessCB::Enqueue(lowerFloor->Guarded(preload), kFirstOpenPreloadSeconds);
}

// Once initAds has run, its own guard makes the repeated call do nothing. What is left is the
// tracking check and the lower-floor splash preload.
void AdsHelper::reinitAds() {
  CallAfter(kReinitSeconds, TimeMode::Scaled, [this] { wrapperInitAds(); });
}

void AdsHelper::initAds() {
  // The exchange sets the flag and tests its old value in one step, so only the first call
  // initialises the adapters and starts loadStart.
  if (std::exchange(isinitCall_, true)) return;
  for (AdsBase* adapter : parts_->orders.Adapters()) adapter->InitAds();
  StartRoutine(loadStart());
}

// The waits add up. Counted from initAds, the app-open ad loads at 0.2 seconds, the interstitial
// at 2.3 and the rewarded ad at 4.3. Skipping the interstitial does not bring the rewarded ad
// forward.
Routine AdsHelper::loadStart() {
  co_await WaitSeconds(kFirstOpenPreloadSeconds);
  if (isShowOpenAds(true) > 0) GameHelper::loadAppOpenAdFull4First();
  co_await WaitSeconds(kInterstitialPreloadSeconds);
  if (isFullLoadStart) loadFull4ThisTurn(AdsBase::PLFullSplash, false, GameRes::LevelCommon(), 0, false);
  if (!isGiftLoadStart) co_return;
  co_await WaitSeconds(kRewardedPreloadSeconds);
  loadGift4ThisTurn(AdsBase::PLGiftDefault, GameRes::LevelCommon());
}

void AdsHelper::onAdsInitSuc() {
  // Set before the replays, so that code they run already sees isInitSuc() answer true.
  isInitSuc_ = true;
  parts_->banners.ReplayWaiting();
  parts_->largeBanners.ReplayWaiting();
}

void AdsHelper::configWithRegion(bool iSFromFir) {
  // Saving comes first because isShowOpenAds reads the stored rules and not `currConfig`; without
  // it, app-open decisions would still follow the old set.
  currConfig.saveAllConfig();
  reinit();
  initECPMFloorAdMobMy(iSFromFir);
  if (currConfig.OpenAdShowat == kOpenAdsUnconfigured) return;
  GameHelper::configAppOpenAd(currConfig.OpenAdShowtype, currConfig.OpenAdShowat, currConfig.OpenAdIsShowFirstOpen,
                              currConfig.OpenAdDelTimeOpen, OpenAdUnitId());
  if (isDisableAds(AdKind::Banner)) parts_->banners.Hide(false);
}

// Rebuilds the orders whatever the special-condition check answers. checkChangeSpecialCon is the
// lighter form, which rebuilds them only when the check answers true.
void AdsHelper::reinit() {
  parts_->orders.checkSpecialCon(true);
  parts_->orders.InitAll();
}

void AdsHelper::checkChangeSpecialCon() {
  if (parts_->orders.checkSpecialCon(false)) parts_->orders.InitAll();
}

void AdsHelper::initECPMFloorAdMobMy(bool iSFromFir) {
  if (iSFromFir && adsAdmobMy) adsAdmobMy->checkFloorInitRemote();
}

// A set bit allows the kind and a clear bit disables it. With a mask of 5 (binary 101), the kinds
// numbered 0 and 2 are allowed, while kind 1 gives 5 & 2 = 0 and is disabled. A mask of 0 disables
// every kind.
bool AdsHelper::isDisableAds(AdKind kind) const { return !(currConfig.maskAdsStatus & (1 << static_cast<int>(kind))); }

AdsBase* AdsHelper::getAdsFromId(int code) const { return parts_->orders.Serving(code); }

AdsBase* AdsHelper::RegisteredAdapter(int code) const { return parts_->orders.Registered(code); }

void AdsHelper::clearCurrAds(const std::string& placement) {
  for (AdsBase* adapter : parts_->orders.Adapters()) {
    adapter->clearCurrFull(placement);
    adapter->clearCurrGift(placement);
  }
}

AdCfPlacement* AdsHelper::getCfAdsPlacement(const std::string& pl, int dfValue) {
  return parts_->placements.Get(pl, dfValue);
}

void AdsHelper::parserConfigAdsPlacement(std::string_view table) { parts_->placements.Merge(table); }

void AdsHelper::resetCfAdsPlacement() { parts_->placements.ResetCounts(); }

// A timed removal alone is mask 8: the plain question answers true, but with a `flagCheckGift` of
// 1 it is 8 & (2 | 4) = 0, so rewarded ads stay. A subscription, mask 4, answers true to both.
bool AdsHelper::isRemoveAds(int flagCheckGift) {
  const int mask = RemoveAds::Mask();
  return flagCheckGift == 1 ? (mask & (ad_removal::kRewardedToo | ad_removal::kSubscription)) != 0 : mask > 0;
}

void AdsHelper::setRemoveAds(int flag, int timeRemoveHours, int64_t timeBuy) {
  // A flag below 1 is refused outright, even when hours are given, so a timed removal also needs a
  // positive flag.
  if (flag < 1) return;
  RemoveAds::Add(flag, timeRemoveHours, timeBuy);
  // The removal is recorded before this point, so it holds even when there is no manager. The rest
  // only takes down the banners that are on screen.
  AdsHelper* helper = Instance();
  if (!helper) return;
  helper->parts_->banners.Withhold();
  helper->hideBannerCollapse(false);
  helper->hideBannerRect();
}

void AdsHelper::resetAdsSub() { RemoveAds::Clear(ad_removal::kSubscription); }

int64_t AdsHelper::timePurchaseRemoveAdWithTime() { return RemoveAds::TimedRemovalStartMs(); }

void AdsHelper::ResetAdsTime() { RemoveAds::EndTimedRemoval(); }

void AdsHelper::removeAdsWithTimeInterval(int timeIntervalInHour, std::function<void(bool)> result) {
  parts_->removal.StartInterval(timeIntervalInHour, std::move(result));
}

bool AdsHelper::isRemoveAdsInterval() const { return parts_->removal.IsIntervalRunning(); }

void AdsHelper::setStartTimeNoAds() { RemoveAds::OpenWindow(); }

bool AdsHelper::isNoAdsTime() const { return RemoveAds::IsWindowOpen(); }

bool AdsHelper::showFull(const std::string& placement, int level, int /*typeShowImg*/, int typeShowOnPlaying,
                         bool isShowLoad, bool ischecknumover, AdCallBack cb, bool isCheckDeltaTime,
                         bool isAllowShow2) {
  // The request is filled by position, and its last four values are all bools. Swapping two of
  // them would still compile, so keep this order in step with the request's fields.
  return parts_->interstitials.showFull({WithPrefix(kFullPrefix, placement), level, typeShowOnPlaying, isShowLoad,
                                         ischecknumover, isCheckDeltaTime, isAllowShow2},
                                        std::move(cb));
}

void AdsHelper::loadFull4ThisTurn(const std::string& placement, bool isSplash, int level, int typeImg,
                                  bool ischecknumover, AdCallBack cb) {
  parts_->interstitials.loadFull4ThisTurn(WithPrefix(kFullPrefix, placement), isSplash, level, typeImg, ischecknumover,
                                          std::move(cb));
}

bool AdsHelper::isFull4Show(const std::string& placement, bool /*isOpenAds*/, bool isAll) {
  return parts_->interstitials.isFull4Show(WithPrefix(kFullPrefix, placement), isAll);
}

bool AdsHelper::hasFullLoaded(const std::string& placement, bool incluseImg) {
  return parts_->interstitials.hasFullLoaded(WithPrefix(kFullPrefix, placement), incluseImg);
}

bool AdsHelper::checkFullWillShow(const std::string& placement, bool isSplash, int level, bool isShowOnPlaying,
                                  bool ischecknumover) {
  return parts_->interstitials.checkFullWillShow(WithPrefix(kFullPrefix, placement), isSplash, level, isShowOnPlaying,
                                                 ischecknumover);
}

// Moves both the interstitial clock and the image-ad clock to the same instant, as though each had
// just shown, so intervals measured from either start afresh.
void AdsHelper::setTimeShowFull() { parts_->ledger.tFullShow = parts_->ledger.tFullImgShow = ShowLedger::Now(); }

void AdsHelper::loadFull2(const std::string& placement, int level, AdCallBack cb) {
  parts_->secondAd.loadFull2(placement, level, std::move(cb));
}

bool AdsHelper::isFull24Show(const std::string& placement) {
  return parts_->secondAd.isFull24Show(WithPrefix(kFullPrefix, placement));
}

int AdsHelper::showGift(const std::string& placement, int lv, AdCallBack cb, bool isAllowShow2,
                        bool isautoClosentfullwhenClick) {
  return parts_->rewarded.showGift({WithPrefix(kGiftPrefix, placement), lv, isAllowShow2, isautoClosentfullwhenClick},
                                   std::move(cb));
}

void AdsHelper::loadGift4ThisTurn(const std::string& placement, int lv, AdCallBack cb) {
  parts_->rewarded.loadGift4ThisTurn(WithPrefix(kGiftPrefix, placement), lv, std::move(cb));
}

bool AdsHelper::isGift4Show(const std::string& placement, bool isAll) {
  return parts_->rewarded.isGift4Show(WithPrefix(kGiftPrefix, placement), isAll);
}

int AdsHelper::count4AdShowing() const { return parts_->ledger.count4AdShowing(); }

void AdsHelper::setIsAdsShowing(bool shown) { parts_->ledger.setIsAdsShowing(shown); }

bool AdsHelper::isShowFulled() const { return parts_->ledger.isShowFulled; }

void AdsHelper::OnResignActive() { parts_->tracker.OnResignActive(); }

void AdsHelper::OnBecomeActive() { parts_->tracker.OnBecomeActive(); }

void AdsHelper::showBanner(const std::string& placement, AD_BANNER_POS location, App_Open_ad_Orien orien,
                           int flagCollapse, int width, int maxH, float dxCenter, int dfFlagShow, int lvShow) {
  const BannerRequest request{placement, location, orien, width, maxH, dxCenter, dfFlagShow, lvShow};
  // The networks' own collapsible banner is used only when native collapsing is switched off. With
  // `useNativeCollapse` at its default of 1, a `flagCollapse` of 1 goes to the ordinary banner
  // path, which receives the flag.
  if (flagCollapse > 0 && useNativeCollapse == 0) {
    parts_->largeBanners.ShowCollapsible(request);
  } else {
    parts_->banners.Show(request, flagCollapse);
  }
}

void AdsHelper::loadBanner(const std::string& placement, App_Open_ad_Orien /*orien*/, bool isCollapse, int /*width*/,
                           float /*dxCenter*/, int dfFlagShow, int lvShow) {
  // Makes the same choice as showBanner. If the two conditions differed, the form loaded in
  // advance would not be the form that is later shown.
  if (isCollapse && useNativeCollapse == 0) return parts_->largeBanners.LoadCollapsible(placement, dfFlagShow, lvShow);
  parts_->banners.Load(placement, dfFlagShow);
}

void AdsHelper::hideBanner(int /*type*/, bool isOnlyBn) { parts_->banners.Hide(isOnlyBn); }

void AdsHelper::destroyBanner() { parts_->banners.Destroy(); }

void AdsHelper::hideOtherBanner(int typeAdsShow) { parts_->banners.HideOthers(typeAdsShow); }

void AdsHelper::hideNtCl() {
  if (adsAdmobMy) adsAdmobMy->hideNtCl();
}

void AdsHelper::loadNativeCl4NextShow(const std::string& placement) {
  parts_->banners.loadNativeCl4NextShow(placement);
}

void AdsHelper::prebannerwhenCloseNtCl() { parts_->banners.prebannerwhenCloseNtCl(); }

void AdsHelper::onBannerLoadOk(int /*adsType*/) { parts_->banners.OnLoadOk(); }

void AdsHelper::onBannerLoadFail(int /*adsType*/) { parts_->banners.OnLoadFail(); }

void AdsHelper::onGetBanner(int adType, Rect area) { CBGetHighBanner->Emit(adType, area); }

// A size of 50 is 50 * 3 = 150 canvas units; on a screen with 1.5 pixels to the canvas unit that
// makes 225 pixels.
float AdsHelper::getBannerSize(int size) {
  return static_cast<float>(size) * kCanvasUnitsPerDp * Screen::PixelsPerCanvasUnit();
}

// The stored text is the picture and the action separated by a semicolon. Empty pieces are dropped
// and pieces after the second are ignored. "banner;" is long enough but yields one piece, and
// "a;b" yields two but has under 6 characters, so both give an empty result.
AdsHelper::HouseBanner AdsHelper::MyBanner() {
  constexpr size_t kShortestText = 6;
  const std::string text = Prefs().GetString("key_my_banner");
  const std::vector<std::string> pieces = Split(text, ';', EmptyPieces::Drop);
  return text.size() >= kShortestText && pieces.size() >= 2 ? HouseBanner{pieces[0], pieces[1]} : HouseBanner{};
}

bool AdsHelper::showBannerCollapse(const std::string& placement, AD_BANNER_POS location, App_Open_ad_Orien orien,
                                   int width, int maxH, float dxCenter, int dfFlagShow, int lvShow) {
  return parts_->largeBanners.ShowCollapsible({placement, location, orien, width, maxH, dxCenter, dfFlagShow, lvShow});
}

void AdsHelper::hideBannerCollapse(bool isDestroy) { parts_->largeBanners.HideCollapsible(isDestroy); }

void AdsHelper::showBannerRect(const std::string& placement, AD_BANNER_POS location, float width, int maxH,
                               float dxCenter, float dyVertical, int dfFlagShow) {
  parts_->largeBanners.ShowRect(placement, location, width, maxH, dxCenter, dyVertical, dfFlagShow);
}

void AdsHelper::hideBannerRect() { parts_->largeBanners.HideRect(); }

int AdsHelper::isShowOpenAds(bool isShowFirst) const {
  // These are the stored rules, so app-open ads stay off until a rule set has been stored once.
  const int firstSession = Prefs().GetInt(ObjectAdsCf::kOpenAdShowatKey, kOpenAdsUnconfigured);
  // With a stored first session of 2, a start count of 1 answers 0 and a count of 2 passes on to
  // the level check. A stored 0 or less turns app-open ads off altogether.
  if (firstSession <= 0 || Prefs().GetInt(SDKManager::kStartCountKey) < firstSession) return 0;
  if (GameRes::LevelCommon() < Prefs().GetInt(ObjectAdsCf::kOpenAdLevelKey, kDefaultOpenAdLevel)) return 0;
  // A negative first-open mode is raised to 0, so it reads as "none may show". The mode matters
  // only for the first opening; later ones get a plain 1.
  return isShowFirst ? std::max(Prefs().GetInt(ObjectAdsCf::kOpenAdFirstOpenKey), 0) : 1;
}

// Asks only the TopOn adapter and answers false when it is not registered. Neither the app-open
// rules nor the remove-ads mask is consulted here, so a caller that needs them has to check first.
bool AdsHelper::showOpenAds() {
  AdsBase* adapter = RegisteredAdapter(ad_network::kTopOn);
  return adapter && adapter->showSplashAds();
}

// A stored unit id takes precedence over the one set in the scene.
std::string AdsHelper::OpenAdUnitId() const { return Prefs().GetString("mem_df0_open_id", OpenAdIdAndroid); }

void AdsHelper::showNative(const std::string& placement, AdsNativeObject* obAds, bool isRefresh, bool stillShowWhenRmAd,
                           AdCallBack cb, int dfShow) {
  const std::string name = WithPrefix(kNativePrefix, placement);
  const bool isWanted = stillShowWhenRmAd || !isRemoveAds();
  // The rule is looked up only for an ad that is wanted, because the lookup can create a missing
  // record. It may still be null when `dfShow` is negative, and a null rule does not block the ad.
  const AdCfPlacement* rule = isWanted ? getCfAdsPlacement(name, dfShow) : nullptr;
  // A refusal hides the ad's object, so no empty frame is left in the scene, and `cb` is dropped
  // without being called.
  if (!isWanted || (rule && rule->flagShow == 0)) {
    if (obAds) obAds->Object().SetActive(false);
  } else if (adsAdmobMy) {
    adsAdmobMy->showNative(name, obAds, isRefresh, std::move(cb));
  }
}

void AdsHelper::loadNative(const std::string& placement, bool stillShowWhenRmAd) {
  if (!adsAdmobMy || (isRemoveAds() && !stillShowWhenRmAd)) return;
  // The null object makes this a load without a view to fill; the placement's show flag is not
  // consulted.
  adsAdmobMy->loadNative(WithPrefix(kNativePrefix, placement), nullptr, {});
}

void AdsHelper::loadNative4NextShow(const std::string& placement, bool stillShowWhenRmAd) {
  // The suffix goes on before loadNative adds the prefix, so "shop" is requested as the prefix
  // followed by "shop_more", a placement name separate from that of the ad on screen.
  loadNative(placement + "_more", stillShowWhenRmAd);
}

void AdsHelper::freeNative(AdsNativeObject* ad) {
  if (adsAdmobMy) adsAdmobMy->freeNative(ad);
}

}  // namespace plumfall

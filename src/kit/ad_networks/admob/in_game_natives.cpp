/*
 * Keeps native ads moving between loads, a cache by placement name, and the views that display
 * them. Each request gets a ticket; its ad goes to the view filed under that ticket, or to the
 * cache if there is none. Show takes a cached ad first, otherwise it may lend one that is already
 * listed and starts a load. Attach and Release move records between the in-use and free lists
 * according to holders_, and DestroySurplus trims the free list.
 */
#include "kit/ad_networks/admob/in_game_natives.h"

#include "kit/ad_networks/common/floors.h"
#include "kit/ads/ads_process_cb.h"
#include "kit/ads/native/ads_native_object.h"
#include "platform/native_ad_service.h"

namespace plumfall {
namespace {

using enum AD_State;

constexpr char kTwinSuffix[] = "_more";
constexpr char kDefaultTwin[] = "nt_default_more";
constexpr size_t kMostFreeAds = 3;
constexpr float kFillSeconds = 0.001f;
constexpr float kRefillSeconds = 3;

bool Contains(const std::vector<NativeAdRecord>& list, const NativeAdRecord& record) {
  return std::ranges::find(list, record) != list.end();
}

}  // namespace

void InGameNatives::AddTwins() {
  for (const AdPlacementNative* placement : adapter_.dicPLNative.All()) {
    // Twins get no twin of their own, so a repeated call does not build names such as
    // "shop_more_more".
    if (placement->placement.ends_with(kTwinSuffix)) continue;
    MirrorPlacement(adapter_.dicPLNative, *placement, placement->placement + kTwinSuffix);
  }
}

bool InGameNatives::IsWaiting(AdsNativeObject& view) const {
  return std::ranges::any_of(dicAdsNative_, [&](const auto& entry) { return entry.second.adNative.Get() == &view; });
}

void InGameNatives::Load(const std::string& name, AdsNativeObject* view, AdCallBack cb) {
  AdPlacementNative* placement = adapter_.getPlNt(name);
  if (!placement || placement->adECPM.list.empty()) return Report(cb, AD_LOAD_FAIL);
  // A view waits for one load at a time; a second request for it is dropped. Loads without a view
  // are not limited.
  if (!view || !IsWaiting(*view)) TryLoad(*placement, 0, view, std::move(cb));
}

// Reports failure once the floor is outside the list, which is how the chain of retries from
// OnFailed ends. Without a view nothing is filed under the ticket.
void InGameNatives::TryLoad(AdPlacementNative& placement, int floor, AdsNativeObject* view, AdCallBack cb) {
  if (floor < 0 || floor >= std::ssize(placement.adECPM.list)) return Report(cb, AD_LOAD_FAIL);
  placement.isLoading = true;
  const int ticket = ++lastTicket_;
  if (view) dicAdsNative_[ticket] = {view, std::move(cb)};
  // The name is captured instead of the placement, which is looked up again when the answer comes.
  const auto done = [this, name = placement.placement, ticket, floor](const NativeAdRecord& record) {
    if (AdPlacementNative* loaded = adapter_.getPlNt(name)) loaded->isLoading = false;
    record ? OnLoaded(name, ticket, record) : OnFailed(name, ticket, floor);
  };
  LoadNativeAd(placement.adECPM.list[floor].adsId, adapter_.nativeId, adapter_.Guarded(done));
}

void InGameNatives::OnLoaded(const std::string& name, int ticket, const NativeAdRecord& record) {
  // Taking the entry out ends the wait, so the view may request again. The view is null if none
  // was given, if it was freed during the load or if it no longer exists; the ad is then cached
  // for a later show.
  const auto waiting = dicAdsNative_.extract(ticket);
  AdsNativeObject* view = waiting ? waiting.mapped().adNative.Get() : nullptr;
  if (!view) return save2Mem(name, record);

  // Attached at once, although the view is filled later, so that the record counts as in use in
  // between.
  Attach(*view, record);
  const auto fill = [view, name, record, cb = waiting.mapped().cbLoad] {
    view->pushNative2View(name, record->nativeAd, cb);
  };
  AdsProcessCB::Enqueue(view->Guarded(fill), kFillSeconds);
  // Only an existing but empty cache asks for a refill: getNativeMem leaves an empty queue behind
  // after taking the last ad, while a name never cached has no entry.
  if (const auto spare = dicMemNew_.find(kDefaultTwin); spare != dicMemNew_.end() && spare->second.empty()) {
    AdsProcessCB::Enqueue(adapter_.Guarded([this] { Load(kDefaultTwin, nullptr, {}); }), kRefillSeconds);
  }
}

// The next floor gets a new ticket with the same view and callback. With three floors, a failure
// at floor 2 leads to floor 3, which TryLoad reports as AD_LOAD_FAIL. If the view was freed
// meanwhile, the remaining floors are still tried for the cache.
void InGameNatives::OnFailed(const std::string& name, int ticket, int floor) {
  const auto entry = dicAdsNative_.extract(ticket);
  const Object4LoadNative waiting = entry ? entry.mapped() : Object4LoadNative{};
  AdPlacementNative* placement = adapter_.getPlNt(name);
  if (!placement) return Report(waiting.cbLoad, AD_LOAD_FAIL);
  TryLoad(*placement, floor + 1, waiting.adNative.Get(), waiting.cbLoad);
}

// The first cache with an ad wins, even if a later one holds an older ad. For "shop" the order is
// "shop", "shop_more", "nt_default_more", then the default placement.
NativeAdRecord InGameNatives::getNativeMem(const std::string& name) {
  for (const std::string& key :
       {name, name + kTwinSuffix, std::string(kDefaultTwin), std::string(AdsBase::PLNtDefault)}) {
    const auto cache = dicMemNew_.find(key);
    if (cache == dicMemNew_.end() || cache->second.empty()) continue;
    NativeAdRecord record = std::move(cache->second.front());
    cache->second.pop_front();
    return record;
  }
  return nullptr;
}

void InGameNatives::save2Mem(const std::string& name, NativeAdRecord record) {
  if (record) dicMemNew_[name].push_back(std::move(record));
}

void InGameNatives::Show(const std::string& name, AdsNativeObject* view, bool isRefresh, const AdCallBack& cb) {
  if (!view) return Report(cb, AD_LOAD_FAIL);
  if (const NativeAdRecord cached = getNativeMem(name)) {
    Attach(*view, cached);
    view->pushNative2View(name, cached->nativeAd, cb);
    return Report(cb, AD_LOAD_OK);
  }
  // A refresh keeps the view visible while its new ad loads; a first show hides it.
  view->Object().SetActive(isRefresh);
  // Free ads are lent before those in use. Lending one in use makes two views share a record,
  // which is why Release checks all holders.
  const auto& lendable = listAdNativeFree_.empty() ? listAdNativeUse_ : listAdNativeFree_;
  if (!isRefresh && !lendable.empty()) {
    // A copy, because Attach erases the record from the free list and a reference into that list
    // would dangle.
    const NativeAdRecord borrowed = lendable.front();
    Attach(*view, borrowed);
    Report(cb, AD_LOAD_FROM_EXIST);
  }
  Load(name, view, cb);
}

// Drops entries of vanished views and the view's old entry, then registers it as an unreleased
// holder. The record leaves the free list before it joins the other, which keeps it in one list at
// most. The old record is released last, after the exchange, or this view would still count as its
// holder.
void InGameNatives::Attach(AdsNativeObject& view, const NativeAdRecord& record) {
  std::erase_if(holders_, [&](const Holder& holder) { return !holder.view || holder.view.Get() == &view; });
  holders_.push_back({view});
  std::erase(listAdNativeFree_, record);
  if (!Contains(listAdNativeUse_, record)) listAdNativeUse_.push_back(record);
  Release(std::exchange(view.adNative, record));
}

void InGameNatives::Release(const NativeAdRecord& record) {
  const bool isHeld = std::ranges::any_of(holders_, [&](const Holder& holder) {
    return holder.view && !holder.isReleased && holder.view->adNative == record;
  });
  // The erase count keeps a null record, or one that is not in use, out of the free list.
  if (!isHeld && std::erase(listAdNativeUse_, record) > 0) listAdNativeFree_.push_back(record);
  DestroySurplus();
}

// Compares the ad a view displays, not the record it holds, so a view that has given its record
// back still protects an ad it displays.
bool InGameNatives::IsOnView(const NativeAdRecord& record) const {
  return std::ranges::any_of(holders_, [&](const Holder& holder) {
    return holder.view && !holder.view->Object().IsBeingDestroyed() && holder.view->ShownAd() == record->nativeAd;
  });
}

// Destroys the oldest first until three are left. With five free and the oldest on a view, that
// one is skipped and the next two go. If too many are on views, the list stays longer than three.
void InGameNatives::DestroySurplus() {
  for (auto it = listAdNativeFree_.begin(); it != listAdNativeFree_.end() && listAdNativeFree_.size() > kMostFreeAds;) {
    if (IsOnView(*it)) {
      ++it;
      continue;
    }
    (*it)->nativeAd->Destroy();
    it = listAdNativeFree_.erase(it);
  }
}

void InGameNatives::Free(AdsNativeObject* view) {
  if (!view) return;
  // Marked before Release, which would otherwise find this view still holding the record.
  for (Holder& holder : holders_) holder.isReleased |= holder.view.Get() == view;
  Release(view->adNative);
  std::erase_if(dicAdsNative_, [&](const auto& entry) { return entry.second.adNative.Get() == view; });
}

// Nothing is destroyed here, so the free list may exceed its limit until the next Release trims
// it. Loads in progress lose their views, and their ads go to the cache.
void InGameNatives::FreeAll() {
  for (Holder& holder : holders_) holder.isReleased = true;
  for (NativeAdRecord& record : std::exchange(listAdNativeUse_, {})) listAdNativeFree_.push_back(std::move(record));
  dicAdsNative_.clear();
}

}  // namespace plumfall

#pragma once
// The AdMob adapter's native ads for the game's own views: their loads, the cache of ads not yet shown, and the ads
// that views hold or have given back.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "kit/ads/ads_base.h"
#include "kit/ads/native/native_ad_loader.h"

namespace plumfall {

class InGameNatives {
 public:
  explicit InGameNatives(AdsBase& adapter) : adapter_(adapter) {}
  InGameNatives(const InGameNatives&) = delete;

  // Gives each placement a "_more" twin, through which the ad for its next show is loaded.
  void AddTwins();

  // The view may be null in all of these.
  void Load(const std::string& name, AdsNativeObject* view, AdCallBack cb);
  void TryLoad(AdPlacementNative& placement, int floor, AdsNativeObject* view, AdCallBack cb);
  void Show(const std::string& name, AdsNativeObject* view, bool isRefresh, const AdCallBack& cb);
  void Free(AdsNativeObject* view);
  void FreeAll();

  // Takes the oldest cached ad that may serve the placement, or gives null.
  [[nodiscard]] NativeAdRecord getNativeMem(const std::string& name);
  void save2Mem(const std::string& name, NativeAdRecord record);

 private:
  struct Object4LoadNative {
    Handle<AdsNativeObject> adNative;
    AdCallBack cbLoad;
  };

  void OnLoaded(const std::string& name, int ticket, const NativeAdRecord& record);
  void OnFailed(const std::string& name, int ticket, int floor);
  [[nodiscard]] bool IsWaiting(AdsNativeObject& view) const;

  void Attach(AdsNativeObject& view, const NativeAdRecord& record);
  // Lists the record as free unless another view still holds it.
  void Release(const NativeAdRecord& record);
  void DestroySurplus();
  [[nodiscard]] bool IsOnView(const NativeAdRecord& record) const;

  AdsBase& adapter_;
  int lastTicket_ = 0;
  // The view that waits for each load, by the load's ticket.
  std::map<int, Object4LoadNative> dicAdsNative_;
  std::map<std::string, std::deque<NativeAdRecord>> dicMemNew_;
  // Oldest first. A record is in one of the two at most, and once.
  std::vector<NativeAdRecord> listAdNativeUse_;
  std::vector<NativeAdRecord> listAdNativeFree_;
  // Every view that was given a record, and whether it has given it back.
  struct Holder {
    Handle<AdsNativeObject> view;
    bool isReleased = false;
  };
  std::vector<Holder> holders_;
};

}  // namespace plumfall

#pragma once
// The five ad-canvas providers. Each clones its surfaces from one template per size and pools them: free and placed,
// at most 15 placed per size. Only the test provider places surfaces; the services of the other four are not bound
// in this build, so their placement answers none and nothing raises their ad events.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kit/ad_surfaces/ad_canvas.h"

namespace plumfall {

struct AdCanvasPool {
  std::vector<Handle<BaseAdCanvasObject>> listAds;
};

class PooledAdCanvas : public BaseAdCanvas {
 public:
  static constexpr size_t kMostPlacedPerSize = 15;

  // The templates, one per size. Set before the registry is created.
  std::vector<Handle<BaseAdCanvasObject>> AdsPrefabs;
  Handle<GameObject> mainCamera;

  void onAwake() override;
  void onStart() override {}
  void onChangeCamera(GameObject* newCamera) override { mainCamera = newCamera; }
  void onShowCmpNative() override {}
  void onCMPOK(const std::string& /*iABTCv2String*/) override {}
  void onUpdate() override {}
  BaseAdCanvasObject* genAd(AdCanvasSize /*type*/, Vec3 /*pos*/, bool /*isDisableObj*/, Vec3 /*forward*/,
                            WorldPoint* /*_target*/, int /*stateLookat*/, bool /*isFloowY*/) override {
    return nullptr;
  }
  void initClick(bool /*isClick*/) override {}
  void freeAd(BaseAdCanvasObject* ad) override;
  void freeAll() override;

  // Places a surface of that size from the pool, or a new copy of its template.
  BaseAdCanvasObject* getAdsWithType(AdCanvasSize type, Vec3 pos, Vec3 forward, WorldPoint* _target, int stateLookat,
                                     bool isFloowY);
  [[nodiscard]] BaseAdCanvasObject* getPrefab(AdCanvasSize type) const;

  [[nodiscard]] const std::map<AdCanvasSize, AdCanvasPool>& listAdsFree() const { return listAdsFree_; }
  [[nodiscard]] const std::map<AdCanvasSize, AdCanvasPool>& listAdsUse() const { return listAdsUse_; }

 protected:
  // A new copy from a service's template starts without its house picture loaded.
  virtual void PrepareCopy(BaseAdCanvasObject& copy);
  void OnDestroy() override;

 private:
  std::map<AdCanvasSize, AdCanvasPool> listAdsFree_;
  std::map<AdCanvasSize, AdCanvasPool> listAdsUse_;
};

class AdTestHelper final : public PooledAdCanvas {
 public:
  BaseAdCanvasObject* genAd(AdCanvasSize type, Vec3 pos, bool isDisableObj, Vec3 forward, WorldPoint* _target,
                            int stateLookat, bool isFloowY) override;
  // Moves the placed surfaces.
  void onUpdate() override;

 protected:
  void PrepareCopy(BaseAdCanvasObject& /*copy*/) override {}
};

// A provider whose surfaces can be clicked. A click that the mask lets through holds app-open ads back until the
// player comes back from the link, or for a few seconds if no link opened.
class ClickingAdCanvas : public PooledAdCanvas {
 public:
  static constexpr float kClickSeconds = 3.5f;
  static constexpr float kReturnSeconds = 0.35f;

  // 1 from a click until the application is left or the click times out.
  int stateClick = 0;
  // A click holds app-open ads back.
  bool clicking = false;

 protected:
  // bit 0 switches the block off, and an empty event name logs nothing.
  ClickingAdCanvas(int clickBit, std::string clickEvent) : clickBit_(clickBit), clickEvent_(std::move(clickEvent)) {}

  void HandleClick();

 private:
  void OnApplicationPause(bool paused) override;
  static void AllowAppOpenAds(bool allowed);

  int clickBit_;
  std::string clickEvent_;
};

class GadsmeHelper final : public ClickingAdCanvas {
 public:
  GadsmeHelper() : ClickingAdCanvas(1, "Gadsme_onclick") {}
  void onclickGadsme() { HandleClick(); }
};

class AdvertyHelper final : public ClickingAdCanvas {
 public:
  AdvertyHelper() : ClickingAdCanvas(0, {}) {}
  // Without a camera of its own it takes the scene's main camera.
  void onChangeCamera(GameObject* newCamera) override;
  void onclickAdverty() {}
};

class GoogleHelper final : public ClickingAdCanvas {
 public:
  struct GooglePlacementId {
    std::vector<std::string> ids;
    int idxCurr = 0;
  };

  GoogleHelper() : ClickingAdCanvas(16, "Google_onclick") {}

  [[nodiscard]] static GoogleHelper* Instance() { return instance_->Get(); }

  std::vector<GooglePlacementId> listIds;

  void onAwake() override;
  void onStart() override;
  void onclickGoogle() { HandleClick(); }
  // "a;b#c": placements split at '#', each its unit ids split at ';'.
  void initListIds(const std::string& slist);

 private:
  void OnDestroy() override;

  static inline AppStatic<Handle<GoogleHelper>> instance_;
};

class BidstackHelper final : public PooledAdCanvas {
 public:
  struct BidstackPlacementIdWithType {
    int type = 0;
    std::vector<std::string> listPlacements;
    int idx = 0;
  };

  std::vector<BidstackPlacementIdWithType> listPlacementsWithType;

  void onShowCmpNative() override;
  void onCMPOK(const std::string& iABTCv2String) override;
  // The next id of that placement type, in turn.
  std::optional<std::string> getPlacementId(int type);
};

}  // namespace plumfall

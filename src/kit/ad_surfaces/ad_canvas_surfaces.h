#pragma once
// The placed surfaces of each provider. They share their boards, meshes, following and facing; they differ in when
// they count as loaded.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "kit/ad_surfaces/ad_canvas.h"
#include "kit/ads/manager/show_ledger.h"

namespace plumfall {

enum class BidstackPlacementType { P_300x250 = 0, P_300x50 = 1, P_V4x3 = 2, P_300x600 = 3, P_960x540 = 4 };
using GadsmePlacementType = BidstackPlacementType;

class AdCanvasSurface : public BaseAdCanvasObject {
 public:
  static constexpr float kCatchUpSpeed = 7.5f;
  // How far the target may move before the surface follows, and how close it must come before it rests.
  static constexpr float kFollowSlack = 1;
  static constexpr float kRestDistance = 0.1f;

  std::vector<BaseAdInfo> listAdInfo;
  // Frames, stands.
  std::vector<Handle<GameObject>> listObBoard;
  bool isAdLoaded = false;
  bool isgetAllImg = false;
  bool isFollowY = false;
  float yTagetOrigin = 0;
  float preYtaget = 0;
  // The height change still to be made.
  float yWillSet = 0;

  void onUpdate() override;
  void enableMesh() override { yWillSet = 0; }
  void setFollowY(bool isfl, float yTaget = kTakeTargetHeight) override;
  void setStatusObj(bool isDisable) override;
  void showAds();
  void hideAds();
  // Made at the first initialisation: the ad meshes by their object.
  [[nodiscard]] bool HasMeshTable() const { return dicAds_.has_value(); }

 protected:
  AdCanvasSurface() = default;
  AdCanvasSurface(const AdCanvasSurface& other);

  // True when this is the first: then it builds the table, stops following and hides the surface.
  bool InitialiseOnce();
  [[nodiscard]] bool AnyMeshLoaded() const;
  // The test surface has no house picture beside its ad.
  [[nodiscard]] virtual bool HasDefaultMesh() const { return true; }

 private:
  void Relink(const CloneMap& map) override;
  void OnDestroy() override;

  std::optional<std::map<const GameObject*, size_t>> dicAds_;
};

// Always loaded; shows the registry's test picture.
class AdTestObject final : public AdCanvasSurface {
 public:
  void initAds(BaseAdCanvas& adhelper, const AdTexturePtr& ttdf) override;
  [[nodiscard]] bool isLoaded() override;

 private:
  [[nodiscard]] bool HasDefaultMesh() const override { return false; }
  void CloneOnto(GameObject& copy) const override { copy.Add<AdTestObject>(*this); }
};

// Loaded when a mesh holds an ad, or whenever surfaces always show.
class SdkAdCanvasSurface : public AdCanvasSurface {
 public:
  void initAds(BaseAdCanvas& adhelper, const AdTexturePtr& ttdf) override;
  [[nodiscard]] bool isLoaded() override;
  void setTextDefault() {}
};

class BidstackObject final : public SdkAdCanvasSurface {
 public:
  BidstackPlacementType placementType = BidstackPlacementType::P_300x250;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<BidstackObject>(*this); }
};

class GadsmeObject final : public SdkAdCanvasSurface {
 public:
  GadsmePlacementType placementType = GadsmePlacementType::P_300x250;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<GadsmeObject>(*this); }
};

class AdvertyObject final : public SdkAdCanvasSurface {
 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<AdvertyObject>(*this); }
};

// Never loaded until its service reports an ad. It sends no request: the time of each attempt is all it keeps.
class GoogleObject final : public AdCanvasSurface {
 public:
  static constexpr int64_t kRetryMs = 15000;

  // The last attempt, on ShowLedger::Now(), so that a clock set back holds no attempt back.
  int64_t tloadFail = ShowLedger::kNever;
  bool isCallStart = false;
  bool isLoading = false;
  int isLoadOther = 1;

  void initAds(BaseAdCanvas& adhelper, const AdTexturePtr& ttdf) override;
  [[nodiscard]] bool isLoaded() override { return isAdLoaded; }
  void setTextDefault() {}
  void loadAd(bool /*isStart*/) {}
  void OnAdLoaded();
  void OnAdLoadFail() {}
  void OnAdImplession() {}
  void OnAdClick() {}

 private:
  void OnEnable() override;
  void OnStart() override;
  void CloneOnto(GameObject& copy) const override { copy.Add<GoogleObject>(*this); }
};

}  // namespace plumfall

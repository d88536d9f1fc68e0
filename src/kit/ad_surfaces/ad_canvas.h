#pragma once
// Advertising surfaces placed in the game's world: boards and screens whose meshes show an in-game ad, a house
// creative or the test picture. A provider per in-game ad service clones and pools them; the registry
// (AdCanvasHelper) picks the provider. The flat scene has no depth, so a surface keeps its own world position.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/assets/picture.h"
#include "engine/scene/component.h"

namespace plumfall {

class BaseAdCanvasObject;

// The provider type, also its code in the provider order.
enum class AdCanvasType { GadsMe = 0, AdVerty = 1, Bidstack = 2, Google = 3 };

// The size of a surface template and of a request.
enum class AdCanvasSize {
  Size6x5 = 0,
  Size_3f_6x5 = 1,
  Size32x5 = 2,
  Size4x3Video = 3,
  Size300x600 = 4,
  Size960x540 = 5
};

// The world position of an object that a surface follows and faces.
class WorldPoint : public Component {
 public:
  Vec3 position;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<WorldPoint>(*this); }
};

struct AdTexture {
  std::string name;
  Picture picture;
};
using AdTexturePtr = std::shared_ptr<AdTexture>;

// Draws a surface's ad, or its house picture. Whether it draws is whether it is enabled.
class AdMeshRenderer : public Component {
 public:
  // Empty while the material has none.
  AdTexturePtr mainTexture;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<AdMeshRenderer>(*this); }
};

// One ad mesh of a surface.
struct BaseAdInfo {
  Handle<AdMeshRenderer> mesh;
  // The house picture beside the ad; may be absent.
  Handle<AdMeshRenderer> defaultMesh;
  bool isLoadDefault = false;
  // An ad is on this mesh.
  bool isAdLoaded = false;
};

// A house creative: only the first picture is loaded, and cached at position 0 of the textures.
struct TTAdCanvas {
  std::vector<std::string> urlImgs;
  std::string urlStore;
  std::vector<AdTexturePtr> textures;
};

struct TTWithTypeAdcanvas {
  int idx = 0;
  std::vector<TTAdCanvas> list;
};

// One in-game ad service.
class BaseAdCanvas : public Component {
 public:
  // The provider's AdCanvasType.
  int TypeAdCanvas = 0;

  virtual void onAwake() = 0;
  virtual void onStart() = 0;
  virtual void onChangeCamera(GameObject* newCamera) = 0;
  // The consent form was shown, or will not be.
  virtual void onShowCmpNative() = 0;
  virtual void onCMPOK(const std::string& iABTCv2String) = 0;
  virtual void onUpdate() = 0;
  virtual BaseAdCanvasObject* genAd(AdCanvasSize type, Vec3 pos, bool isDisableObj, Vec3 forward,
                                    WorldPoint* _target = nullptr, int stateLookat = 0, bool isFloowY = false) = 0;
  virtual void initClick(bool isClick) = 0;
  virtual void freeAd(BaseAdCanvasObject* ad) = 0;
  virtual void freeAll() = 0;
};

// A placed surface.
class BaseAdCanvasObject : public Component {
 public:
  static constexpr float kTakeTargetHeight = -10000;

  AdCanvasSize adType = AdCanvasSize::Size6x5;
  Handle<BaseAdCanvas> adCanvasHelper;
  // Its boards are hidden.
  bool disableObj = false;
  Vec3 pos;
  Vec3 forward;
  Handle<WorldPoint> target;
  // 0 no turning, 1 face the target every frame, 2 face it once.
  int stateLoockat = 0;

  // Where the surface stands now, and the direction it faces.
  Vec3 worldPosition;
  Vec3 facing{0, 0, 1};

  virtual void initAds(BaseAdCanvas& adhelper, const AdTexturePtr& /*ttdf*/) { adCanvasHelper = adhelper; }
  virtual void onUpdate() = 0;
  [[nodiscard]] virtual bool isLoaded() = 0;
  virtual void enableMesh() = 0;
  virtual void setFollowY(bool isfl, float yTaget = kTakeTargetHeight) = 0;
  virtual void setStatusObj(bool isDisable) = 0;
};

// Ad ids and keys kept as settings of the build. Nothing reads them yet.
struct AdIdsConfig {
  static std::string AdmobPlOpenAd();
  static std::string AdmobPlBanner();
  static std::string AdmobPlCl();
  static std::string AdmobPlRect();
  static std::string AdmobPlBnNt();
  static std::string AdmobPlBnNativeCl();
  static std::string AdmobPlNative();
  static std::string AdmobPlNtFull();
  static std::string AdmobPlMNtFull();
  static std::string AdmobPlFullImg();
  static std::string AdmobPlFullAll();
  static std::string AdmobPlGift();
  // The in-game ad unit.
  static std::string AdmobImmirsive();
  static std::string TargetBnFloor();
  static std::string TargetFullFloor();
  static std::string TargetGiftFloor();
  static std::string YandexBnFloor();
  static std::string YandexFullFloor();
  static std::string YandexGiftFloor();
  static std::string AdvertyApiKey();
  static std::string OdeeoAppkey();
  static std::string OdeeoPlacementId();
};

// App, banner, interstitial and rewarded ids for each platform.
struct AdsId {
  std::string andAppId;
  std::string andBannerId;
  std::string andFullId;
  std::string andRewardId;
  std::string iosAppId;
  std::string iosBannerId;
  std::string iosFullId;
  std::string iosRewardId;
};

}  // namespace plumfall

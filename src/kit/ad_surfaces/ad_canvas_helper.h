#pragma once
// The registry of in-game ad providers. It places a surface through the next provider in a configured round-robin
// order, turns some still-board requests into video-board requests on strong devices, hands the consent form's
// events, the camera and the click set-up to every provider, and keeps the house creatives that can fill a board.
// Nothing in the game places surfaces yet; the registry still reads its configuration and listens for consent.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kit/ad_surfaces/ad_canvas.h"

namespace plumfall {

class AdCanvasHelper : public Component {
 public:
  using TextureCallback = std::function<void(TTAdCanvas&, const AdTexturePtr&)>;

  static constexpr char kTextureName[] = "adcanvasttdefault";
  // Remote bits, one for each kind of surface, that let it take taps; 0 or less turns taps off on every one.
  static constexpr char kClickKey[] = "cf_adcanvas_click";

  [[nodiscard]] static AdCanvasHelper* Instance() { return instance_->Get(); }
  // Whether a surface of an in-game service shows even without an ad. 0 without house creatives.
  static inline AppStatic<int, 1> cf_adcanvas_alshow;

  // Set before the registry is created.
  bool useMyDefault = true;
  AdTexturePtr textureDefault;
  std::vector<Handle<BaseAdCanvas>> listAdRes;

  GameObject* mainCam = nullptr;

  // Null while there is no registry, surfaces are off, or no provider delivers.
  static BaseAdCanvasObject* GenAd(AdCanvasSize type, Vec3 pos, bool isDisableObj, Vec3 forward,
                                   WorldPoint* _target = nullptr, int stateLookat = 0, bool isFloowY = false,
                                   int typeExcluse = -1);
  static void InitClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore = {});
  static void FreeAd(BaseAdCanvasObject* adrm);
  static void FreeAll();
  static void OnChangeCamera(GameObject* newCamera);

  // The next house creative of that size; its picture comes through the callback, at once when it is cached.
  TTAdCanvas* getTTDefault(BaseAdCanvas* adcvhelper, AdCanvasSize type, TextureCallback cb = {});
  void onShowCmp(int state, const std::string& des);

  [[nodiscard]] const std::map<int, Handle<BaseAdCanvas>>& listAdUse() const { return listAdUse_; }
  [[nodiscard]] const std::vector<int>& ListTypeAdUse() const { return ListTypeAdUse_; }
  [[nodiscard]] const std::vector<int>& listVideo() const { return listVideo_; }
  [[nodiscard]] bool isDeviceStrong() const { return isDeviceStrong_; }
  [[nodiscard]] bool isEnableClick() const { return isEnableClick_; }
  [[nodiscard]] float lenghtRayClick() const { return lenghtRayClick_; }
  [[nodiscard]] const std::string& nameUiObIgnore() const { return nameUiObIgnore_; }
  [[nodiscard]] const std::map<AdCanvasSize, TTWithTypeAdcanvas>& dicDefault() const { return dicDefault_; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  BaseAdCanvasObject* genAd(AdCanvasSize type, Vec3 pos, bool isDisableObj, Vec3 forward, WorldPoint* target,
                            int stateLookat, bool isFloowY, int typeExcluse);
  void initClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore);
  void freeAd(BaseAdCanvasObject* adrm);
  void initListAdcanvas(const std::string& text);
  void initListVideo(const std::string& text);
  void configDefault();
  // The size that a request is made with: a still board on a strong device may become a video board.
  AdCanvasSize ChooseSize(AdCanvasSize type, int providerType);
  void ForEachProvider(const std::function<void(BaseAdCanvas&)>& action) const;

  static inline AppStatic<Handle<AdCanvasHelper>> instance_;

  std::map<int, Handle<BaseAdCanvas>> listAdUse_;
  std::vector<int> ListTypeAdUse_;
  std::vector<int> listVideo_;
  int idxListUse_ = 0;
  bool isDeviceStrong_ = false;
  int idxVideo_ = 0;
  bool isEnableClick_ = false;
  float lenghtRayClick_ = 0;
  std::string nameUiObIgnore_;
  std::map<AdCanvasSize, TTWithTypeAdcanvas> dicDefault_;
};

}  // namespace plumfall

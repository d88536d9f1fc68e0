/*
 * Gathers the providers set in listAdRes into one shared instance and routes static calls from the
 * game to them. OnCreate indexes the providers by type, reads the house creatives and wakes each
 * provider; OnStart then builds the round-robin order and the video pattern, which need that
 * index. A placement request walks the order from a cursor that outlives the request, so
 * successive requests spread over the providers. Releases go back by the surface's owner type,
 * while camera, click and consent events go to every live provider. House creatives rotate
 * separately, with their position kept in the preferences.
 */
#include "kit/ad_surfaces/ad_canvas_helper.h"

#include "base/text.h"
#include "core/util/sdk_util.h"
#include "kit/ad_surfaces/surface_rotation.h"
#include "kit/ads/game_ads_helper_bridge.h"
#include "kit/promotion/image_loader.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr char kEnableKey[] = "cf_adcanvas_enable";
constexpr char kOrderKey[] = "cf_list_adcanvas";
constexpr char kVideoKey[] = "cf_adcanvas_video";
constexpr char kAlwaysShowKey[] = "cf_adcanvas_alshow";
constexpr char kCreativesKey[] = "adcanvas_v1_6x5";
constexpr char kCreativeIndexKey[] = "adcanvas_6x5_idx";
constexpr int kPictureWidth = 60;
constexpr int kPictureHeight = 50;

// Read again at each request, so turning surfaces off stops new placements at once. The order is
// built only in OnStart, so surfaces that were off then have no order to use later in the run.
bool SurfacesEnabled() { return Prefs().GetInt(kEnableKey, 1) == 1; }

// "a.png,b.png;store#c.png": creatives split at '#', each its pictures and, alone beside them, a store link.
std::vector<TTAdCanvas> ParseCreatives(std::string_view text) {
  std::vector<TTAdCanvas> creatives;
  for (const std::string& piece : Split(text, '#')) {
    const std::vector<std::string> parts = Split(piece, ';');
    TTAdCanvas creative;
    creative.urlImgs = Split(parts.front(), ',');
    if (parts.size() == 2) creative.urlStore = parts[1];
    creatives.push_back(std::move(creative));
  }
  return creatives;
}

}  // namespace

// A second registry destroys its own object and leaves before it touches instance_ or any
// provider, so the first one stays in charge.
void AdCanvasHelper::OnCreate() {
  if (AdCanvasHelper* other = Instance(); other && other != this) {
    Object().Destroy();
    return;
  }
  *instance_ = this;
  // Null handles are skipped, and emplace keeps the first provider when two share a type.
  for (const Handle<BaseAdCanvas>& provider : listAdRes) {
    if (provider) listAdUse_.emplace(provider->TypeAdCanvas, provider);
  }
  // Must come before the providers wake: waking pooled providers initialise their templates, and
  // those read cf_adcanvas_alshow, which is set here. They also take textureDefault through
  // Instance(), so instance_ has to be set by then too.
  configDefault();
  if (textureDefault) textureDefault->name = kTextureName;
  ForEachProvider([](BaseAdCanvas& provider) { provider.onAwake(); });
  GameAdsHelperBridge::CBRequestGDPR->Connect(this,
                                              [this](int state, const std::string& text) { onShowCmp(state, text); });
  Object().KeepAcrossScenes();
}

// The instance test keeps a duplicate, whose OnCreate returned early, from reading the
// configuration or starting the providers a second time.
void AdCanvasHelper::OnStart() {
  if (Instance() != this) return;
  initListAdcanvas(Prefs().GetString(kOrderKey, "0,1,0"));
  isDeviceStrong_ = SdkUtil::isDevicesStrong();
  initListVideo(Prefs().GetString(kVideoKey, "3,0,1"));
  ForEachProvider([](BaseAdCanvas& provider) { provider.onStart(); });
}

void AdCanvasHelper::OnDestroy() {
  // A duplicate on its way out must not clear the pointer to the registry that stays.
  if (Instance() == this) *instance_ = nullptr;
}

void AdCanvasHelper::ForEachProvider(const std::function<void(BaseAdCanvas&)>& action) const {
  for (const Handle<BaseAdCanvas>& provider : listAdRes) {
    if (provider) action(*provider);
  }
}

// Leaves the order empty when surfaces are off, which makes genAd answer null. If the text gives
// no usable order, the providers take turns as they stand in listAdRes.
void AdCanvasHelper::initListAdcanvas(const std::string& text) {
  ListTypeAdUse_.clear();
  if (!SurfacesEnabled()) return;
  const auto order = ParseProviderOrder(text, [this](int type) { return listAdUse_.contains(type); });
  if (order) {
    ListTypeAdUse_ = *order;
  } else {
    ForEachProvider([this](BaseAdCanvas& provider) { ListTypeAdUse_.push_back(provider.TypeAdCanvas); });
  }
}

void AdCanvasHelper::initListVideo(const std::string& text) { listVideo_ = ParseNumberList(text); }

BaseAdCanvasObject* AdCanvasHelper::GenAd(AdCanvasSize type, Vec3 pos, bool isDisableObj, Vec3 forward,
                                          WorldPoint* _target, int stateLookat, bool isFloowY, int typeExcluse) {
  AdCanvasHelper* helper = Instance();
  return helper ? helper->genAd(type, pos, isDisableObj, forward, _target, stateLookat, isFloowY, typeExcluse)
                : nullptr;
}

// The pattern advances only for 6x5 requests to these three provider types on a strong device.
// With flags 3, 0, 1 the first two such requests stay still boards, the third becomes
// Size4x3Video, and the fourth starts over. A flag is used up even if the provider then delivers
// nothing.
AdCanvasSize AdCanvasHelper::ChooseSize(AdCanvasSize type, int providerType) {
  const bool turnsToVideo = providerType == static_cast<int>(AdCanvasType::GadsMe) ||
                            providerType == static_cast<int>(AdCanvasType::AdVerty) ||
                            providerType == static_cast<int>(AdCanvasType::Google);
  if (type != AdCanvasSize::Size6x5 || !turnsToVideo || !isDeviceStrong_ || listVideo_.empty()) return type;
  const int flag = listVideo_[idxVideo_];
  idxVideo_ = (idxVideo_ + 1) % static_cast<int>(listVideo_.size());
  return flag == 1 ? AdCanvasSize::Size4x3Video : type;
}

BaseAdCanvasObject* AdCanvasHelper::genAd(AdCanvasSize type, Vec3 pos, bool isDisableObj, Vec3 forward,
                                          WorldPoint* target, int stateLookat, bool isFloowY, int typeExcluse) {
  if (ListTypeAdUse_.empty() || !SurfacesEnabled()) return nullptr;
  const int orderLength = static_cast<int>(ListTypeAdUse_.size());
  // The cursors outlive the lists they index, so both are brought back into range before use. An
  // empty video list leaves its cursor at 0, and ChooseSize returns before indexing it.
  if (idxListUse_ >= orderLength) idxListUse_ = 0;
  if (idxVideo_ >= static_cast<int>(listVideo_.size())) idxVideo_ = 0;
  BaseAdCanvasObject* surface = nullptr;
  // However long the order, each request asks at most as many times as there are providers.
  for (size_t turns = listAdUse_.size(); !surface && turns > 0; --turns) {
    const int providerType = ListTypeAdUse_[idxListUse_];
    // The excluded type is passed over but still spends one of the turns.
    if (providerType != typeExcluse) {
      const auto found = listAdUse_.find(providerType);
      if (BaseAdCanvas* provider = found != listAdUse_.end() ? found->second.Get() : nullptr) {
        surface =
            provider->genAd(ChooseSize(type, providerType), pos, isDisableObj, forward, target, stateLookat, isFloowY);
      }
    }
    // Moves on after a success as well as a failure, so the next request starts with the next
    // entry. With order 0, 1, 0 and providers that deliver, three requests go to 0, 1 and 0, and
    // the cursor wraps to the start.
    idxListUse_ = (idxListUse_ + 1) % orderLength;
  }
  return surface;
}

void AdCanvasHelper::InitClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore) {
  if (AdCanvasHelper* helper = Instance()) helper->initClick(isClick, lenghtRay, nameUiIgnore);
}

void AdCanvasHelper::initClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore) {
  // The remote setting outranks the caller: at 0 or less, taps go off everywhere and the stored
  // ray length and ignored name stay as they were.
  if (Prefs().GetInt(kClickKey, 255) <= 0) {
    isEnableClick_ = false;
    ForEachProvider([](BaseAdCanvas& provider) { provider.initClick(false); });
    return;
  }
  lenghtRayClick_ = lenghtRay;
  isEnableClick_ = isClick;
  // Turning taps off keeps the last ignored name; turning them on replaces it, even with an empty
  // one.
  if (isClick) nameUiObIgnore_ = nameUiIgnore;
  ForEachProvider([isClick](BaseAdCanvas& provider) { provider.initClick(isClick); });
}

void AdCanvasHelper::FreeAd(BaseAdCanvasObject* adrm) {
  if (AdCanvasHelper* helper = Instance()) helper->freeAd(adrm);
}

// The owner is matched by type rather than by pointer, and the first live provider of that type
// takes the surface back. A surface that was never given an owner is ignored.
void AdCanvasHelper::freeAd(BaseAdCanvasObject* adrm) {
  if (!adrm || !adrm->adCanvasHelper) return;
  const int ownerType = adrm->adCanvasHelper->TypeAdCanvas;
  for (const Handle<BaseAdCanvas>& provider : listAdRes) {
    if (provider && provider->TypeAdCanvas == ownerType) {
      provider->freeAd(adrm);
      return;
    }
  }
}

void AdCanvasHelper::FreeAll() {
  if (AdCanvasHelper* helper = Instance()) helper->ForEachProvider([](BaseAdCanvas& provider) { provider.freeAll(); });
}

void AdCanvasHelper::OnChangeCamera(GameObject* newCamera) {
  AdCanvasHelper* helper = Instance();
  if (!helper) return;
  helper->mainCam = newCamera;
  helper->ForEachProvider([newCamera](BaseAdCanvas& provider) { provider.onChangeCamera(newCamera); });
}

void AdCanvasHelper::onShowCmp(int state, const std::string& des) {
  ForwardConsent(
      state, des, [this] { ForEachProvider([](BaseAdCanvas& provider) { provider.onShowCmpNative(); }); },
      [this](const std::string& consent) {
        ForEachProvider([&consent](BaseAdCanvas& provider) { provider.onCMPOK(consent); });
      });
}

// Rebuilds the creatives from the preferences, which also drops the textures they had cached.
void AdCanvasHelper::configDefault() {
  dicDefault_.clear();
  const std::string text = Prefs().GetString(kCreativesKey);
  if (!text.empty()) {
    TTWithTypeAdcanvas creatives{.idx = Prefs().GetInt(kCreativeIndexKey), .list = ParseCreatives(text)};
    // The saved index may come from a longer list: 4 saved against two creatives starts again at
    // 0.
    if (creatives.idx < 0 || creatives.idx >= static_cast<int>(creatives.list.size())) creatives.idx = 0;
    dicDefault_.emplace(AdCanvasSize::Size6x5, std::move(creatives));
  }
  *cf_adcanvas_alshow = dicDefault_.empty() ? 0 : Prefs().GetInt(kAlwaysShowKey, 1);
}

// Returns the current creative and moves the rotation on without waiting for its picture. The
// pointer leads into dicDefault_, so it holds only until configDefault rebuilds that map. A
// creative with neither a texture nor a picture address is still returned, but the callback is not
// called.
TTAdCanvas* AdCanvasHelper::getTTDefault(BaseAdCanvas* /*adcvhelper*/, AdCanvasSize type, TextureCallback cb) {
  const auto found = dicDefault_.find(type);
  if (found == dicDefault_.end() || found->second.list.empty()) return nullptr;
  TTWithTypeAdcanvas& creatives = found->second;
  if (creatives.idx < 0 || creatives.idx >= static_cast<int>(creatives.list.size())) creatives.idx = 0;
  const int position = creatives.idx;
  TTAdCanvas& creative = creatives.list[position];
  if (!creative.textures.empty() && creative.textures.front()) {
    if (cb) cb(creative, creative.textures.front());
  } else if (!creative.urlImgs.empty()) {
    // Captures the size and position rather than a reference, because the list may have been
    // rebuilt by the time the picture arrives. The position is checked again for the same reason.
    // Two loads of one creative may overlap, so the later picture replaces the first texture
    // instead of adding another.
    auto keepPicture = [this, type, position, cb = std::move(cb)](const Picture& picture) {
      std::vector<TTAdCanvas>& list = dicDefault_[type].list;
      if (position >= static_cast<int>(list.size())) return;
      TTAdCanvas& loaded = list[position];
      auto texture = std::make_shared<AdTexture>(AdTexture{kTextureName, picture});
      if (loaded.textures.empty()) {
        loaded.textures.push_back(texture);
      } else {
        loaded.textures.front() = texture;
      }
      if (cb) cb(loaded, texture);
    };
    ImageLoader::loadImageTexture(creative.urlImgs.front(), kPictureWidth, kPictureHeight,
                                  Guarded(std::move(keepPicture)));
  }
  // With three creatives, position 2 wraps to 0. Saving the new index lets the next run carry on
  // from there.
  creatives.idx = (position + 1) % static_cast<int>(creatives.list.size());
  if (type == AdCanvasSize::Size6x5) Prefs().SetInt(kCreativeIndexKey, creatives.idx);
  return &creative;
}

}  // namespace plumfall

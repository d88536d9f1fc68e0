/*
 * Keeps surfaces moving between a free and a placed pool, each keyed by size. Waking fills the
 * free pools with the templates themselves; a placement takes a free surface or clones the
 * template, and a release hands it back inactive for reuse. On top of this, clicking providers log
 * a click and hold app-open ads back until a timer or the return to the application lets them go.
 * The remaining code keeps placement ids, replaced as a whole for one provider and handed out in
 * rotation by another.
 */
#include "kit/ad_surfaces/ad_canvas_providers.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "kit/ad_surfaces/ad_canvas_helper.h"
#include "kit/ad_surfaces/ad_canvas_surfaces.h"
#include "kit/analytics/fir_helper.h"
#include "kit/device/game_helper.h"
#include "kit/remote_config/remote_signals.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

AdTexturePtr RegistryTexture() {
  const AdCanvasHelper* registry = AdCanvasHelper::Instance();
  return registry ? registry->textureDefault : nullptr;
}

}  // namespace

// The template joins the free pool, so the first placement of a size uses the template itself and
// only later ones need copies.
void PooledAdCanvas::onAwake() {
  listAdsFree_.clear();
  listAdsUse_.clear();
  for (const Handle<BaseAdCanvasObject>& prefab : AdsPrefabs) {
    if (!prefab) continue;
    prefab->initAds(*this, RegistryTexture());
    listAdsFree_[prefab->adType].listAds.push_back(prefab);
    prefab->Object().SetActive(false);
    // Creates an empty entry on purpose: its presence marks the size as offered, and
    // getAdsWithType and freeAd turn away sizes without one.
    listAdsUse_[prefab->adType];
  }
}

void PooledAdCanvas::OnDestroy() {
  listAdsFree_.clear();
  listAdsUse_.clear();
}

BaseAdCanvasObject* PooledAdCanvas::getPrefab(AdCanvasSize type) const {
  for (const Handle<BaseAdCanvasObject>& prefab : AdsPrefabs) {
    if (prefab && prefab->adType == type) return prefab.Get();
  }
  return nullptr;
}

void PooledAdCanvas::PrepareCopy(BaseAdCanvasObject& copy) {
  if (auto* surface = dynamic_cast<AdCanvasSurface*>(&copy)) {
    for (BaseAdInfo& info : surface->listAdInfo) info.isLoadDefault = false;
  }
}

BaseAdCanvasObject* PooledAdCanvas::getAdsWithType(AdCanvasSize type, Vec3 pos, Vec3 forward, WorldPoint* _target,
                                                   int stateLookat, bool isFloowY) {
  const auto inUse = listAdsUse_.find(type);
  // With 14 placed, one more is allowed; with 15 the request gets null until one is freed.
  if (inUse == listAdsUse_.end() || inUse->second.listAds.size() >= kMostPlacedPerSize) return nullptr;
  std::vector<Handle<BaseAdCanvasObject>>& free = listAdsFree_[type].listAds;
  // Surfaces destroyed while they were free leave null handles, which the search below would
  // dereference.
  std::erase_if(free, [](const Handle<BaseAdCanvasObject>& surface) { return !surface; });

  BaseAdCanvasObject* surface = nullptr;
  if (free.empty()) {
    BaseAdCanvasObject* prefab = getPrefab(type);
    if (!prefab) return nullptr;
    GameObject& copy = Clone(prefab->Object(), prefab->Object().Parent());
    surface = copy.Get<BaseAdCanvasObject>();
    if (!surface) return nullptr;
    // The template may itself be placed and turned at this moment, so the copy's position and
    // facing are set afresh before it is initialised.
    surface->worldPosition = pos;
    surface->facing = {0, 0, 1};
    surface->initAds(*this, RegistryTexture());
    PrepareCopy(*surface);
  } else {
    // Prefers a free surface that already holds an ad and otherwise takes the first. The list is
    // not empty here, so begin() is valid.
    auto chosen = std::ranges::find_if(free, [](const Handle<BaseAdCanvasObject>& free) { return free->isLoaded(); });
    if (chosen == free.end()) chosen = free.begin();
    surface = chosen->Get();
    free.erase(chosen);
  }

  surface->worldPosition = pos;
  // The target must be set before setFollowY, which reads the target's height. enableMesh comes
  // last and clears any height change left over from an earlier placement.
  surface->target = _target;
  surface->pos = pos;
  surface->forward = forward;
  surface->stateLoockat = stateLookat;
  inUse->second.listAds.push_back(surface);
  surface->Object().SetActive(true);
  surface->setFollowY(isFloowY, BaseAdCanvasObject::kTakeTargetHeight);
  surface->enableMesh();
  return surface;
}

// Only a surface found in the placed pool goes back. Freeing it twice therefore does nothing,
// where a second entry in the free pool would let one surface be placed twice.
void PooledAdCanvas::freeAd(BaseAdCanvasObject* ad) {
  if (!ad) return;
  const auto inUse = listAdsUse_.find(ad->adType);
  if (inUse == listAdsUse_.end()) return;
  std::vector<Handle<BaseAdCanvasObject>>& placed = inUse->second.listAds;
  const auto found = std::ranges::find(placed, Handle<BaseAdCanvasObject>(ad));
  if (found == placed.end()) return;
  placed.erase(found);
  listAdsFree_[ad->adType].listAds.push_back(ad);
  ad->Object().SetActive(false);
}

void PooledAdCanvas::freeAll() {
  for (auto& [size, pool] : listAdsUse_) {
    // Taking surfaces from the back empties the pool without shifting the rest, and handles to
    // destroyed surfaces are simply dropped.
    while (!pool.listAds.empty()) {
      const Handle<BaseAdCanvasObject> surface = pool.listAds.back();
      pool.listAds.pop_back();
      if (!surface) continue;
      listAdsFree_[surface->adType].listAds.push_back(surface);
      surface->Object().SetActive(false);
    }
  }
}

BaseAdCanvasObject* AdTestHelper::genAd(AdCanvasSize type, Vec3 pos, bool isDisableObj, Vec3 forward,
                                        WorldPoint* _target, int stateLookat, bool isFloowY) {
  BaseAdCanvasObject* surface = getAdsWithType(type, pos, forward, _target, stateLookat, isFloowY);
  if (!surface) return nullptr;
  // Kept on the surface because showAds reads it again; the call below hides the boards right
  // away.
  surface->disableObj = isDisableObj;
  if (isDisableObj) surface->setStatusObj(true);
  surface->Object().SetLocalScale(1.0f);
  return surface;
}

void AdTestHelper::onUpdate() {
  for (const auto& [size, pool] : listAdsUse()) {
    for (const Handle<BaseAdCanvasObject>& surface : pool.listAds) {
      if (surface) surface->onUpdate();
    }
  }
}

void ClickingAdCanvas::AllowAppOpenAds(bool allowed) {
  GameHelper::setAllowShowOpenAd(allowed);
  if (GameHelper* device = GameHelper::Instance()) device->SetIsAlowShowOpen(allowed);
}

// The event is logged whatever the mask says. The mask decides only whether app-open ads are held:
// 14 has neither bit 1 nor bit 16, so it holds for neither clicking provider, while the default
// 255 holds for both.
void ClickingAdCanvas::HandleClick() {
  if (clickEvent_.empty()) return;
  FIRhelper::logEvent(clickEvent_);
  if ((Prefs().GetInt(AdCanvasHelper::kClickKey, 255) & clickBit_) == 0 || !GameHelper::Instance()) return;
  stateClick = 1;
  clicking = true;
  AllowAppOpenAds(false);
  CallAfter(kClickSeconds, TimeMode::Unscaled, [this] {
    // The click opened no link: nothing will bring the player back.
    if (stateClick != 1) return;
    clicking = false;
    stateClick = 0;
    AllowAppOpenAds(true);
  });
}

// Leaving sets stateClick to 0, which disarms the timeout in HandleClick, but keeps clicking true.
// The return then sees clicking, clears it and lets app-open ads through 0.35 seconds later, so
// the return itself still falls within the hold. A pause without a click changes nothing.
void ClickingAdCanvas::OnApplicationPause(bool paused) {
  if (!clicking) return;
  if (paused) {
    if (stateClick == 1) stateClick = 0;
    return;
  }
  stateClick = 0;
  clicking = false;
  CallAfter(kReturnSeconds, TimeMode::Unscaled, [] { AllowAppOpenAds(true); });
}

void AdvertyHelper::onChangeCamera(GameObject* newCamera) {
  if (!newCamera) {
    Camera* main = Camera::Main();
    newCamera = main ? &main->Object() : nullptr;
  }
  ClickingAdCanvas::onChangeCamera(newCamera);
}

void GoogleHelper::onAwake() {
  *instance_ = this;
  ClickingAdCanvas::onAwake();
  RemoteSignals::OnAdCanvasIds->Connect(this, [this](const std::string& ids) { initListIds(ids); });
}

// Starts from the stored list, or the built-in ids if none is stored; a later OnAdCanvasIds signal
// replaces it.
void GoogleHelper::onStart() { initListIds(Prefs().GetString("mem_list_immirsive", AdIdsConfig::AdmobImmirsive())); }

void GoogleHelper::OnDestroy() {
  ClickingAdCanvas::OnDestroy();
  // Cleared only by the provider it points to, so that destroying another one does not unregister
  // it.
  if (Instance() == this) *instance_ = nullptr;
}

// Replaces the whole list, so each placement's idxCurr starts at 0 again.
void GoogleHelper::initListIds(const std::string& slist) {
  listIds.clear();
  for (const std::string& placement : Split(slist, '#')) listIds.push_back({.ids = Split(placement, ';')});
}

void BidstackHelper::onShowCmpNative() { LogInfo("dodev: adcv Bidstack onShowCmpiOS"); }

void BidstackHelper::onCMPOK(const std::string& iABTCv2String) {
  LogInfo("dodev: adcv Bidstack onCMPOK={}", iABTCv2String);
}

// With two ids and idx 1, the second is returned and idx wraps to 0. The range check also catches
// an empty list, which would otherwise make the remainder divide by zero.
std::optional<std::string> BidstackHelper::getPlacementId(int type) {
  const auto found = std::ranges::find(listPlacementsWithType, type, &BidstackPlacementIdWithType::type);
  if (found == listPlacementsWithType.end() || found->idx < 0 ||
      found->idx >= static_cast<int>(found->listPlacements.size())) {
    return std::nullopt;
  }
  std::string id = found->listPlacements[found->idx];
  found->idx = (found->idx + 1) % static_cast<int>(found->listPlacements.size());
  return id;
}

}  // namespace plumfall

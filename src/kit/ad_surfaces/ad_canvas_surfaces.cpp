/*
 * Shows, hides and moves the boards that the providers place. Each surface's initAds runs the
 * shared one-time set-up, which leaves everything hidden, and then decides whether to show it. A
 * clone gets its own meshes through Relink and builds its own mesh table at its first initAds.
 * Once placed, setFollowY records the starting height and each onUpdate moves the board towards
 * its target's height and turns it to face the target.
 */
#include "kit/ad_surfaces/ad_canvas_surfaces.h"

#include <cmath>

#include "engine/scene/templates.h"
#include "kit/ad_surfaces/ad_canvas_helper.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

void SetRendererEnabled(const Handle<AdMeshRenderer>& renderer, bool enabled) {
  if (renderer) renderer->SetEnabled(enabled);
}

// The renderer of the object that holds the mesh: the board's face.
void SetParentRendererEnabled(const Handle<AdMeshRenderer>& mesh, bool enabled) {
  if (!mesh) return;
  if (GameObject* parent = mesh->Object().Parent()) {
    if (AdMeshRenderer* face = parent->Get<AdMeshRenderer>()) face->SetEnabled(enabled);
  }
}

}  // namespace

// Leaves out dicAds_, whose keys are the source's objects. Without a table, the copy's first
// InitialiseOnce does the full set-up.
AdCanvasSurface::AdCanvasSurface(const AdCanvasSurface& other)
    : BaseAdCanvasObject(other),
      listAdInfo(other.listAdInfo),
      listObBoard(other.listObBoard),
      isAdLoaded(other.isAdLoaded),
      isgetAllImg(other.isgetAllImg),
      isFollowY(other.isFollowY),
      yTagetOrigin(other.yTagetOrigin),
      preYtaget(other.preYtaget),
      yWillSet(other.yWillSet) {}

// The copied handles still name the template's objects. Left so, showing or hiding the copy would
// switch the template's meshes and boards.
void AdCanvasSurface::Relink(const CloneMap& map) {
  for (BaseAdInfo& info : listAdInfo) {
    map.Relink(info.mesh);
    map.Relink(info.defaultMesh);
  }
  map.Relink(listObBoard);
}

void AdCanvasSurface::OnDestroy() {
  if (!dicAds_) return;
  for (BaseAdInfo& info : listAdInfo) info.mesh = nullptr;
  dicAds_.reset();
}

// Each table entry leads from a mesh's object to its index in listAdInfo. The table's existence is
// also the mark that set-up has run, so later calls leave the surface's state alone.
bool AdCanvasSurface::InitialiseOnce() {
  if (dicAds_) return false;
  isFollowY = false;
  isgetAllImg = false;
  dicAds_.emplace();
  for (size_t i = 0; i < listAdInfo.size(); ++i) {
    if (listAdInfo[i].mesh) dicAds_->emplace(&listAdInfo[i].mesh->Object(), i);
  }
  hideAds();
  return true;
}

bool AdCanvasSurface::AnyMeshLoaded() const { return std::ranges::any_of(listAdInfo, &BaseAdInfo::isAdLoaded); }

// Boards obey disableObj, while the meshes are always switched on. House meshes show if the
// registry wants them or if there is no registry.
void AdCanvasSurface::showAds() {
  setStatusObj(disableObj);
  const AdCanvasHelper* registry = AdCanvasHelper::Instance();
  const bool showDefault = !registry || registry->useMyDefault;
  for (const BaseAdInfo& info : listAdInfo) {
    SetParentRendererEnabled(info.mesh, true);
    SetRendererEnabled(info.mesh, true);
    if (HasDefaultMesh()) SetRendererEnabled(info.defaultMesh, showDefault);
  }
}

void AdCanvasSurface::hideAds() {
  for (const BaseAdInfo& info : listAdInfo) {
    SetParentRendererEnabled(info.mesh, false);
    SetRendererEnabled(info.mesh, false);
    SetRendererEnabled(info.defaultMesh, false);
  }
  for (const Handle<GameObject>& board : listObBoard) {
    if (board) board->SetActive(false);
  }
}

void AdCanvasSurface::setStatusObj(bool isDisable) {
  for (const Handle<GameObject>& board : listObBoard) {
    if (board) board->SetActive(!isDisable);
  }
}

void AdCanvasSurface::setFollowY(bool isfl, float yTaget) {
  isFollowY = isfl;
  if (!target) return;
  // A height at or below kTakeTargetHeight stands for the target's current height. Both reference
  // heights start equal, so placing the surface causes no movement by itself.
  const float height = yTaget <= kTakeTargetHeight ? target->position.y : yTaget;
  yTagetOrigin = height;
  preYtaget = height;
}

void AdCanvasSurface::onUpdate() {
  if (!target) return;
  const Vec3 aim = target->position;
  if (isFollowY) {
    // The slack is measured from the height at placement, the change from the last height taken.
    // From 2, a target at 2.8 moves nothing; at 3.5 it adds 1.5 to yWillSet, and preYtaget becomes
    // 3.5 so that the same rise is not added twice.
    if (std::abs(aim.y - yTagetOrigin) > kFollowSlack) {
      yWillSet += aim.y - preYtaget;
      preYtaget = aim.y;
    }
    if (yWillSet > kRestDistance || yWillSet < -kRestDistance) {
      // At 7.5 units a second, a frame of 0.1 seconds makes 0.75 of a pending 1.5 and leaves 0.75.
      // A remainder smaller than the step is made exactly, so the board does not overshoot and
      // swing back.
      const float step = (yWillSet > 0 ? 1 : -1) * kCatchUpSpeed * Time::Delta();
      if (std::abs(yWillSet) < std::abs(step)) {
        worldPosition.y += yWillSet;
        yWillSet = 0;
      } else {
        worldPosition.y += step;
        yWillSet -= step;
      }
    }
  }
  // State 1 turns the board at every update; state 2 turns it once and falls back to 0.
  if (stateLoockat >= 1) {
    const Vec2 flat{aim.x - worldPosition.x, aim.z - worldPosition.z};
    // Height is left out, so the board stays upright: a target 3 away in x and 4 in z gives a
    // facing of 0.6, 0, 0.8. A target straight above or below has length 0 and keeps the old
    // facing, which avoids a division by zero.
    if (const float length = flat.Length(); length > 0) facing = {flat.x / length, 0, flat.y / length};
    if (stateLoockat == 2) stateLoockat = 0;
  }
}

void AdTestObject::initAds(BaseAdCanvas& adhelper, const AdTexturePtr& ttdf) {
  BaseAdCanvasObject::initAds(adhelper, ttdf);
  InitialiseOnce();
  if (ttdf) {
    for (const BaseAdInfo& info : listAdInfo) {
      // Only meshes that already carry a texture get the test picture; the others stay as they
      // are.
      if (info.mesh && info.mesh->mainTexture) info.mesh->mainTexture = ttdf;
    }
  }
  isAdLoaded = true;
  showAds();
}

bool AdTestObject::isLoaded() {
  isAdLoaded = true;
  return true;
}

void SdkAdCanvasSurface::initAds(BaseAdCanvas& adhelper, const AdTexturePtr& ttdf) {
  BaseAdCanvasObject::initAds(adhelper, ttdf);
  InitialiseOnce();
  // The always-show setting lets a board appear with no ad on any mesh.
  isAdLoaded = AnyMeshLoaded() || *AdCanvasHelper::cf_adcanvas_alshow == 1;
  isAdLoaded ? showAds() : hideAds();
}

bool SdkAdCanvasSurface::isLoaded() {
  isAdLoaded = AnyMeshLoaded();
  return isAdLoaded;
}

void GoogleObject::initAds(BaseAdCanvas& adhelper, const AdTexturePtr& ttdf) {
  BaseAdCanvasObject::initAds(adhelper, ttdf);
  InitialiseOnce();
  isAdLoaded ? showAds() : hideAds();
  isLoadOther = Prefs().GetInt("cf_adcanvas_loadotherfgg", 1);
}

// Start clears a loaded state that a clone took over from its template, and lets OnEnable begin to
// count attempts.
void GoogleObject::OnStart() {
  isCallStart = true;
  isAdLoaded = false;
}

void GoogleObject::OnEnable() {
  if (!isCallStart || isAdLoaded || isLoading) return;
  // With the last attempt at 20000, enabling at 30000 changes nothing, while at 35000 the 15000 ms
  // have passed and the time is stamped anew.
  if (ShowLedger::Since(tloadFail) >= kRetryMs) tloadFail = ShowLedger::Now();
}

void GoogleObject::OnAdLoaded() { showAds(); }

}  // namespace plumfall

#include "kit/ads/ad_objects.h"

#include "engine/scene/templates.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/ads_process_cb.h"
#include "kit/ads/game_ads_helper_bridge.h"
#include "kit/ads/overlays/ads_editor_ctr.h"
#include "kit/ads/overlays/popup_my_open_ads.h"
#include "kit/ads/rules/ad_units.h"

namespace plumfall {
namespace {

template <class T>
T& AddLasting(GameObject& sceneRoot, std::string name) {
  GameObject& object = sceneRoot.AddChild(std::move(name));
  object.KeepAcrossScenes();
  return object.Add<T>();
}

}  // namespace

void RegisterAdTemplates() {
  Templates::Register(AdsEditorCtr::kPath, BuildAdsEditor);
  Templates::Register(PopupMyOpenAds::kPath, BuildMyOpenAdsPopup);
}

void AddAdCallbackObjects(GameObject& sceneRoot) {
  AddLasting<AdsProcessCB>(sceneRoot, "AdsProcessCB");
  AddLasting<GameAdsHelperBridge>(sceneRoot, GameAdsHelperBridge::kObjectName);
}

AdsHelper& AddAdsHelper(GameObject& sceneRoot) {
  auto& helper = AddLasting<AdsHelper>(sceneRoot, "AdsHelper");
  helper.OpenAdIdAndroid = AdUnitSetting("admob.appOpen");
  // Without these, the first request for each ad would find nothing loaded.
  helper.isFullLoadStart = helper.isGiftLoadStart = true;
  helper.isFullLoadWhenClose = helper.isGiftLoadWhenClose = true;
  return helper;
}

}  // namespace plumfall

/*
 * Builds the start-up's share of the first scene and registers the builders of its popups.
 * Registration ties a path to a builder, so it has to come before Templates::Instantiate is asked
 * for that path, as SDKManager does for the splash. AddSdkManager then fills in the handles
 * through which the manager reaches its canvases and the wait overlay.
 */
#include "kit/startup/startup_objects.h"

#include "engine/scene/templates.h"
#include "engine/theme/theme.h"
#include "kit/device/game_helper.h"
#include "kit/device/social_helper.h"
#include "kit/promotion/image_loader.h"
#include "kit/remote_config/update_game_controller.h"
#include "kit/startup/popups/gates.h"
#include "kit/startup/popups/notice_popups.h"
#include "kit/startup/popups/popup_rate_ctl.h"
#include "kit/startup/sdk_manager.h"
#include "kit/startup/splash_loading_ctr.h"
#include "kit/startup/wait_overlay.h"

namespace plumfall {
namespace {

// The replacement font runs wider than the usual one.
constexpr float kReplacementFontSize = 0.9f;

GameObject& AddCanvas(GameObject& parent, std::string name, int order) {
  return ui::Make<Canvas>(parent, std::move(name), order);
}

GameObject& AddWaitOverlay(GameObject& holder) {
  GameObject& overlay = ui::Make<WaitOverlay>(holder, "PopupShowFirstAds").Stretch().Hidden();
  // The order is relative to the popup canvas that holds the overlay: 21,000 plus 1,000 gives the
  // overlay's 22,000, above the kit's popups and below the update prompt.
  overlay.Add<SortingGroup>(kWaitOverlayOrder - kKitPopupOrder);
  // The dim layer has to go in before the spinner, which WaitOverlay looks for at child index 1.
  ui::Dim(overlay);

  constexpr const char* kFruits[] = {"cherry", "tangerine", "lemon", "kiwi", "blueberry", "plum"};
  constexpr float kRadius = 96;
  const auto spinner = ui::Box(overlay, "spinner", 2 * kRadius, 2 * kRadius);
  float angle = 0;
  for (const std::string fruit : kFruits) {
    // Sine for x and cosine for y start the ring at (0, 96). Six fruits stand 60 degrees apart, so
    // the second is at about (83, 48).
    ui::Icon(spinner, fruit, "fruits/orchard/" + fruit, 100).At(kRadius * std::sin(angle), kRadius * std::cos(angle));
    angle += 2 * kPi / std::size(kFruits);
  }
  return overlay;
}

}  // namespace

void RegisterStartupTemplates() {
  Templates::Register(SplashLoadingCtr::kPath, BuildSplash);
  Templates::Register(WrapperChoiseLang::kPath, BuildLanguageGate);
  Templates::Register(WrapperChoiseAge::kPath, BuildAgeGate);
  Templates::Register(PopupRateCtl::kPath, BuildRatePopup);
  Templates::Register(PopupNoConnectionCtr::kPath, BuildNoConnectionPopup);
  Templates::Register(kNoPurchasesPopupPath, BuildNoPurchasesPopup);
  Templates::Register(UpdatePrompt::kPath, BuildUpdatePrompt);
}

void AddDeviceObjects(GameObject& sceneRoot) {
  // The Java side addresses its messages to this name.
  GameObject& device = sceneRoot.AddChild("GameHelper");
  device.Add<GameHelper>();
  device.Add<ImageLoader>();
  device.Add<SocialHelper>();
}

SDKManager& AddSdkManager(GameObject& sceneRoot) {
  GameObject& object = sceneRoot.AddChild("SDKManager");
  auto& manager = object.Add<SDKManager>();
  manager.fontSize = kReplacementFontSize;
  manager.CanvasLoading = AddCanvas(object, "CanvasLoading", kSplashOrder);
  manager.popups.holder = AddCanvas(object, "CanvasPopups", kKitPopupOrder);
  manager.popups.canvasUpdate = AddCanvas(object, "canvasUpdate", kUpdatePromptOrder);
  // Comes after the holder is set, because the overlay is built inside that canvas.
  manager.PopupShowFirstAds = AddWaitOverlay(*manager.popups.holder);
  return manager;
}

}  // namespace plumfall

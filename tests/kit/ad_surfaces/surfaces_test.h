#pragma once
// The ad-canvas and audio-ad registries on a bare stage, with the device stand-in behind the device facade.

#include "desktop/device/device_stand_in.h"
#include "engine/scene/templates.h"
#include "kit/ad_surfaces/ad_canvas_helper.h"
#include "kit/ad_surfaces/ad_canvas_providers.h"
#include "kit/ad_surfaces/ad_canvas_surfaces.h"
#include "kit/device/game_helper.h"
#include "platform/hardware.h"
#include "platform/preferences.h"
#include "support/stage_test.h"
#include "support/test_platform.h"

namespace plumfall {

class SurfacesTest : public StageTest {
 protected:
  void SetUp() override { DeviceStandIn::Install("en"); }

  void RunFrame() override {
    platform.Time().Advance(Time::kFixedStep);
    StageTest::RunFrame();
  }

  // Builds the scene, lets it start, and gives its root.
  GameObject& Launch(const Template& build) {
    GameObject& root = Instantiate(
        [&](GameObject& scene) {
          scene.AddChild("GameHelper").Add<GameHelper>();
          build(scene);
        },
        nullptr, "Scene");
    RunFrames(1);
    return root;
  }

  // A board of that size: a face whose child mesh shows the ad, and a frame.
  template <class Surface>
  static Surface& AddTemplate(GameObject& parent, AdCanvasSize size, bool meshHasAd = false) {
    GameObject& board = parent.AddChild("Board");
    auto& surface = board.Add<Surface>();
    surface.adType = size;
    GameObject& face = board.AddChild("Face");
    face.Add<AdMeshRenderer>();
    GameObject& mesh = face.AddChild("Mesh");
    auto& renderer = mesh.Add<AdMeshRenderer>();
    renderer.mainTexture = std::make_shared<AdTexture>(AdTexture{"house", {}});
    surface.listAdInfo.push_back({.mesh = renderer, .isAdLoaded = meshHasAd});
    surface.listObBoard.push_back(board.AddChild("Frame"));
    return surface;
  }

  static AdCanvasHelper& AddRegistry(GameObject& scene, std::vector<BaseAdCanvas*> providers) {
    auto& registry = scene.AddChild("AdCanvasHelper").Add<AdCanvasHelper>();
    for (BaseAdCanvas* provider : providers) registry.listAdRes.push_back(provider);
    registry.textureDefault = std::make_shared<AdTexture>(AdTexture{"test picture", {}});
    return registry;
  }

  static AdCanvasHelper& Registry() { return *AdCanvasHelper::Instance(); }

  TestPlatform platform;
};

}  // namespace plumfall

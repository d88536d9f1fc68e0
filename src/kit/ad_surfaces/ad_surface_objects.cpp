#include "kit/ad_surfaces/ad_surface_objects.h"

#include "kit/ad_surfaces/ad_audio.h"
#include "kit/ad_surfaces/ad_canvas_helper.h"
#include "kit/ad_surfaces/ad_canvas_providers.h"

namespace plumfall {
namespace {

// The board providers have no templates: the flat scene has nothing for a board to stand on yet.
template <class Provider>
Handle<BaseAdCanvas> AddCanvasProvider(GameObject& registry, const char* name, AdCanvasType type) {
  auto& provider = registry.AddChild(name).Add<Provider>();
  provider.TypeAdCanvas = static_cast<int>(type);
  return provider;
}

template <class Provider>
Handle<BaseAdAudio> AddAudioProvider(GameObject& registry, const char* name, AdAudioType type) {
  auto& provider = registry.AddChild(name).Add<Provider>();
  provider.typeAdAudio = static_cast<int>(type);
  return provider;
}

}  // namespace

void AddAdSurfaceObjects(GameObject& sceneRoot) {
  GameObject& canvases = sceneRoot.AddChild("AdCanvasHelper");
  auto& canvasRegistry = canvases.Add<AdCanvasHelper>();
  canvasRegistry.listAdRes = {
      AddCanvasProvider<GadsmeHelper>(canvases, "GadsmeHelper", AdCanvasType::GadsMe),
      AddCanvasProvider<AdvertyHelper>(canvases, "AdvertyHelper", AdCanvasType::AdVerty),
      AddCanvasProvider<BidstackHelper>(canvases, "BidstackHelper", AdCanvasType::Bidstack),
      AddCanvasProvider<GoogleHelper>(canvases, "GoogleHelper", AdCanvasType::Google),
  };

  GameObject& audio = sceneRoot.AddChild("AdAudioHelper");
  auto& audioRegistry = audio.Add<AdAudioHelper>();
  audioRegistry.listAdRes = {
      AddAudioProvider<OdeeoAd>(audio, "OdeeoAd", AdAudioType::Odeeo),
      AddAudioProvider<AudiomobAd>(audio, "AudiomobAd", AdAudioType::Audiomob),
  };
}

}  // namespace plumfall

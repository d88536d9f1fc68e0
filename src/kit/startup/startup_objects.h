#pragma once
// The start-up's share of the first scene. All of it is kept across scenes.

namespace plumfall {

class GameObject;
class SDKManager;

// The sorting orders of the kit's canvases. The game's lie below, and whatever the phone draws lies above.
inline constexpr int kSplashOrder = 20'000;
inline constexpr int kKitPopupOrder = 21'000;
inline constexpr int kWaitOverlayOrder = 22'000;
inline constexpr int kUpdatePromptOrder = 23'000;

// The splash, the gates and the kit's other popups.
void RegisterStartupTemplates();

// The device facade, the image loader and the games service. After the callback queue, before the ad manager.
void AddDeviceObjects(GameObject& sceneRoot);

// The manager with its canvases and its wait overlay. After the ad manager.
SDKManager& AddSdkManager(GameObject& sceneRoot);

}  // namespace plumfall

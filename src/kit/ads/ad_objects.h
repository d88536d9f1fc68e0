#pragma once
// The ad manager's share of the first scene. All of it is kept across scenes.

namespace plumfall {

class AdsHelper;
class GameObject;

void RegisterAdTemplates();

// The callback queue and the bridge for the plug-ins' messages. Before everything that talks to the device.
void AddAdCallbackObjects(GameObject& sceneRoot);

// The manager, set to preload, and without a network: give it its adapters before the scene is created.
AdsHelper& AddAdsHelper(GameObject& sceneRoot);

}  // namespace plumfall

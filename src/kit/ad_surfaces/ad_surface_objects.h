#pragma once
// The in-game ad surfaces' share of the first scene: both registries with a provider for each service. They read their
// configuration and follow the consent form for the whole run; nothing places a board or plays an audio ad yet.

namespace plumfall {

class GameObject;

// After the ad manager's callback objects, whose consent event the registries listen to.
void AddAdSurfaceObjects(GameObject& sceneRoot);

}  // namespace plumfall

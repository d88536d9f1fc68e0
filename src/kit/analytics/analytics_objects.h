#pragma once
// The analytics' share of the first scene.

namespace plumfall {

class GameObject;

// The facade, the attribution component and the inactive adapters, kept across scenes. Events of objects that are
// created before them reach only the engine's analytics.
void AddAnalyticsObjects(GameObject& sceneRoot);

}  // namespace plumfall

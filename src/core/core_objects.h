#pragma once
// The scene objects that the core framework needs.

namespace plumfall {

class GameObject;

// Adds the clock, the downloader, the audio manager and the list of plain singletons as children of a scene's root.
// They are kept across scenes, so only the first scene calls this. The CameraManager belongs to the scene with the
// cameras.
void AddCoreObjects(GameObject& sceneRoot);

}  // namespace plumfall

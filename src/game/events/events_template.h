#pragma once
// Where the live events enter the scenes: the race and timed-event managers, and the templates of their popups.

namespace plumfall {

class GameObject;

// Under the game's managers, which are created before the game manager raises its start event.
void AddEventManagers(GameObject& managers);
// The race popup and the weekly missions.
void RegisterEventTemplates();

}  // namespace plumfall

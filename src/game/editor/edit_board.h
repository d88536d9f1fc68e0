#pragma once
// What the editor does to the things that it places: their bodies while they are dragged, and freezing them in ice.
// Everything placed is a direct child of the level container, which is what a save reads.

#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace plumfall {

// Kept on each placed thing.
class Placement final : public Component {
 public:
  // Remembers where the thing is now, and its body's type as its template made it. A chain is held in its curve:
  // its ends are pinned to the world where it was made, so its links would not follow a move.
  static Placement& Of(GameObject& placed);

  // Where the author put it. A save writes this, not where physics has taken it since, so that saving an untouched
  // level again gives the same file.
  Vec2 position;
  // What its body returns to after a drag: loose things fall, fixed ones stay.
  BodyType restingBody = BodyType::Dynamic;
  // The block that shows it while it is frozen.
  Handle<GameObject> iceBlock;
};

// Destroys a placed thing with the ice that shows it.
void RemovePlaced(GameObject& placed);

// The placed thing that the object belongs to: the object itself or the ancestor directly under the container.
[[nodiscard]] GameObject* PlacedRoot(GameObject& object, const GameObject& container);

// Holds it still while it is dragged.
void DisablePhysic(GameObject& placed);
// Lets it go: a fruit falls, an item returns to its resting body.
void EnablePhysic(GameObject& placed);
// For the copy shown in ice: nothing touches it and nothing moves it.
void DisableInIce(GameObject& copy);

// Hides the object, which stays under the container and is saved as frozen, and shows a copy of it inside a new ice
// block. Play builds the ice from the saved flag, so the block itself is never saved.
void PutInIce(GameObject& placed);

}  // namespace plumfall

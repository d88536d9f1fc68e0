/*
 * Plays a burst where a prop stood when it is destroyed, except for a box removed for a replay.
 */
#include "game/play/items/props.h"

#include "game/play/merge/merge_effects.h"

namespace plumfall {

void BurstingProp::OnDestroy() {
  if (particleTemplate) PlayEffect(particleTemplate, nullptr, Object().Position());
}

void Box::OnDestroy() {
  if (!replayable || !replayable->IsBeingDestroyedForReplay) BurstingProp::OnDestroy();
}

}  // namespace plumfall

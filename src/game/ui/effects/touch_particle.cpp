/*
 * When a press is reported, converts its screen position to the interface, moves the effect's
 * object there and plays it.
 */
#include "game/ui/effects/touch_particle.h"

#include "engine/render/effects/particle_system.h"
#include "engine/ui/input.h"

namespace plumfall {

void TouchParticle::OnUpdate() {
  if (!Input::PointerDown()) return;
  clickParticle->Object().SetPosition(ScreenToInterface(Input::PointerPosition()));
  clickParticle->Play();
}

}  // namespace plumfall

/*
 * Plays the common click unless a component on the button's object brings its own sound.
 */
#include "game/ui/click_sound.h"

#include "core/audio/audio_manager.h"
#include "engine/ui/button.h"

namespace plumfall {

void PlayClickSound(Button& button) {
  if (!button.Object().Get<HasOwnClickSound>()) PlaySound("Click");
}

}  // namespace plumfall

/*
 * Hands the building of splashes, popups and mode screens to the template registry, mostly by
 * calling each group's own registration function. The splash goes in here directly, under the path
 * that Devoz holds.
 */
#include "game/play/play_templates.h"

#include "game/play/adventure/adventure_templates.h"
#include "game/play/boosters/booster_templates.h"
#include "game/play/classic/classic_templates.h"
#include "game/play/merge/devoz.h"
#include "game/play/merge/devoz_template.h"
#include "game/play/merge/merge_effects.h"
#include "game/play/screens/screen_templates.h"

namespace plumfall {

void RegisterPlayTemplates() {
  RegisterDevozTemplates();
  Templates::Register(std::string(Devoz::kSplashTemplate), BuildWaterSplash);
  RegisterBoosterPopups();
  RegisterSettingPopup();
  RegisterClassicTemplates();
  RegisterAdventureTemplates();
}

}  // namespace plumfall

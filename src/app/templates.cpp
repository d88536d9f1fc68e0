/*
 * Gathers the template registrations of the kit and the game into one call, made up of one
 * function for each feature. A feature with templates of its own needs its line in
 * RegisterTemplates, since nothing here finds them by itself.
 */
#include "app/assembly.h"
#include "game/building/building_template.h"
#include "game/card_sort/card_sort_templates.h"
#include "game/editor/editor_templates.h"
#include "game/events/events_template.h"
#include "game/menu/menu_template.h"
#include "game/play/play_templates.h"
#include "game/ranking/challenge/challenge_templates.h"
#include "game/ranking/leagues/leagues_template.h"
#include "game/shop/shop_template.h"
#include "game/ui/ui_manager_template.h"
#include "kit/ads/ad_objects.h"
#include "kit/startup/startup_objects.h"

namespace plumfall {

void RegisterTemplates() {
  RegisterStartupTemplates();
  RegisterAdTemplates();
  RegisterSharedPopups();
  RegisterPlayTemplates();
  RegisterChallengeTemplates();
  RegisterLeagueTemplates();
  RegisterBuildingTemplates();
  RegisterEventTemplates();
  RegisterCardSortTemplates();
  RegisterShopTemplates();
  RegisterEditorTemplates();
  RegisterMenuTemplates();
}

}  // namespace plumfall

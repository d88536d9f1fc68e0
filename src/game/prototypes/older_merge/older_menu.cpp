/*
 * Copies the saved best score and watermelon count into the menu's labels at every update, so
 * changed preferences show without a signal, and loads the three maps by their offset from
 * kFirstMapScene.
 */
#include "game/prototypes/older_merge/older_menu.h"

#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/prototypes/older_merge/older_prefs.h"
#include "platform/preferences.h"

namespace plumfall::older_merge {

void MenuHighScore::OnUpdate() {
  if (highScoreText) highScoreText->text = std::to_string(Prefs().GetInt(kHighScoreKey));
  if (CurrentWatermelon) CurrentWatermelon->text = std::to_string(Prefs().GetInt(kWatermelonKey));
}

void SelectMapManager::Map1() const { Scenes::LoadAsync(kFirstMapScene); }

void SelectMapManager::Map2() const { Scenes::LoadAsync(kFirstMapScene + 1); }

void SelectMapManager::Map3() const { Scenes::LoadAsync(kFirstMapScene + 2); }

}  // namespace plumfall::older_merge

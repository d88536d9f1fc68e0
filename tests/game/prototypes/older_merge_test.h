#pragma once
// A whole-game fixture for the older merge scene: the game starts, and then the older menu is loaded in its place.

#include <algorithm>
#include <cstdlib>

#include "base/format.h"
#include "core/audio/audio_manager.h"
#include "engine/scene/scenes.h"
#include "game/play/merge/devoz.h"
#include "game/play/merge/devoz_template.h"
#include "game/play/merge/merge_board_template.h"
#include "game/prototypes/older_merge/drop_control.h"
#include "game/prototypes/older_merge/older_merge_scenes.h"
#include "game/prototypes/older_merge/score_manager.h"
#include "support/menu_test.h"
#include "support/no_ads.h"

namespace plumfall {

class OlderMergeTest : public MenuTest {
 protected:
  static constexpr int kOrchard = older_merge::kFirstMapScene;
  static constexpr int kWinter = older_merge::kFirstMapScene + 2;

  void SetUp() override {
    afterStart = WithholdTestAds;
    LaunchInMenu();
    // The older scene brings its own music.
    AudioManager::Require().StopAllMusic();
    older_merge::RegisterOlderMergeScenes();
    Open(older_merge::kOlderMenuScene);
  }

  void Open(int scene) {
    Scenes::LoadAsync(scene);
    ASSERT_TRUE(RunUntil([scene] { return Scenes::ActiveIndex() == scene; }));
    Wait(0.5f);
  }

  static older_merge::DropControl& Control() { return *FindComponent<older_merge::DropControl>(); }
  static older_merge::ScoreManager& Score() { return *FindComponent<older_merge::ScoreManager>(); }

  // A fruit of the map's own templates, falling from there.
  static Handle<Devoz> Place(DevozType type, Vec2 at) {
    const older_merge::DropControl& control = Control();
    GameObject& holder =
        Instantiate(control.devozTemplates.at(static_cast<size_t>(type)).build, control.fruitsParent.Get());
    holder.SetPosition(at);
    Devoz& fruit = *holder.GetInChildren<Devoz>();
    fruit.Initialize();
    fruit.EnablePhysic();
    return fruit;
  }

  // Two fruits side by side on the floor, which touch at once.
  static void PlacePair(DevozType type, float x = 0) {
    const float y = BoardLayout{}.floor + DevozRadius(type);
    for (const float side : {-1.0f, 1.0f}) Place(type, {x + side * 0.9f * DevozRadius(type), y});
  }

  // The types on the board, smallest first.
  static std::vector<DevozType> OnBoard() {
    std::vector<DevozType> types;
    for (const Devoz* fruit : Control().fruitsParent->GetAllInChildren<Devoz>()) types.push_back(fruit->devozType);
    std::ranges::sort(types);
    return types;
  }

  // With PLUMFALL_SHOT_DIR set, the frame goes there as NAME.png, for a person to look at.
  void ShotForReview(std::string_view name) const {
    if (const char* folder = std::getenv("PLUMFALL_SHOT_DIR")) Shot(Format("{}/{}.png", folder, name));
  }
};

}  // namespace plumfall

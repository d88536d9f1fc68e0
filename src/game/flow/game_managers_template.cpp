/*
 * Creates the data managers first and GameManager last, and hands back the object that the other
 * managers go under.
 */
#include "game/flow/game_managers_template.h"

#include "game/data/config_manager.h"
#include "game/data/data_manager.h"
#include "game/data/data_user_manager.h"
#include "game/data/heart_manager.h"
#include "game/data/user_manager.h"
#include "game/flow/game_manager.h"

namespace plumfall {

GameObject& AddGameManagers(GameObject& parent) {
  auto& data = parent.AddChild("DataManager").Add<DataManager>();
  data.Object().AddChild("DataUserManager").Add<DataUserManager>();
  parent.AddChild("ConfigManager").Add<ConfigManager>();
  auto& hearts = parent.AddChild("HeartManager").Add<HeartManager>();

  GameObject& managers = parent.AddChild("Managers");
  managers.Add<ManagerRegistry>();
  managers.AddChild("UserManager").Add<UserManager>();

  auto& game = parent.AddChild("GameManager").Add<GameManager>();
  // GameManager uses dataManager as soon as it is created, so these handles must be filled while
  // the template is still being built.
  game.dataManager = data;
  game.heartManager = hearts;
  game.levelItemsContainer = game.Object().AddChild("levelItemsContainer");
  return managers;
}

}  // namespace plumfall

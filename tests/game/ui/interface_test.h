#pragma once
// The running game with its own screens and popups out of the way, for tests of the shared interface.

#include "game/data/wallet.h"
#include "game/flow/game_manager.h"
#include "game/ui/tutorial/ui_tutorial.h"
#include "game/ui/ui_template.h"
#include "support/game_test.h"

namespace plumfall {

class InterfaceTest : public GameTest {
 protected:
  void SetUp() override {
    beforeStart = [] { Prefs().SetInt("time_splash_scr", 1); };
    afterStart = [] {
      GameManager::hooks->showMainMenu.Clear();
      GameManager::hooks->queueNewDayPopups.Clear();
      GameManager::hooks->queueOpenGamePopups.Clear();
      GameManager::hooks->showBanner.Clear();
    };
    Launch();
    AwaitLoaded();
    UIManager::hooks->openMiniShop.Clear();
    UIManager::hooks->openMiniShop.Connect(nullptr, [this](ShopGoods goods, const Action&) { shops.push_back(goods); });
  }

  void AwaitLoaded() {
    GameManager::OnLoadingCompleted->Connect(nullptr, [this] { loaded_ = true; });
    ASSERT_TRUE(RunUntil([this] { return std::exchange(loaded_, false); }));
    Wait(1);
  }

  // An empty object that fills the screen layer.
  static GameObject& Page() { return ui::Group(*UIManager::Require().screenHolder, "page"); }

  static void SetTickets(int tickets) { Wallet::AddTicket(tickets - Wallet::Ticket(), "test"); }
  static void SetCoins(int coins) { Wallet::AddCoin(coins - Wallet::Coin(), "test"); }
  static void SetHearts(int hearts) { Wallet::AddHeart(hearts - Wallet::Heart(), "test"); }
  static DataResource Line(RES_type type, int amount) { return {DataTypeResource(type), amount}; }

  // The mini shops that were asked for.
  std::vector<ShopGoods> shops;

 private:
  bool loaded_ = false;
};

}  // namespace plumfall

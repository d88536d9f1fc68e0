#pragma once
// What the shared interface asks of the features above it. The application connects these.

#include "base/signal.h"

namespace plumfall {

// The numbers are the mini shop's types.
enum class ShopGoods { Tickets = 0, Gold = 1 };

struct UIHooks {
  // Open the mini shop on those goods, with that close callback, which may be empty.
  Signal<ShopGoods, const Action&> openMiniShop;
  // Swipe the main menu to its shop tab and scroll to those goods.
  Signal<ShopGoods> openShopTab;
  // Show the card-sort play screen and deal its board again. Raised behind a transition.
  Signal<> replayCardSort;
};

}  // namespace plumfall

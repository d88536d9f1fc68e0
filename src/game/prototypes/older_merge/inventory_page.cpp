/*
 * Fills the page with inventorysize slots on start, each made without a parent, then moved under
 * the content panel and remembered in listOfUIItems.
 */
#include "game/prototypes/older_merge/inventory_page.h"

#include "base/log.h"

namespace plumfall::older_merge {

void UIInventoryPage::OnStart() {
  for (int i = 0; i < inventorysize; ++i) {
    auto& item = Instantiate<UIInventoryItem>(itemPredfab, nullptr, "item");
    LogInfo("{}", item.Object().name);
    item.Object().SetParent(contentPanel.Get());
    item.Object().SetLocalScale(1);
    listOfUIItems.emplace_back(item);
  }
}

}  // namespace plumfall::older_merge

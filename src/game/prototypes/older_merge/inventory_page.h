#pragma once
// The older scene's inventory: a page of empty slots, made when the page first opens.

#include <vector>

#include "engine/scene/templates.h"

namespace plumfall::older_merge {

// One slot. It holds nothing yet.
class UIInventoryItem final : public Component {};

class UIInventoryPage final : public Component {
 public:
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }

  // Its root carries a UIInventoryItem.
  Template itemPredfab;
  Handle<GameObject> contentPanel;
  std::vector<Handle<UIInventoryItem>> listOfUIItems;
  int inventorysize = 10;

 private:
  void OnStart() override;
};

}  // namespace plumfall::older_merge

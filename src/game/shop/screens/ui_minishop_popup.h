#pragma once
// The ticket packs or the gold packs in a popup, for a player who is short of them. Open it with OpenMiniShop.

#include <vector>

#include "engine/scene/templates.h"
#include "game/shop/screens/shop_cells.h"
#include "game/ui/popup_ui.h"
#include "game/ui/ui_hooks.h"

namespace plumfall {

class UIMinishopPopup : public PopupUI {
 public:
  void Initialize(UIManager& manager) override;
  void Setup(ShopGoods type);

  Handle<Button> btnClose;
  Handle<Text> txtTitle;
  std::vector<PackType> ticketPackTypes;
  std::vector<PackType> goldPackTypes;
  // One kind of cell serves both.
  Template ticketPackPf;
  Handle<GameObject> ticketPackHolder;

 private:
  std::vector<Handle<TicketPack>> listTicketPack_;
};

}  // namespace plumfall

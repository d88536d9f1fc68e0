/*
 * One popup serves as ticket shop or gold shop: Setup picks the title and the pack types, then
 * fills the one shared list of cells, while Initialize only wires the close button.
 */
#include "game/shop/screens/ui_minishop_popup.h"

#include "core/util/master_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/language/mutil_language.h"

namespace plumfall {

void UIMinishopPopup::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  btnClose->onClick.Connect(this, [this] { Hide(); });
}

void UIMinishopPopup::Setup(ShopGoods type) {
  // Any type other than Tickets is treated as gold.
  const bool sellsTickets = type == ShopGoods::Tickets;
  const std::vector<PackType>& types = sellsTickets ? ticketPackTypes : goldPackTypes;
  txtTitle->text = Localised(sellsTickets ? "shop_tickets" : "shop_gold");
  MasterHelper::InitListObj(types, ticketPackPf, listTicketPack_, *ticketPackHolder,
                            [&](TicketPack& cell, int i) { ShowPackIn(cell, types[i], LogBuyPack::mini_shop); });
}

}  // namespace plumfall

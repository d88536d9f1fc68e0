/*
 * Wires up the panel's buttons: three add a fixed amount to the wallet at each press, and the
 * fourth hides the panel.
 */
#include "game/menu/cheat_panel.h"

#include "engine/ui/button.h"
#include "game/data/wallet.h"

namespace plumfall {

void CheatPanel::OnCreate() {
  addGoldButton->onClick.Connect(this, &CheatPanel::AddGold);
  addTicketButton->onClick.Connect(this, &CheatPanel::AddTicket);
  addHammerButton->onClick.Connect(this, &CheatPanel::AddHammer);
  closeButton->onClick.Connect(this, &CheatPanel::Close);
}

void CheatPanel::AddGold() { Wallet::AddCoin(kGold, {}); }
void CheatPanel::AddTicket() { Wallet::AddTicket(kTickets, {}); }
void CheatPanel::AddHammer() { Wallet::AddHammer(kHammers, {}); }

}  // namespace plumfall

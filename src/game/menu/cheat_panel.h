/*
 * Declares the panel, with the amount of each gift as a constant.
 */
#pragma once
// The developer's source of coins, tickets and hammers.

#include "engine/scene/component.h"

namespace plumfall {

class Button;

class CheatPanel : public Component {
 public:
  static constexpr int kGold = 10'000;
  static constexpr int kTickets = 100;
  static constexpr int kHammers = 100;

  void AddGold();
  void AddTicket();
  void AddHammer();
  // Only deactivates the object, so the connections made in OnCreate are kept for when it is shown
  // again.
  void Close() { Object().SetActive(false); }

  Handle<Button> addGoldButton;
  Handle<Button> addTicketButton;
  Handle<Button> addHammerButton;
  Handle<Button> closeButton;

 private:
  void OnCreate() override;
};

}  // namespace plumfall

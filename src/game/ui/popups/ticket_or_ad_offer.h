#pragma once
// The base of the popups that sell one thing for a ticket or for a rewarded ad.

#include <string_view>

#include "core/events/notice.h"
#include "core/resources/data_resource.h"
#include "game/ui/popup_ui.h"

namespace plumfall {

class Button;
class Text;

// It answers once in each showing, and then hides. Without a ticket, or without the ad's reward, it stays open.
class TicketOrAdOffer : public PopupUI {
 public:
  void Initialize(UIManager& manager) override;
  void Show(Action closeCallback) override;
  void Hide() override;

  void Ticket();
  void ShowAds();
  virtual void Close() { Answer(Choice::Declined); }

  Handle<Button> ticketButton;
  Handle<Button> adButton;
  Handle<Button> closeButton;
  // Red while the player has no ticket. May be absent.
  Handle<Text> ticketText;

 protected:
  enum class Choice { Declined, Ticket, Ad };

  // The names under which an offer appears in the wallet's, the ad manager's and the backend's records.
  struct Terms {
    std::string_view spendPlace;
    std::string_view buyPlace;
    std::string_view adPlacement;
    std::string_view adPlace;
    std::string_view adClaim;
    bool spendsBeforeReporting = false;
  };

  explicit TicketOrAdOffer(const Terms& terms) : terms_(terms) {}

  void Answer(Choice choice);
  // Tells the caller.
  virtual void Report(Choice choice) = 0;
  // What the ad earns, for the log.
  [[nodiscard]] virtual std::vector<DataResource> AdGoods() const { return {}; }

 private:
  void SpendTicket() const;
  void UpdateText(NoticeValue = {});

  Terms terms_;
  bool answered_ = false;
};

}  // namespace plumfall

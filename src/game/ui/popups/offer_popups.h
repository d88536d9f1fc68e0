#pragma once
// The second chances of a play. Show one, then call its Setup. None of them touches the board.

#include <functional>

#include "game/ui/popups/ticket_or_ad_offer.h"

namespace plumfall {

// The revive, once the fruits have crossed the line.
class UIContinue : public TicketOrAdOffer {
 public:
  static constexpr int kDeclined = 0;
  static constexpr int kContinue = 1;

  UIContinue();
  void Setup(std::function<void(int)> callBack) { callBack_ = std::move(callBack); }

 private:
  void Report(Choice choice) override;

  std::function<void(int)> callBack_;
};

// An offer of seconds. Its callback hears how many were bought: 0 when it was declined.
class TimeOffer : public TicketOrAdOffer {
 public:
  Handle<Text> ticketTimeText;
  Handle<Text> adsTimeText;

 protected:
  using TicketOrAdOffer::TicketOrAdOffer;
  void Offer(float ticketSeconds, float adSeconds, std::function<void(float)> callBack);

 private:
  void Report(Choice choice) override;

  float timeTicket_ = 0;
  float timeAds_ = 0;
  std::function<void(float)> callBack_;
};

// When a timed level has run out.
class UIBuyMorePopup : public TimeOffer {
 public:
  UIBuyMorePopup();
  void Setup(std::function<void(int)> callBack);
  // Shrinks away before it answers.
  void Close() override;
};

// At the start of a timed level.
class UIBonusTimePopup : public TimeOffer {
 public:
  UIBonusTimePopup();
  void Setup(std::function<void(float)> callBack);

  Handle<Text> levelText;
};

// A badge that announces bonus seconds.
class VisualBonusTimeLevel : public Component {
 public:
  void SetBonusTime(int bonusTime, Action onDone);

  Handle<GameObject> obj;
  Handle<Text> txtBonusTime;

 private:
  void OnDisable() override;
};

}  // namespace plumfall

#pragma once
// The seven-day cycle of ticket rewards, and the screen on which a claim is collected.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/templates.h"
#include "game/data/pending_rewards.h"
#include "game/ui/popup_ui.h"

namespace plumfall {

class Button;
class Image;
class ItemFlyUI;
class Text;

struct DailyInfo {
  void Fields(Archive& a);

  // The number on the cell.
  std::string day;
  int ticketAmount = 0;
  Sprite ticketSprite;
};

struct DailyReward {
  static constexpr std::string_view kPath = "Data/DailyReward";

  void Fields(Archive& a);

  std::vector<DailyInfo> dailiesReward;
};

// One day's cell.
class DayReward : public Component {
 public:
  Handle<Text> cunrrentDay;
  Handle<Text> ticketAmount;
  Handle<Image> reward;
  // The marks of the day that can be claimed, and of one that is past.
  Handle<GameObject> today;
  Handle<GameObject> rewarded;
};

class DailyRewardPopup : public PopupUI {
 public:
  [[nodiscard]] static bool IsClaimable();
  // Launches advance the cycle, but it begins with the first claim: until then the day to show and claim is the first.
  static void BeginCycle();

  void Initialize(UIManager& manager) override;
  void Show(Action closeCallback) override;
  void InstallDayReward();
  // Marks the day that can be claimed and those past, and offers the claim while there is one. Also as a day begins
  // with the popup open.
  void UpdateDisplay();
  void HideUI() { Hide(); }
  void ClaimButton();
  // Twice the tickets, for a rewarded ad.
  void ClaimDoubleButton();

  // They build a DayReward; the seventh day has its own.
  Template dayInfoPref;
  Template day7InfoPref;
  Handle<GameObject> dayInfoHolder;
  Handle<Button> closeButton;
  Handle<Button> claimButton;
  Handle<Button> claimDoubleButton;
  // Takes the place of the two claim buttons.
  Handle<GameObject> comeBackText;

 private:
  std::vector<Handle<DayReward>> days_;
};

class UITicketReward : public PopupUI {
 public:
  void Initialize(UIManager& manager) override;
  // Right after showing it. From here on the tickets are the player's, even if the game ends before the tap.
  void Setup(int tickets);
  // Only the first tap of a showing pays.
  void ClaimReward();
  // Gives the seconds of the flight.
  float CollectTicketVisual();

  // Covers the whole popup.
  Handle<Button> panel;
  Handle<Text> ticketReward;
  // Shown before the tap, and after it.
  Handle<GameObject> rewardGO;
  Handle<GameObject> visualGO;
  Handle<ItemFlyUI> ticketFlyFX;

 private:
  Handle<GameObject> ticketPos_;
  int ticketAmount_ = 0;
  PendingRewardId pending_ = PendingRewardId::None;
};

}  // namespace plumfall

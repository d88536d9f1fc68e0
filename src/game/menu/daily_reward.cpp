/*
 * Shows the packaged days as cells and pays the current day's tickets, singly or doubled after an
 * ad. A day is claimable while the last rewarded day differs from the login day, both kept by
 * DataManager, and the marks and buttons are drawn from that test. Both claim buttons go through
 * ClaimToday, which marks the day and opens the ticket popup. That popup holds the tickets as a
 * pending reward and credits them when its panel is tapped.
 */
#include "game/menu/daily_reward.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/log_event_manager.h"
#include "game/data/data_manager.h"
#include "game/data/record_fields.h"
#include "game/flow/game_manager.h"
#include "game/menu/ui_main_menu_screen.h"
#include "game/ui/ads_helper_wrapper.h"
#include "game/ui/effects/item_fly_ui.h"
#include "game/ui/ui_manager.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

constexpr int kLastDay = 7;
constexpr char kLogPlace[] = "daily_reward";
constexpr float kCounterDelay = 0.3f;
constexpr float kCollectSeconds = 1;

const std::vector<DailyInfo>& Days() { return PackagedTable<DailyReward>(DailyReward::kPath).dailiesReward; }

std::vector<DataResource> Tickets(int amount) { return {{DataTypeResource(RES_type::TICKET), amount}}; }

// Marks today as claimed and presents its tickets. Gives how many: 0 when there is nothing to claim. A popup left open
// across midnight claims the day that has begun, as a start on that day would, and not the day before it as well; the
// first claim of all, then too, is the cycle's first day.
int ClaimToday(int multiple) {
  GameManager::Require().CatchUpNewDay();
  DailyRewardPopup::BeginCycle();
  if (!DailyRewardPopup::IsClaimable()) return 0;
  const int day = DataManager::DailyLogin();
  // Days count from 1 and the table from 0, so day 3 reads row 2. With seven rows, days 0 and 8
  // are both turned away here.
  if (day < 1 || day > std::ssize(Days())) {
    LogInfo("No_rewards");
    return 0;
  }
  const int tickets = Days()[day - 1].ticketAmount * multiple;
  // Marked before the popup opens, so another claim on the same day finds nothing claimable and
  // gets 0.
  DataManager::SetLastDayRewarded(day);
  ShowPopup<UITicketReward>()->Setup(tickets);
  return tickets;
}

}  // namespace

void DailyInfo::Fields(Archive& a) {
  a.Field("day", day);
  a.Field("ticketAmount", ticketAmount);
  SpriteField(a, "ticketSprite", ticketSprite);
}

void DailyReward::Fields(Archive& a) { a.Field("dailiesReward", dailiesReward); }

bool DailyRewardPopup::IsClaimable() { return DataManager::LastDayRewarded() != DataManager::DailyLogin(); }

// A negative last rewarded day means that nothing has been claimed yet. The login day is then put
// back to 1, so the cycle starts at its first reward however late the first claim comes.
void DailyRewardPopup::BeginCycle() {
  if (DataManager::LastDayRewarded() < 0) DataManager::SetDailyLogin(1);
}

void DailyRewardPopup::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  closeButton->onClick.Connect(this, &DailyRewardPopup::HideUI);
  claimButton->onClick.Connect(this, &DailyRewardPopup::ClaimButton);
  claimDoubleButton->onClick.Connect(this, &DailyRewardPopup::ClaimDoubleButton);
  InstallDayReward();
}

void DailyRewardPopup::InstallDayReward() {
  int day = 0;
  for (const DailyInfo& row : Days()) {
    // The position in the table picks the template and names the cell; the row's own day is used
    // only for the label.
    ++day;
    auto& cell =
        Instantiate<DayReward>(day == kLastDay ? day7InfoPref : dayInfoPref, dayInfoHolder.Get(), Format("day{}", day));
    cell.cunrrentDay->text = Localised("day_x", row.day);
    cell.ticketAmount->text = Format("x{}", row.ticketAmount);
    cell.reward->sprite = row.ticketSprite;
    days_.emplace_back(cell);
  }
}

void DailyRewardPopup::Show(Action closeCallback) {
  PopupUI::Show(std::move(closeCallback));
  UpdateDisplay();
}

void DailyRewardPopup::UpdateDisplay() {
  BeginCycle();
  for (int day = 1; day <= std::ssize(days_); ++day) {
    DayReward* cell = days_[day - 1].Get();
    if (!cell) continue;
    // On login day 3, unclaimed, cells 1 and 2 show as rewarded and cell 3 as today's. Once it is
    // claimed, cells 1 to 3 show as rewarded and none as today's.
    const bool isWaiting = day == DataManager::DailyLogin() && IsClaimable();
    cell->today->SetActive(isWaiting);
    cell->rewarded->SetActive(day <= DataManager::DailyLogin() && !isWaiting);
  }
  claimButton->Object().SetActive(IsClaimable());
  claimDoubleButton->Object().SetActive(IsClaimable());
  comeBackText->SetActive(!IsClaimable());
}

void DailyRewardPopup::ClaimButton() {
  const int tickets = ClaimToday(1);
  if (tickets == 0) return;
  LogEventManager::LogClaim(Tickets(tickets), kLogPlace, LogContext::Adventure());
  Hide();
}

void DailyRewardPopup::ClaimDoubleButton() {
  // Spares the player an ad with nothing to gain. ClaimToday checks again afterwards, as the day
  // may have changed or been claimed while the ad ran.
  if (!IsClaimable()) return;
  // An ad that has been watched pays, also when the popup has gone meanwhile.
  AdsHelperWrapper::ShowGift("Continue_game", [popup = Handle(this)](AD_State state) {
    if (state != AD_State::AD_REWARD_OK) return;
    const int tickets = ClaimToday(2);
    if (tickets == 0) return;
    LogEventManager::LogAdsReward(Tickets(tickets), kLogPlace, "claim_x2_ticket", LogContext::Adventure());
    if (popup) popup->Hide();
  });
}

void UITicketReward::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  // Without an active main menu ticketPos_ stays empty, and the claim then goes ahead without the
  // flying tickets.
  if (const auto menu = manager.GetScreenActive<UIMainMenuScreen>()) ticketPos_ = menu->ticket;
  visualGO->SetActive(false);
  panel->onClick.Connect(this, &UITicketReward::ClaimReward);
}

void UITicketReward::Setup(int tickets) {
  ticketAmount_ = tickets;
  ticketReward->text = Format("x{}", tickets);
  pending_ = PendingRewards::Hold(Tickets(tickets), "daily_rewarded");
}

void UITicketReward::ClaimReward() {
  if (pending_ == PendingRewardId::None) return;
  // The exchange empties pending_ as the reward is credited, so a second tap before the popup
  // hides stops at the check above.
  PendingRewards::Credit(std::exchange(pending_, PendingRewardId::None), kCounterDelay);
  rewardGO->SetActive(false);
  visualGO->SetActive(true);
  // Unscaled, like the delayed hide below, so that both still run if game time is slowed or
  // stopped.
  TweenFade(*veil, 0, kCounterDelay).SetUnscaled().SetId(this);
  CollectTicketVisual();
  DelayedCall(this, kCollectSeconds, TimeMode::Unscaled, [this] { Hide(); });
}

float UITicketReward::CollectTicketVisual() {
  if (!ticketPos_) return 0;
  // The tickets fly one by one for longer than this popup lasts, so the menu takes them over.
  GameObject& flight = ticketFlyFX->Object();
  flight.SetParent(&ticketPos_->GetInParents<ScreenUI>()->Object());
  return ticketFlyFX->AnimateTicket(*ticketPos_, ticketAmount_, [held = Handle(flight)](int index, int count) {
    // Moved out of this popup, the flight has to be removed separately: with five tickets, the
    // call for index 4 destroys it.
    if (held && index == count - 1) held->Destroy();
  });
}

}  // namespace plumfall

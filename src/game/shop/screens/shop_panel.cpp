#include "game/shop/screens/shop_panel.h"

#include "core/events/game_event.h"
#include "core/events/master_observer.h"
#include "core/time/mg_time.h"
#include "core/util/master_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/backend/log_event_manager.h"
#include "game/data/preference.h"
#include "game/ui/ads_helper_wrapper.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

constexpr Preference<int> kFreeTicketsTaken{"free_ticket_count"};
// An unreadable time reads as 0, and so as an earlier day.
constexpr Preference<int64_t> kFreeTicketsReset{"free_ticket_time_check"};
constexpr char kFreeTicketPlace[] = "free_ticket";

// The free tickets start again on each new day.
void BeginFreeTicketDay() {
  if (!MGTime::IsNewDay(kFreeTicketsReset.Get())) return;
  kFreeTicketsReset.Set(MGTime::GetUtcTime());
  kFreeTicketsTaken.Set(0);
}

}  // namespace

Vec2 ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(ScrollView& view, const GameObject& child) {
  RebuildLayout(view.Object());
  return {0, std::clamp(view.OffsetOf(child), 0.0f, view.MaxOffset())};
}

void ShopPanel::Initialize(ScreenUI& menu) {
  MenuTabPanel::Initialize(menu);
  claimTicketButton->onClick.Connect(this, &ShopPanel::ClaimTicket);
  // A day that begins with the shop open starts the row again at once, so the next claim counts against that day.
  GameEvent::OnNewDay->Connect(this, &ShopPanel::UpdateFreeTicket);
  // A pack can also be bought up in its popup, above this page.
  MasterObserver::GetObservable(notice::kPurchaseSuccess, -1).Subscribe(this, [this](NoticeValue) { FillCells(); });
}

void ShopPanel::Active() {
  MenuTabPanel::Active();
  // The store may have named its prices, or the language changed, since the last visit.
  FillCells();
  UpdateFreeTicket();
}

void ShopPanel::FillCells() {
  MasterHelper::InitListObj(ticketPacks, ticketPackPf, listTicketPack_, *ticketPackHolder,
                            [this](TicketPack& cell, int i) { ShowPackIn(cell, ticketPacks[i], LogBuyPack::shop); });
  MasterHelper::InitListObj(goldPacks, goldPackPf, listGoldPack_, *goldPackHolder,
                            [this](GoldPack& cell, int i) { ShowPackIn(cell, goldPacks[i], LogBuyPack::shop); });
  MasterHelper::InitListObj(packShopInfos, packShopPf, listPack_, *packShopHolder, [this](PackShop& cell, int i) {
    ShowPackIn(cell, packShopInfos[i].packType, LogBuyPack::shop);
    cell.SetBackground(packShopInfos[i].bgSprite);
  });
}

void ShopPanel::MoveContentTo(const GameObject& holder) const {
  scrollRect->SetOffset(ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(*scrollRect, *holder.Parent()).y);
}

void ShopPanel::UpdateFreeTicket() const {
  BeginFreeTicketDay();
  freeDailyTicketObj->SetActive(kFreeTicketsTaken.Get() < kFreeTicketsPerDay);
  countFreeText->text = Localised("free_x_of_y", kFreeTicketsTaken.Get(), kFreeTicketsPerDay);
}

void ShopPanel::ClaimTicket() {
  if (kFreeTicketsTaken.Get() >= kFreeTicketsPerDay) return;
  // The ticket is earned even if the menu has gone by the end of the ad.
  AdsHelperWrapper::ShowGift(kFreeTicketPlace, [panel = Handle<ShopPanel>(this)](AD_State state) {
    if (state != AD_State::AD_REWARD_OK) return;
    // The claim counts against the day on which it is paid, also when that day began during the ad.
    BeginFreeTicketDay();
    kFreeTicketsTaken.Set(kFreeTicketsTaken.Get() + 1);
    const std::vector<DataResource> reward{{DataTypeResource(RES_type::TICKET), 1}};
    LogEventManager::LogAdsReward(reward, LogBuyPack::shop, "claim_x1_ticket", LogContext::Adventure());
    GameEvent::OnReceiveResource->Emit(ETypeReceiveGiftt::popup, kFreeTicketPlace, {}, reward);
    if (panel) panel->UpdateFreeTicket();
  });
}

}  // namespace plumfall

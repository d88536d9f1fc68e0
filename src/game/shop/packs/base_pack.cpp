/*
 * Fills one pack's widgets from its table data and the store's prices, sells its rows, and closes
 * the popup once the pack is not on offer. Initialize binds the manager and the data, connects the
 * buttons the first time and hands over to ReInitialize, which subclasses extend through Fill and
 * InitGroupPack. A tap goes from OnClickBuy to the store, and a successful answer comes back
 * through OnBuySuccess while the popup is open, or goes straight to DeliverPack after that.
 * isDispose_ marks the closed state, and Show clears it.
 */
#include "game/shop/packs/base_pack.h"

#include "base/format.h"
#include "base/saturating.h"
#include "core/time/mg_time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/shop/scheduler/abs_iap_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/list_res_ui.h"
#include "game/ui/widgets/res_ui.h"
#include "kit/language/mutil_language.h"
#include "kit/store/inapp_helper.h"

namespace plumfall {
namespace {

void SetShown(Handle<GameObject> object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShowUnlessEmpty(Handle<GameObject> holder, Handle<Text> label, const std::string& text) {
  if (label) label->text = text;
  SetShown(holder, !text.empty());
}

void TellPlayer(std::string_view key) {
  if (const UIManager* manager = UIManager::Instance()) manager->NotifyContent(Localised(key));
}

}  // namespace

std::string PackCountdownText(int64_t leftMs) {
  // A time already past counts as zero and reads "00:00". The two largest units are shown:
  // 90,061,000 ms is "01d:01h", 3,660,000 ms is "01h:01m" and 61,000 ms is "01:01".
  const TimeSpan left = TimeSpan::FromMs(std::max<int64_t>(leftMs, 0));
  if (left.Days() > 0) return Format("{:02}d:{:02}h", left.Days(), left.Hours());
  if (left.Hours() > 0) return Format("{:02}h:{:02}m", left.Hours(), left.Minutes());
  return Format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

bool ShowPackCountdown(Text& text, const AbsIAPManager& iapManager, const DB_Pack& pack) {
  // A pack without a window has no countdown: the text stays as it is and the answer is true.
  if (pack.timeActive() <= 0) return true;
  // A window of 60 seconds activated at 1,000,000 ms ends at 1,060,000; at 1,050,000 the text is
  // "00:10". The saturating steps keep a huge table value from wrapping round into the past.
  const int64_t end =
      SaturatingAdd(iapManager.GetTimeActive(pack.type), SaturatingMultiply(pack.timeActive(), kMsPerSecond));
  const int64_t left = SaturatingSubtract(end, MGTime::GetUtcTime());
  text.text = PackCountdownText(left);
  return left > 0;
}

std::string PackText(const std::string& key) { return MutilLanguage::getStringWithKeyNormal(key, key); }

void BasePack::Initialize(AbsIAPManager& absIAP, PackType tp, const std::string& place) {
  iapManager = absIAP;
  type = tp;
  where = place;
  data_ = absIAP.GetPromoData(tp);
  // A popup can be initialized again with another pack, but connecting twice would make one tap
  // buy twice.
  if (!std::exchange(isSetup_, true)) Setup();
  ReInitialize();
}

void BasePack::Setup() {
  for (int row = 0; row < std::ssize(packs); ++row) {
    // The row is captured by value, because the loop's variable is gone by the time of a tap.
    packs[row].buyButton->onClick.Connect(this, [this, row] { OnClickBuy(row); });
  }
  if (btnClose) btnClose->onClick.Connect(this, [this] { Hide(); });
}

void BasePack::ReInitialize() {
  if (!data_ || data_->groupData().empty() || !IsOnOffer()) return Hide();
  // Read before the rows are filled, since InitGroupPack and later OnClickBuy choose the price by
  // it.
  hasSale_ = iapManager->IsSale(type);
  const std::vector<GroupPackData>& rows = data_->groupData();
  // Stops at the shorter of the two. With three widgets and two rows the third is not filled, and
  // OnClickBuy ignores a tap on it.
  for (size_t row = 0; row < std::min(packs.size(), rows.size()); ++row) InitGroupPack(packs[row], rows[row]);
  ShowDescriptions();
  if (txtTitle) txtTitle->text = PackText(data_->name());
  SetShown(holdTime, data_->timeActive() > 0);
  if (txtTime) ShowPackCountdown(*txtTime, *iapManager, *data_);
  Fill(rows.front().gifts);
}

void BasePack::ShowDescriptions() const {
  const std::vector<std::string>& lines = data_->des();
  for (size_t row = 0; row < des.size(); ++row) {
    ShowUnlessEmpty(des[row].holdDes, des[row].txtDes, row < lines.size() ? PackText(lines[row]) : "");
  }
}

void BasePack::Fill(const std::vector<DataResource>& gifts) {
  const bool hasBigGift = bigRes && !gifts.empty();
  if (bigRes) bigRes->Object().SetActive(hasBigGift);
  if (hasBigGift) bigRes->Init(gifts.front());
  // Of four gifts, bigRes takes the first and the list the other three; without a bigRes the list
  // takes all four. No gifts give an empty list.
  if (listResUI) listResUI->Init({gifts.begin() + (hasBigGift ? 1 : 0), gifts.end()});
}

void BasePack::InitGroupPack(const GroupPack& group, const GroupPackData& row) {
  const InappHelper* store = InappHelper::Instance();
  const std::string price = store ? store->getPrice(row.sku) : "";
  const std::string salePrice = store && hasSale_ ? store->getPrice(row.saleSku) : "";
  // A sale product for which the store gives no price falls back to the regular one, and the old
  // price stays hidden. OnClickBuy uses the same test, so the button sells what it shows.
  group.txtPrice->text = salePrice.empty() ? price : salePrice;
  if (group.txtOldPrice) {
    group.txtOldPrice->text = price;
    group.txtOldPrice->Object().SetActive(!salePrice.empty());
  }
  ShowUnlessEmpty(group.objXValue, group.txtXValue, row.xValue);
  ShowUnlessEmpty(group.objSaleValue, group.txtSaleValue, row.saleValue);
  SetShown(group.objRemoveAds, store && store->getRemoveAllAds(row.sku));
  SetShown(group.objRemoveAdsFull, store && store->getRemoveAdsFull(row.sku));
  SetShown(group.objVip, store && store->getPointVip(row.sku) > 0);
}

void BasePack::Show() {
  isDispose_ = false;
  Object().SetActive(true);
  // Runs on unscaled time, so a stopped game clock does not leave the panel at scale 0.
  if (popup) TweenScale(*popup, 1, growSeconds).From(0).SetEase(growEase).SetUnscaled();
}

void BasePack::Hide() {
  // Closing can be asked for twice, as when a purchase reaches the limit and a subclass hides as
  // well. Only the first call may take this popup off the scheduler and ask for the next one.
  if (std::exchange(isDispose_, true)) return;
  Object().SetActive(false);
  Object().Destroy();
  iapManager->RemovePromoShow();
  iapManager->ShowPromo(where, true);
}

void BasePack::Deactivate() {
  // Counts as closed from here on, so a purchase answered later goes to DeliverPack instead of
  // OnBuySuccess.
  isDispose_ = true;
  Object().SetActive(false);
}

// True implies that both the manager and the data are set, which overrides can rely on after
// calling this first.
bool BasePack::IsOnOffer() const { return iapManager && data_ && iapManager->IsActive(*data_); }

void BasePack::OnFixedUpdate() {
  // Steps may run before Initialize has given any data.
  if (!data_) return;
  if (txtTime) ShowPackCountdown(*txtTime, *iapManager, *data_);
  // With a countdown shown or not, and however the time passed: a window that ended in the background, with no frame
  // run, ends the popup at its first step.
  if (!IsOnOffer()) Hide();
}

void BasePack::OnClickBuy(int index) {
  if (!data_ || index >= std::ssize(data_->groupData())) return;
  // The taps of a frame come before its steps: a window that ended since the last one has not yet closed the popup.
  if (!IsOnOffer()) return Hide();
  InappHelper* store = InappHelper::Instance();
  const GroupPackData& row = data_->groupData()[index];
  // The product whose price is on the button.
  const bool atSalePrice = store && hasSale_ && !store->getPrice(row.saleSku).empty();
  const PackPurchase purchase{type, index, atSalePrice ? row.saleSku : row.sku, where, row.gifts};

  // The answer can come after the popup is gone, so the callback holds its own purchase and
  // scheduler, and a handle to the popup that it tests before use.
  const auto onAnswer = [self = Handle<BasePack>(this), scheduler = iapManager,
                         purchase](const PurchaseCallback& answer) {
    if (answer.status != PurchaseCallback::kSucceeded) return TellPlayer("purchase_not_completed");
    if (self && !self->IsClosed()) return self->OnBuySuccess(purchase);
    DeliverPack(*scheduler, purchase);
  };
  if (!store || !store->BuyPackage(purchase.sku, where, onAnswer)) TellPlayer("store_unavailable");
}

void BasePack::OnBuySuccess(const PackPurchase& purchase) {
  // The gifts are delivered before Hide can bring up the next popup. A pack below its limit stays
  // open for another purchase.
  DeliverPack(*iapManager, purchase);
  if (iapManager->IsMaxPurchase(type)) Hide();
}

}  // namespace plumfall

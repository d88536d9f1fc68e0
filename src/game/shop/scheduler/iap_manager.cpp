#include "game/shop/scheduler/iap_manager.h"

#include <functional>
#include <string>

#include "base/format.h"
#include "base/saturating.h"
#include "core/events/game_event.h"
#include "core/events/master_observer.h"
#include "core/storage/save_load_util.h"
#include "core/time/mg_time.h"
#include "core/time/since_stamp.h"
#include "engine/scene/templates.h"
#include "game/data/claim_mark.h"
#include "game/data/config_manager.h"
#include "game/data/find_by.h"
#include "game/data/game_status.h"
#include "game/data/player_progress.h"
#include "game/shop/packs/base_pack.h"
#include "game/shop/scheduler/pack_delivery.h"
#include "kit/store/inapp_helper.h"

namespace plumfall {
namespace {

const DataPackage kNoRecord;

// A purchase's goods and its mark of being granted are stored in the preferences, and its count in the pack's file. The
// mark names the purchase by pack, product and the product's count with it; it reaches the disk with the goods, before
// the file, and a start that finds the file one short of it counts the purchase there. Without it a game stopped
// between the file and the preferences would have the store deliver again and count the purchase twice.
constexpr ClaimMark kCountedPurchase{"pack_purchase_counted"};

std::string CountedName(PackType type, const std::string& sku, int count) {
  return Format("{}:{}:{}", static_cast<int>(type), sku, count);
}

bool IsNowWithin(int64_t start, int64_t lengthMs) {
  const int64_t now = MGTime::GetUtcTime();
  return start <= now && now < SaturatingAdd(start, lengthMs);
}

bool HasReachedSale(const DB_PackConfig& config) {
  return config.levelStartSale >= 1 && PlayerProgress::Level() >= config.levelStartSale;
}

PackOccasion Occasion(int level, ELevelDiff levelDiff, const std::string& where, int position) {
  return {level, levelDiff, position, where, MGTime::GetUtcTime()};
}

}  // namespace

void IAPManager::OnCreate() {
  fac_getIAPComposition_.CreateComponents(*this);
  if (!configController) configController = ConfigManager::Instance();
  for (const auto& [type, name] : EnumNames(PackType{})) {
    if (auto record = SaveLoadUtil::LoadData<DataPackage>(DataPackage::FileName(type))) dataPackage_[type] = *record;
  }
  SettleCountedPurchase();
  RegisterListener();
}

// A game stopped between a purchase's preferences and its pack's file has the purchase counted now.
void IAPManager::SettleCountedPurchase() {
  std::string open;
  std::function<bool()> count;
  for (const DB_Pack& entry : dbPack.allPackData) {
    const DB_Pack* pack = GetPromoData(entry.type);
    if (!pack) continue;
    for (const GroupPackData& row : pack->groupData()) {
      for (const std::string& sku : {row.sku, row.saleSku}) {
        std::string name = CountedName(pack->type, sku, RecordOf(pack->type).GetTotalPurchase(sku) + 1);
        if (!kCountedPurchase.IsMarked(name)) continue;
        open = std::move(name);
        count = [this, type = pack->type, sku] {
          dataPackage_[type].SetPurchase(sku, 1, true);
          return Save(type);
        };
      }
    }
  }
  kCountedPurchase.Settle(open, count);
}

void IAPManager::RegisterListener() {
  InappHelper::SubCallback->Connect(this, &IAPManager::OnReceiveSub);
  InappHelper::FakeSubDailyCallback->Connect(this, &IAPManager::OnReceiveSub);
  GameEvent::OnStartGame->Connect(this, &IAPManager::OnStartGame);
  GameEvent::OnNewDay->Connect(this, &IAPManager::OnNewDay);
  // Not sooner, so that the player sees the gifts arrive.
  GameStatus::OnLoadingCompleted->Connect(this, [this] {
    if (InappHelper* store = InappHelper::Instance()) {
      store->ReceiveUnclaimedPurchases(*this, [this](const std::string& sku) { DeliverUnclaimed(*this, sku); });
    }
  });
}

IIAPComponent* IAPManager::FindComponentIAP(const std::string& className) const {
  return fac_getIAPComposition_.GetObj(className);
}

const DB_Pack* IAPManager::GetPromoData(PackType type) {
  DB_Pack* pack = FindBy(dbPack.allPackData, &DB_Pack::type, type);
  const DB_PackConfig* config = pack && configController ? configController->GetPackConfig(type) : nullptr;
  if (!config) return nullptr;
  pack->SetConfig(*config);
  return pack;
}

bool IAPManager::IsActive(PackType packType) {
  const DB_Pack* pack = GetPromoData(packType);
  return pack && IsActive(*pack);
}

bool IAPManager::IsActive(const DB_Pack& promoData) const {
  if (promoData.type == PackType::SubPack) return true;
  if (IsMaxPurchase(promoData)) return false;
  const int64_t activated = GetTimeActive(promoData.type);
  if (promoData.timeActive() <= 0) return activated > 0;
  return IsNowWithin(activated, SaturatingMultiply(promoData.timeActive(), kMsPerSecond));
}

bool IAPManager::IsMaxPurchase(PackType packType) {
  const DB_Pack* pack = GetPromoData(packType);
  return !pack || IsMaxPurchase(*pack);
}

bool IAPManager::IsMaxPurchase(const DB_Pack& promoData) const {
  return promoData.maxNumOfPurchases() >= 1 && GetNumOfPurchase(promoData.type) >= promoData.maxNumOfPurchases();
}

bool IAPManager::IsSale(PackType packType) {
  const DB_Pack* pack = GetPromoData(packType);
  if (!pack || !HasReachedSale(pack->Config())) return false;
  return pack->Config().saleTime < 1 || IsNowWithin(GetTimeStartSale(packType), pack->Config().SaleTimeMs());
}

const DataPackage& IAPManager::RecordOf(PackType type) const {
  const auto found = dataPackage_.find(type);
  return found == dataPackage_.end() ? kNoRecord : found->second;
}

int64_t IAPManager::GetTimeStartSale(PackType promoType) const { return RecordOf(promoType).start_time_sale; }

// A clock set back leaves a window that has begun with its start ahead of the clock, "not yet" begun: its popup and
// its menu button would go for as long as the clock went back. The window begins again from now, so that it stays on
// offer and ends no later than it did, as its countdown says.
int64_t IAPManager::GetTimeActive(PackType promoType) const {
  const auto found = dataPackage_.find(promoType);
  if (found == dataPackage_.end() || found->second.time_active <= 0) return 0;
  int64_t& start = found->second.time_active;
  std::ignore = SinceStamp(MGTime::GetUtcTime(), start, [&](int64_t now) {
    start = now;
    Save(promoType);
  });
  return start;
}

int IAPManager::GetNumOfPurchase(PackType promoType) const { return RecordOf(promoType).GetTotalPurchase(); }

bool IAPManager::Save(PackType type) const {
  return SaveLoadUtil::SaveData(dataPackage_[type], DataPackage::FileName(type));
}

void IAPManager::SetTimeActive(PackType promoType, int64_t v) {
  dataPackage_[promoType].time_active = v;
  Save(promoType);
  // The menu's buttons of a pack that is hidden run no frames to see its window begin.
  MasterObserver::Notify(notice::kActivePack, static_cast<int>(promoType), true);
}

void IAPManager::AddPurchase(PackType type, int /*id*/, const std::string& sku) {
  DataPackage& record = dataPackage_[type];
  record.SetPurchase(sku, 1, true);
  kCountedPurchase.Claim(CountedName(type, sku, record.GetTotalPurchase(sku)), [this, type] { return Save(type); });
}

void IAPManager::SetNumOfPuschase(PackType promoType, const std::string& sku, int v, bool isAdd) {
  dataPackage_[promoType].SetPurchase(sku, v, isAdd);
  Save(promoType);
}

void IAPManager::ActivePack(PackType packType) {
  if (GetTimeActive(packType) <= 0 && !IsMaxPurchase(packType)) SetTimeActive(packType, MGTime::GetUtcTime());
}

void IAPManager::StartSaleIfDue(const DB_Pack& pack) {
  if (!HasReachedSale(pack.Config()) || IsSale(pack.type)) return;
  dataPackage_[pack.type].start_time_sale = MGTime::GetUtcTime();
  Save(pack.type);
}

void IAPManager::ForEachPack(const std::function<void(const DB_Pack&, const IShowPack&)>& visit) {
  for (const DB_Pack& row : dbPack.allPackData) {
    const DB_Pack* pack = GetPromoData(row.type);
    if (const IShowPack* rule = pack ? fac_ShowPack_.GetObj(pack->Config().typeShow) : nullptr) visit(*pack, *rule);
  }
}

void IAPManager::ActivePack() {
  ForEachPack([this](const DB_Pack& pack, const IShowPack& rule) {
    rule.ActivePack(*this, pack.Config(), PlayerProgress::Level());
    StartSaleIfDue(pack);
  });
}

void IAPManager::OnStartGame() {
  ActivePack();
  const PackOccasion login = Occasion(PlayerProgress::Level(), ELevelDiff::Easy, LogBuyPack::open_game, 0);
  ForEachPack([&](const DB_Pack& pack, const IShowPack& rule) { rule.ShowPackOnLogin(*this, pack, login); });
}

void IAPManager::OnNewDay() {
  ActivePack();
  // A day that begins under an offer of the day before, left open, counts that offer as its own.
  const BasePack* open = CurrentPopup();
  const bool isOpen = open && open->Object().ActiveSelf();
  ForEachPack([&](const DB_Pack& pack, const IShowPack&) {
    if (isOpen && open->type == pack.type) return;
    if (pack.Config().activeNewDay && IsActive(pack)) AddPromoWait(pack.type);
  });
}

bool IAPManager::ShowPack(int level, ELevelDiff levelDiff, const std::string& where, int position, int limitShow) {
  if (!configController) {
    TakeAndCall(*OnCloseAllPopup);
    return false;
  }
  const PackOccasion endOfLevel = Occasion(level, levelDiff, where, position);
  ForEachPack([&](const DB_Pack& pack, const IShowPack& rule) {
    StartSaleIfDue(pack);
    rule.ShowPackOnEndGame(*this, pack, endOfLevel);
  });
  const bool stateShow = !listPromoWaitShow_.empty();
  while (limitShow > 0 && std::ssize(listPromoWaitShow_) > limitShow) listPromoWaitShow_.pop_front();
  ShowPromo(where, true);
  return stateShow;
}

void IAPManager::ShowPackControl(int level, ELevelDiff levelDiff, const std::string& where, int position,
                                 Action onCloseAll) {
  if (!configController) return;
  *OnCloseAllPopup = std::move(onCloseAll);
  const PackOccasion endOfLevel = Occasion(level, levelDiff, where, position);
  ForEachPack([&](const DB_Pack& pack, const IShowPack& rule) { rule.ShowPackOnEndGame(*this, pack, endOfLevel); });
  ShowPromo(where, true);
}

int IAPManager::GetShowAmountPackInSection(PackType pack, int pos, int level) const {
  const auto found = countShowPack_.find({pack, pos, level});
  return found == countShowPack_.end() ? 0 : found->second;
}

void IAPManager::AddShowAmountPackInSection(PackType pack, int pos, int level, int value) {
  countShowPack_[{pack, pos, level}] += value;
}

void IAPManager::AddPromoWait(PackType promoType) {
  if (std::ranges::count(listPromoWaitShow_, promoType) == 0) listPromoWaitShow_.push_back(promoType);
}

void IAPManager::ShowPopupPromo(PackType promoType, const std::string& where, bool isWait) {
  const DB_Pack* pack = GetPromoData(promoType);
  if (!pack) return;
  if (isWait) return AddPromoWait(promoType);
  if (const IShowPack* rule = fac_ShowPack_.GetObj(pack->Config().typeShow)) {
    return rule->ShowPopupPromo(*this, *pack, where);
  }
  ShowPopup(*pack, where);
}

BasePack* IAPManager::ShowPopup(const DB_Pack& promoData, const std::string& where) {
  auto* popup = Templates::Instantiate<BasePack>(promoData.prefabDir, holdPopupPack.Get());
  if (!popup) {
    // The packs behind one without a template still get their turn.
    ShowPromo(where, true);
    return nullptr;
  }
  popup->Initialize(*this, promoData.type, where);
  if (popup->IsClosed()) {
    popup->Object().Destroy();
    return nullptr;
  }
  popup->Show();
  curPromoShow_ = popup;
  return popup;
}

BasePack* IAPManager::CurrentPopup() const { return curPromoShow_.Get(); }

void IAPManager::ShowPromo(const std::string& where, bool condition) {
  if (listPromoWaitShow_.empty()) return TakeAndCall(*OnCloseAllPopup);
  if (!condition || (curPromoShow_ && curPromoShow_->Object().ActiveSelf())) return;
  const PackType next = listPromoWaitShow_.front();
  listPromoWaitShow_.pop_front();
  ShowPopupPromo(next, where, false);
}

void IAPManager::OnReceiveSub(const std::string& skuId, int /*daily*/) {
  const DB_Pack* pack = GetPromoData(PackType::SubPack);
  if (pack && FindBy(pack->groupData(), &GroupPackData::sku, skuId)) GameEvent::OnReceiveSubcription->Emit(skuId);
}

bool IAPManager::ComparePriorityPackData(const DB_PackConfig& d1, const DB_PackConfig& d2) {
  return d1.timeActive > 0 || d2.timeActive > 0 ? d2.timeActive < d1.timeActive : d2.priority < d1.priority;
}

}  // namespace plumfall

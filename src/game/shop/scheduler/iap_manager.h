#pragma once
// The offer-pack scheduler. It keeps one save record for each pack, and shows waiting packs one popup at a time.

#include <deque>
#include <map>
#include <tuple>

#include "game/data/data_package.h"
#include "game/shop/scheduler/abs_iap_manager.h"
#include "game/shop/scheduler/pack_components.h"
#include "game/shop/scheduler/show_pack.h"

namespace plumfall {

// It must be created before GameManager, whose start and new-day events fill the wait queue.
class IAPManager final : public AbsIAPManager {
 public:
  using AbsIAPManager::ShowPopup;

  [[nodiscard]] const DB_Pack* GetPromoData(PackType type) override;
  [[nodiscard]] const std::vector<DB_Pack>& GetAllPackData() const override { return dbPack.allPackData; }

  [[nodiscard]] bool IsActive(PackType packType) override;
  [[nodiscard]] bool IsActive(const DB_Pack& promoData) const override;
  [[nodiscard]] bool IsMaxPurchase(PackType packType) override;
  [[nodiscard]] bool IsMaxPurchase(const DB_Pack& promoData) const override;
  [[nodiscard]] bool IsSale(PackType packType) override;
  // Never ahead of the clock.
  [[nodiscard]] int64_t GetTimeActive(PackType promoType) const override;
  [[nodiscard]] int64_t GetTimeStartSale(PackType promoType) const override;
  [[nodiscard]] int GetNumOfPurchase(PackType promoType) const override;

  void ActivePack(PackType packType) override;
  void ActivePack() override;
  void SetTimeActive(PackType promoType, int64_t v) override;
  void RemovePack(PackType packType) override { SetTimeActive(packType, 0); }
  // Counts it on the disk beside its goods, whatever moment the game stops at.
  void AddPurchase(PackType type, int id, const std::string& sku) override;
  void SetNumOfPuschase(PackType promoType, const std::string& sku, int v, bool isAdd);

  void ShowPopupPromo(PackType promoType, const std::string& where, bool isWait) override;
  BasePack* ShowPopup(const DB_Pack& promoData, const std::string& where) override;
  void AddPromoWait(PackType promoType) override;
  void ShowPromo(const std::string& where, bool condition) override;
  [[nodiscard]] BasePack* CurrentPopup() const override;
  void RemovePromoShow() override { curPromoShow_ = nullptr; }

  bool ShowPack(int level, ELevelDiff levelDiff, const std::string& where, int position, int limitShow) override;
  // As ShowPack, without a limit and without starting sales.
  void ShowPackControl(int level, ELevelDiff levelDiff, const std::string& where, int position, Action onCloseAll);
  [[nodiscard]] int GetShowAmountPackInSection(PackType pack, int pos, int level) const override;
  void AddShowAmountPackInSection(PackType pack, int pos, int level, int value) override;

  // True when d1 ranks before d2: the longer window, or between two untimed packs the higher priority.
  [[nodiscard]] static bool ComparePriorityPackData(const DB_PackConfig& d1, const DB_PackConfig& d2);

  Db_PackDataSO dbPack;
  Handle<GameObject> holdPopupPack;
  // ConfigManager, unless another is set.
  const IConfigIAPController* configController = nullptr;

 private:
  void OnCreate() override;
  [[nodiscard]] IIAPComponent* FindComponentIAP(const std::string& className) const override;

  void RegisterListener();
  void OnStartGame();
  void OnNewDay();
  void OnReceiveSub(const std::string& skuId, int daily);

  // Visits the packs that have a configuration and a rule, in the table's order.
  void ForEachPack(const std::function<void(const DB_Pack&, const IShowPack&)>& visit);
  void StartSaleIfDue(const DB_Pack& pack);
  [[nodiscard]] const DataPackage& RecordOf(PackType type) const;
  bool Save(PackType type) const;
  void SettleCountedPurchase();

  FactoryShowPack fac_ShowPack_;
  FactoryGetIAPComposition fac_getIAPComposition_;
  // Mutable, as a read of a window's start moves one that a clock set back left ahead of it.
  mutable std::map<PackType, DataPackage> dataPackage_;
  Handle<BasePack> curPromoShow_;
  std::deque<PackType> listPromoWaitShow_;
  // By pack, position and level.
  std::map<std::tuple<PackType, int, int>, int> countShowPack_;
};

}  // namespace plumfall

#pragma once
// The offer-pack scheduler as the rest of the game sees it: which packs exist for the player, which are on sale, and
// the order of their popups. Times are Unix milliseconds.

#include <cstdint>
#include <string>
#include <vector>

#include "base/app_static.h"
#include "base/signal.h"
#include "base/type_name.h"
#include "engine/scene/component.h"
#include "game/data/manager_registry.h"
#include "game/data/pack_tables.h"

namespace plumfall {

class AbsIAPManager;
class BasePack;

// A helper that keeps the state of one special kind of offer.
class IIAPComponent {
 public:
  virtual ~IIAPComponent() = default;
  virtual void Initialized(AbsIAPManager& iapManager) = 0;
};

class AbsIAPManager : public Component, public IManagerComposition {
 public:
  // Null in a scene without one.
  [[nodiscard]] static AbsIAPManager* Find() { return ManagerRegistry::Find<AbsIAPManager>(); }

  // Runs once, when the wait queue is next found empty.
  static inline AppStatic<Action> OnCloseAllPopup;

  [[nodiscard]] std::string GetName() const final { return "AbsIAPManager"; }

  template <class T>
  [[nodiscard]] T* GetComponentIAP() const {
    return dynamic_cast<T*>(FindComponentIAP(TypeName<T>()));
  }

  // The row with its current configuration; null for a type that lacks either.
  [[nodiscard]] virtual const DB_Pack* GetPromoData(PackType type) = 0;
  [[nodiscard]] virtual const std::vector<DB_Pack>& GetAllPackData() const = 0;

  // A type without a row is inactive, at its cap and not on sale.
  [[nodiscard]] virtual bool IsActive(PackType packType) = 0;
  [[nodiscard]] virtual bool IsActive(const DB_Pack& promoData) const = 0;
  [[nodiscard]] virtual bool IsMaxPurchase(PackType packType) = 0;
  [[nodiscard]] virtual bool IsMaxPurchase(const DB_Pack& promoData) const = 0;
  [[nodiscard]] virtual bool IsSale(PackType packType) = 0;
  [[nodiscard]] virtual int64_t GetTimeActive(PackType promoType) const = 0;
  [[nodiscard]] virtual int64_t GetTimeStartSale(PackType promoType) const = 0;
  [[nodiscard]] virtual int GetNumOfPurchase(PackType promoType) const = 0;

  // Each change is saved at once. A pack that was activated before, or is at its cap, is not activated.
  virtual void ActivePack(PackType packType) = 0;
  // Activates every pack that the player's level allows, and starts the sales that are due.
  virtual void ActivePack() = 0;
  virtual void SetTimeActive(PackType promoType, int64_t v) = 0;
  virtual void RemovePack(PackType packType) = 0;
  virtual void AddPurchase(PackType type, int id, const std::string& sku) = 0;

  // Queues the pack, or shows it at once. `where` is one of LogBuyPack.
  virtual void ShowPopupPromo(PackType promoType, const std::string& where, bool isWait) = 0;
  // Null when the popup closed as it was filled, as that of an inactive pack does.
  virtual BasePack* ShowPopup(const DB_Pack& promoData, const std::string& where) = 0;
  template <class T>
  T* ShowPopup(const DB_Pack& promoData, const std::string& where) {
    return dynamic_cast<T*>(ShowPopup(promoData, where));
  }
  virtual void AddPromoWait(PackType promoType) = 0;
  // Shows the next waiting pack, unless a popup is open or the condition is false.
  virtual void ShowPromo(const std::string& where, bool condition) = 0;
  [[nodiscard]] virtual BasePack* CurrentPopup() const = 0;
  virtual void RemovePromoShow() = 0;

  // The end-of-level pass. A limitShow above 0 keeps only that many of the latest waiting packs. True when any waited.
  virtual bool ShowPack(int level, ELevelDiff levelDiff, const std::string& where, int position, int limitShow) = 0;
  // How often that pass has offered a pack in this run.
  [[nodiscard]] virtual int GetShowAmountPackInSection(PackType pack, int pos, int level) const = 0;
  virtual void AddShowAmountPackInSection(PackType pack, int pos, int level, int value) = 0;

 protected:
  [[nodiscard]] virtual IIAPComponent* FindComponentIAP(const std::string& className) const = 0;
};

}  // namespace plumfall

#pragma once
// The rules by which the scheduler activates and offers a pack. A configuration names its rule in `typeShow`.

#include <cstdint>
#include <string>

#include "core/util/factory_base.h"
#include "game/data/pack_tables.h"

namespace plumfall {

class AbsIAPManager;

// The moment at which a pass runs.
struct PackOccasion {
  int level = 0;
  ELevelDiff levelDiff = ELevelDiff::Easy;
  int position = 0;
  std::string where = {};
  int64_t curTime = 0;
  // Queue the pack instead of showing it at once.
  bool isWait = true;
};

class IShowPack {
 public:
  virtual ~IShowPack() = default;

  [[nodiscard]] virtual EShowPack GetTypeControl() const = 0;
  virtual void ActivePack(AbsIAPManager& iapManager, const DB_PackConfig& dataConfig, int level) const = 0;
  virtual void ShowPackOnEndGame(AbsIAPManager& iapManager, const DB_Pack& promoData, const PackOccasion& at) const = 0;
  virtual void ShowPopupPromo(AbsIAPManager& iapManager, const DB_Pack& promoData, const std::string& where) const = 0;
  virtual void ShowPackOnLogin(AbsIAPManager& iapManager, const DB_Pack& promoData, const PackOccasion& at) const = 0;
};

class ShowPackBase : public IShowPack {
 public:
  void ActivePack(AbsIAPManager& iapManager, const DB_PackConfig& dataConfig, int level) const override;
  // A pack that is not active, such as one whose window has ended, is activated, and offered from the next pass on.
  void ShowPackOnEndGame(AbsIAPManager& iapManager, const DB_Pack& promoData, const PackOccasion& at) const override;
  void ShowPopupPromo(AbsIAPManager& iapManager, const DB_Pack& promoData, const std::string& where) const override;
  void ShowPackOnLogin(AbsIAPManager& iapManager, const DB_Pack& promoData, const PackOccasion& at) const override;
};

class ShowPackNormal final : public ShowPackBase {
 public:
  [[nodiscard]] EShowPack GetTypeControl() const override { return EShowPack::Normal; }
};

class FactoryShowPack : public FactoryBase<EShowPack, IShowPack> {
 public:
  FactoryShowPack();
};

}  // namespace plumfall

/*
 * Decides when a pack is activated and when its popup is requested, at login and after a level.
 * The rules hold no state: activity, purchase caps and offer counts are read from and written to
 * the manager passed in. FactoryShowPack files each rule under the key it reports.
 */
#include "game/shop/scheduler/show_pack.h"

#include "base/log.h"
#include "core/util/master_helper.h"
#include "game/shop/scheduler/abs_iap_manager.h"

namespace plumfall {
namespace {

// A levelLoop of 5 matches levels 10 and 15 but not 12, and lvShow is then ignored. With levelLoop
// below 1 the level must be listed in lvShow, so an empty list matches none. The position has to
// fit as well.
bool IsOfferedAt(const DB_PackConfig& config, const PackOccasion& at) {
  const bool atLevel =
      config.levelLoop >= 1 ? at.level % config.levelLoop == 0 : std::ranges::count(config.lvShow, at.level) > 0;
  return atLevel && (config.showAnyWhere || std::ranges::count(config.posShow, at.position) > 0);
}

}  // namespace

void ShowPackBase::ActivePack(AbsIAPManager& iapManager, const DB_PackConfig& dataConfig, int level) const {
  if (dataConfig.lvActive <= level) iapManager.ActivePack(dataConfig.type);
}

void ShowPackBase::ShowPackOnEndGame(AbsIAPManager& iapManager, const DB_Pack& promoData,
                                     const PackOccasion& at) const {
  const DB_PackConfig& config = promoData.Config();
  if (config.lvActive > at.level) return;
  if (!iapManager.IsActive(promoData)) {
    // A pack that has reached its purchase cap stays inactive.
    if (!iapManager.IsMaxPurchase(promoData)) iapManager.SetTimeActive(promoData.type, at.curTime);
    return;
  }
  const int offers = iapManager.GetShowAmountPackInSection(promoData.type, at.position, at.level);
  // A showInSection of 0 or less means no limit. With 2, the pack is offered at counts 0 and 1 and
  // held back from 2 on.
  if ((config.showInSection > 0 && offers >= config.showInSection) || !IsOfferedAt(config, at)) return;
  // Counted when the popup is requested, so a pack that is only queued uses up one of its offers
  // too.
  iapManager.AddShowAmountPackInSection(promoData.type, at.position, at.level, 1);
  iapManager.ShowPopupPromo(promoData.type, at.where, at.isWait);
}

void ShowPackBase::ShowPopupPromo(AbsIAPManager& iapManager, const DB_Pack& promoData, const std::string& where) const {
  iapManager.ShowPopup(promoData, where);
}

void ShowPackBase::ShowPackOnLogin(AbsIAPManager& iapManager, const DB_Pack& promoData, const PackOccasion& at) const {
  ActivePack(iapManager, promoData.Config(), at.level);
  // Activation comes first, so a pack that has just become active can be offered in this same
  // pass, unlike after a level. Level lists, positions and offer counts play no part here.
  if (promoData.Config().activeOnStart && iapManager.IsActive(promoData)) {
    iapManager.ShowPopupPromo(promoData.type, at.where, at.isWait);
  }
}

FactoryShowPack::FactoryShowPack() {
  for (const auto& type : MasterHelper::GetAllTypesThatImplement<IShowPack, ShowPackNormal>()) {
    std::unique_ptr<IShowPack> rule = type.create();
    // The key is read before the rule is moved into the map. On a repeated key the first rule
    // stays and the later one is dropped.
    const EShowPack key = rule->GetTypeControl();
    if (!dic.emplace(key, std::move(rule)).second) LogError("{} repeats the key of another show rule", type.name);
  }
}

}  // namespace plumfall

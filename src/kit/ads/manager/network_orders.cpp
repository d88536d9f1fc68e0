/*
 * Keeps the adapters by network code and cuts the show orders down to the networks that can serve.
 * The init methods drop unusable codes, then see to the rotation indexes, as the lists may have
 * shrunk. Banner orders are fitted on copies, the others in the rule set itself. When
 * checkSpecialCon returns true it has parsed new orders into that rule set, and the init methods
 * must run again.
 */
#include "kit/ads/manager/network_orders.h"

#include <algorithm>

#include "kit/ads/ads_base.h"
#include "kit/ads/manager/rotation.h"
#include "kit/ads/rules/placement_rules.h"
#include "kit/startup/sdk_manager.h"

namespace plumfall {
namespace {

using namespace ad_network;

// Some codes name a format and share a network's adapter: kAdMobAppOpen is served by the one
// registered under kAdMob.
int AdapterCodeOf(int code) {
  if (code == kAdMobNativeFull || code == kAdMobAppOpen || code == kAdMobMultiNative) return kAdMob;
  return code == kMaxAppOpen ? kMaxPlugIn : code;
}

}  // namespace

void NetworkOrders::Register(int code, Handle<AdsBase> adapter) {
  if (adapter) listAds_[code] = adapter;
}

AdsBase* NetworkOrders::Registered(int code) const {
  const Handle<AdsBase>* adapter = listAds_.Find(code);
  return adapter ? adapter->Get() : nullptr;
}

AdsBase* NetworkOrders::Serving(int code) const {
  AdsBase* adapter = Registered(AdapterCodeOf(code));
  return adapter && adapter->isEnable ? adapter : nullptr;
}

std::vector<AdsBase*> NetworkOrders::Adapters() const {
  std::vector<AdsBase*> adapters;
  for (const auto& [code, adapter] : listAds_) {
    if (adapter) adapters.push_back(adapter.Get());
  }
  return adapters;
}

NetworkCodes NetworkOrders::EnabledCodes() const {
  NetworkCodes codes;
  for (const auto& [code, adapter] : listAds_) {
    if (adapter && adapter->isEnable) codes.push_back(code);
  }
  return codes;
}

void NetworkOrders::Prune(NetworkCodes& codes, std::initializer_list<int> formatCodes) const {
  std::erase_if(codes, [&](int code) {
    // A code that maps to itself is a network's own; a format code passes only if the caller lists
    // it.
    const bool isAllowed = code == AdapterCodeOf(code) || std::ranges::count(formatCodes, code) > 0;
    return !isAllowed || !Serving(code);
  });
}

void NetworkOrders::InitAll() {
  initListBN();
  initListFull();
  initListFull2();
  initListGift();
}

void NetworkOrders::initListBN() {
  const NetworkCodes enabled = EnabledCodes();
  // While no network is ready yet, any of them may turn out to be.
  const auto fit = [&](NetworkCodes codes) {
    // With no network enabled, registration alone keeps a code.
    std::erase_if(codes, [&](int code) { return !Registered(code) || (!enabled.empty() && !Serving(code)); });
    return codes;
  };
  listStepShowBNCircle = fit(rules_.bnStepShowCircle);
  if (listStepShowBNCircle.empty()) {
    listStepShowBNCircle = enabled;
    std::erase_if(listStepShowBNCircle, [](int code) { return code == kAdMobLower || code == kMaxLow; });
  }
  listStepShowBNRe = fit(rules_.bnStepShowRe);
  KeepInside(idxBNShowCircle, listStepShowBNCircle);
  placements_.MergeStoredTable();
}

void NetworkOrders::initListFull() {
  Prune(rules_.fullStepShowCircle, {kAdMobNativeFull, kAdMobMultiNative});
  // Filled after the pruning, which may have emptied the order; with nothing enabled it stays
  // empty.
  if (rules_.fullStepShowCircle.empty()) rules_.fullStepShowCircle = EnabledCodes();
  Prune(rules_.fullStepShowRe, {kAdMobNativeFull});
  KeepInside(idxFullShowCircle, rules_.fullStepShowCircle);
}

void NetworkOrders::initListFull2() {
  for (NetworkCodes* codes : {&rules_.full2StepShowCircle, &rules_.full2StepShowRe}) {
    Prune(*codes, {kAdMobNativeFull, kAdMobAppOpen, kMaxAppOpen});
  }
  KeepInside(idxFull2ShowCircle, rules_.full2StepShowCircle);
}

void NetworkOrders::initListGift() {
  Prune(rules_.giftStepShowCircle, {});
  if (rules_.giftStepShowCircle.empty()) rules_.giftStepShowCircle = EnabledCodes();
  Prune(rules_.giftStepShowRe, {});
  KeepInside(idxGiftShowCircle, rules_.giftStepShowCircle);
}

const SpecialConditionShow* NetworkOrders::CurrentCondition() const {
  const SDKManager* sdk = SDKManager::Instance();
  if (!sdk) return nullptr;
  const int measured = rules_.specialType == 0 ? sdk->counSessionGame : sdk->totalTimePlayGame();
  for (const SpecialConditionShow& condition : rules_.listSpecialShow) {
    // The first match wins and the end is left out: 3 to 5 covers 3 and 4, not 5.
    if (condition.startCon <= measured && measured < condition.endCon) return &condition;
  }
  return nullptr;
}

bool NetworkOrders::checkSpecialCon(bool isForceNew) {
  // A matching range starts below its end, so the reset pair of zeros equals none and the current
  // condition counts as new.
  if (isForceNew) specialRange_ = {};
  const bool wasApplied = std::exchange(isApplySpec_, false);
  fullDeltalTimeCurr_ = rules_.fullDeltatime;

  if (const SpecialConditionShow* condition = CurrentCondition()) {
    const std::pair range{condition->startCon, condition->endCon};
    const bool isNew = std::exchange(specialRange_, range) != range;
    // With fullDeltatime at 30000, a deltal4Show of 45000 replaces it, while 0 or 1 leaves it.
    if (condition->deltal4Show > 1) fullDeltalTimeCurr_ = condition->deltal4Show;
    if (isNew && condition->HasFullStep()) rules_.parSerStepFull(condition->stepFull);
    if (isNew && condition->HasGiftStep()) rules_.parSerStepGift(condition->stepGift);
    isApplySpec_ = condition->HasFullStep() || condition->HasGiftStep();
    if (isApplySpec_) return isNew;
  }
  // Also reached under a condition without steps of its own; orders left by an earlier one then
  // give way to the regular ones.
  if (!wasApplied) return false;
  rules_.parSerStepFull(rules_.stepShowFull);
  rules_.parSerStepGift(rules_.stepShowGift);
  return true;
}

}  // namespace plumfall

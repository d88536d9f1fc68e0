#pragma once
// The registered adapters, and the rule set's orders fitted to those that can serve. Also applies the special
// conditions, which swap orders by session count or play time.

#include <initializer_list>

#include "base/handle.h"
#include "base/ordered_map.h"
#include "kit/ads/rules/object_ads_cf.h"

namespace plumfall {

class AdsBase;
class PlacementRules;

class NetworkOrders {
 public:
  NetworkOrders(ObjectAdsCf& rules, PlacementRules& placements) : rules_(rules), placements_(placements) {}

  // An absent adapter registers nothing.
  void Register(int code, Handle<AdsBase> adapter);
  [[nodiscard]] AdsBase* Registered(int code) const;
  // The enabled adapter under the code, or the one that a format's code stands for.
  [[nodiscard]] AdsBase* Serving(int code) const;
  // In the order of registration.
  [[nodiscard]] std::vector<AdsBase*> Adapters() const;

  void InitAll();
  // Also reads the placement table again.
  void initListBN();
  // These prune the rule set's own lists, until its step strings are next parsed.
  void initListFull();
  void initListFull2();
  void initListGift();

  // True when orders were parsed anew, and so need fitting.
  bool checkSpecialCon(bool isForceNew);
  // The least time between interstitials that is in force, in ms.
  [[nodiscard]] int fullDeltalTimeCurr() const { return fullDeltalTimeCurr_; }

  NetworkCodes listStepShowBNCircle;
  NetworkCodes listStepShowBNRe;
  // Where each rotation stands.
  int idxBNShowCircle = 0;
  int idxFullShowCircle = 0;
  int idxFull2ShowCircle = 0;
  int idxGiftShowCircle = 0;

 private:
  [[nodiscard]] NetworkCodes EnabledCodes() const;
  // Drops what no enabled adapter serves, and every format code but those given.
  void Prune(NetworkCodes& codes, std::initializer_list<int> formatCodes) const;
  [[nodiscard]] const SpecialConditionShow* CurrentCondition() const;

  ObjectAdsCf& rules_;
  PlacementRules& placements_;
  OrderedMap<int, Handle<AdsBase>> listAds_;
  int fullDeltalTimeCurr_ = 0;
  // The start and end of the condition last applied.
  std::pair<int, int> specialRange_;
  bool isApplySpec_ = false;
};

}  // namespace plumfall

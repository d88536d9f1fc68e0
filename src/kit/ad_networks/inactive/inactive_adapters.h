#pragma once
// The adapters of networks that this build has no service for. They stay disabled, so every order drops their codes.

#include <string>
#include <string_view>

#include "kit/ad_networks/common/unavailable_ads.h"

namespace plumfall {

struct ObjectAdsCf;

// Network 6: MAX without the in-house plug-in.
class AdsMax final : public UnavailableAds {
 public:
  [[nodiscard]] std::string getname() const override { return "max"; }
  // The code of the mediated network that the name contains, or else this network's.
  [[nodiscard]] static int getAdsType(std::string_view adsname);
};

// Marks the object of that network's mediation settings, of which this build has none.
class MaxMediationCf : public Component {};

// Network 12.
class AdsToponMe final : public UnavailableAds {
 public:
  [[nodiscard]] std::string getname() const override { return "topon"; }
};

// An adapter whose floors are texts of the rule set. Each set-up makes its format's one placement afresh; a text too
// short to hold an id is first replaced, in the rule set, by the built-in floors.
class RuleFloorAds : public UnavailableAds {
 public:
  void initBanner();
  void initFull();
  void initGift();

 protected:
  struct FloorSource {
    std::string ObjectAdsCf::*rule;
    std::string_view builtInSetting;
    std::string_view failurePrefix;
  };

  RuleFloorAds(FloorSource banner, FloorSource full, FloorSource gift) : banner_(banner), full_(full), gift_(gift) {}

 private:
  template <class Placement>
  void SetUp(PlacementMap<Placement>& map, std::string_view name, const FloorSource& source);

  FloorSource banner_;
  FloorSource full_;
  FloorSource gift_;
};

// Network 8.
class AdsMyTarget final : public RuleFloorAds {
 public:
  AdsMyTarget();
  [[nodiscard]] std::string getname() const override { return "mytarget"; }
};

// Network 9.
class AdsMyYandex final : public RuleFloorAds {
 public:
  AdsMyYandex();
  [[nodiscard]] std::string getname() const override { return "myYandex"; }
};

}  // namespace plumfall

#pragma once
// The scheduler's helpers for the offers that the general rules do not cover: iapManager.GetComponentIAP<T>().

#include <cstdint>
#include <vector>

#include "base/calendar.h"
#include "core/util/factory_base.h"
#include "game/shop/scheduler/abs_iap_manager.h"

namespace plumfall {

class Archive;

// The rhythm of the special, remove-ads and booster offers. A counter's turn comes at each multiple of its rhythm, and
// counting never steps over one.
class ComIAP_ControlPack final : public IIAPComponent {
 public:
  void Initialized(AbsIAPManager& iapManager) override { iapManager_ = &iapManager; }

  [[nodiscard]] static bool CheckShowPack();
  [[nodiscard]] static bool CheckShowPackAds();
  [[nodiscard]] static bool CheckShowPackBooster(PackType packType);
  static void CountShowPack(int value);
  static void CountShowPackAds(int value);
  static void CountShowPackBooster(int value, PackType packType);
  static void ResetCountShowPack();

  // The super pack too, for a player who has bought it before.
  void ActiveSpecialPack() const;
  // The booster packs are activated by level like any other, so this has nothing to do.
  static void ActiveBoosterPack() {}
  // Whether it is this pack's turn. The turn passes on every half hour.
  [[nodiscard]] bool IsActivePackBooster(PackType packType) const;

 private:
  AbsIAPManager* iapManager_ = nullptr;
};

struct DataPackRemoveAds24h {
  void Fields(Archive& a);

  // Unix milliseconds; 0 is none.
  int64_t time_purchase = 0;
};

class ComIAP_RemoveAds24h final : public IIAPComponent {
 public:
  static constexpr const char* kFile = "data_pack_remove_ads_24h.ckw";
  static constexpr int kHours = 24;

  // Hands a saved purchase of the last day over to the ad manager.
  void Initialized(AbsIAPManager& iapManager) override;
  // True while ads are still shown.
  [[nodiscard]] static bool IsActive() { return !IsRemoveAdsFull(); }
  [[nodiscard]] static bool IsRemoveAdsFull();
};

// The half hour that buying the level-time pack opens.
class ComIAP_AddTimeLevelPack final : public IIAPComponent {
 public:
  static constexpr int BonusSecondsLevel = 30;
  static constexpr int MinuteBonus = 30;

  void Initialized(AbsIAPManager& /*iapManager*/) override {}
  static void SetTimeEnd();
  [[nodiscard]] static int64_t GetTimeEnd();
  [[nodiscard]] static bool HasBonusTime(int& timeBonus);
};

struct DataPackWeekend {
  void Fields(Archive& a);

  int64_t timeStart = 0;
  // The starts of the weekends that were bought.
  std::vector<int64_t> timeEventPurchase;
};

// The weekend runs for 48 hours from 00:00 UTC on Saturday.
class ComIAP_PackWeekend final : public IIAPComponent {
 public:
  static constexpr const char* FILE_PACK_WEEKEND = "pack_weekend.aic";
  static constexpr int64_t TimeActive = 2 * kMsPerDay;

  void Initialized(AbsIAPManager& iapManager) override;
  // Moves the window to the latest Saturday, and raises "active_pack_weekend" when that is a new one.
  void ActivePack();
  void AddPurchase();
  [[nodiscard]] bool IsPackActive() const;
  [[nodiscard]] bool IsPurchase() const;
  // The window is open and this weekend has not been bought: its button shows, and its popup sells, only then.
  [[nodiscard]] bool IsOnOffer() const { return IsPackActive() && !IsPurchase(); }
  [[nodiscard]] int64_t TimeStart() const { return data_.timeStart; }

 private:
  AbsIAPManager* iapManager_ = nullptr;
  DataPackWeekend data_;
};

// One of each component, by class name.
class FactoryGetIAPComposition : public FactoryBase<std::string, IIAPComponent> {
 public:
  void CreateComponents(AbsIAPManager& iapManager);
};

}  // namespace plumfall

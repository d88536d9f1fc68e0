/*
 * Wraps a set of integer preferences in static getters and setters. Each call goes straight to the
 * preferences under a fixed key and nothing is cached, so the values outlive the run and need no
 * component to exist. Renaming a key would lose the value that players have stored under it.
 */
#pragma once
// Counters that analytics events may quote. They live in the preferences, so there is nothing to load or save.

#include "engine/scene/component.h"
#include "platform/preferences.h"

namespace plumfall {

class AnalyticCommonParam : public Component {
 public:
  [[nodiscard]] static AnalyticCommonParam* Instance() { return instance_->Get(); }

  [[nodiscard]] static int countShowAdsFull() { return Prefs().GetInt("analy_pr_countShowAdsFull"); }
  // The setters replace the value instead of adding to it. To count one more ad, a caller passes
  // countShowAdsFull() + 1.
  static void SetCountShowAdsFull(int value) { Prefs().SetInt("analy_pr_countShowAdsFull", value); }
  [[nodiscard]] static int countShowAdsGift() { return Prefs().GetInt("analy_pr_countShowAdsGift"); }
  static void SetCountShowAdsGift(int value) { Prefs().SetInt("analy_pr_countShowAdsGift", value); }
  [[nodiscard]] static int spendMoneyBuySkin() { return Prefs().GetInt("analy_pr_spendMoneyBuySkin"); }
  static void SetSpendMoneyBuySkin(int value) { Prefs().SetInt("analy_pr_spendMoneyBuySkin", value); }
  [[nodiscard]] static int selectCurrentGun() { return Prefs().GetInt("analy_pr_selectCurrentGun"); }
  static void SetSelectCurrentGun(int value) { Prefs().SetInt("analy_pr_selectCurrentGun", value); }
  [[nodiscard]] static int spendMoneyBuyGun() { return Prefs().GetInt("analy_pr_spendMoneyBuyGun"); }
  static void SetSpendMoneyBuyGun(int value) { Prefs().SetInt("analy_pr_spendMoneyBuyGun", value); }
  [[nodiscard]] static int totalEarnMoney() { return Prefs().GetInt("analy_pr_totalEarnMoney"); }
  static void SetTotalEarnMoney(int value) { Prefs().SetInt("analy_pr_totalEarnMoney", value); }
  [[nodiscard]] static int totalSpendMoney() { return spendMoneyBuyGun(); }

  // Nothing to do, as the getters and setters above work on the preferences directly.
  static void LoadData() {}
  static void saveData() {}

 private:
  void OnCreate() override {
    // The first object keeps the role while it lives; later ones do not replace it.
    if (!Instance()) *instance_ = this;
  }

  static inline AppStatic<Handle<AnalyticCommonParam>> instance_;
};

}  // namespace plumfall

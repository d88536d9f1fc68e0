#pragma once
// The gameplay settings that the remote configuration stores in the preferences. ConfigManager inherits these members.

#include <string>
#include <string_view>

namespace plumfall {

class RemoteSettings {
 public:
  // Which booster bar is shown. It may be any number: reduce it to the number of bars.
  [[nodiscard]] static int CF_BoosterPosition();
  static void SetCF_BoosterPosition(int value);
  // The extra banners: the master switch, the one for play, and the one for the end panels.
  [[nodiscard]] static int CF_EnableAdsNtCl();
  static void SetCF_EnableAdsNtCl(int value);
  [[nodiscard]] static int CF_EnableAdsNtClIngame();
  static void SetCF_EnableAdsNtClIngame(int value);
  [[nodiscard]] static int CF_EnableAdsNtClPanel();
  static void SetCF_EnableAdsNtClPanel(int value);

  // Groups parted by ",", each of level:frequency pairs parted by "|".
  [[nodiscard]] static std::string CF_PackShowFrequency();
  static void SetCF_PackShowFrequency(std::string_view value);
  // level:pack pairs parted by "|".
  [[nodiscard]] static std::string CF_PackShowMenu();
  static void SetCF_PackShowMenu(std::string_view value);
  // feature:level pairs parted by "|".
  [[nodiscard]] static std::string CF_FeatureSystem();
  static void SetCF_FeatureSystem(std::string_view value);
  // The JSON of a BonusTimeSystem.
  [[nodiscard]] static std::string CF_BonusTimeSystem();
  static void SetCF_BonusTimeSystem(std::string_view value);
  // A JSON array of ConfigShowAdsBreak.
  [[nodiscard]] static std::string CF_AdsBreakSys();
  static void SetCF_AdsBreakSys(std::string_view value);
  [[nodiscard]] static std::string CF_LevelOrder();
  static void SetCF_LevelOrder(std::string_view value);

  // The backend's API address; empty when the settings name no backend.
  [[nodiscard]] static std::string CF_DomainServer();
  static void SetCF_DomainServer(std::string_view value);
};

}  // namespace plumfall

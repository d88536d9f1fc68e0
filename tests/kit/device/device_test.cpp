#include "desktop/device/device_stand_in.h"
#include "kit/device/country_code_util.h"
#include "kit/device/game_helper.h"
#include "kit/startup/sdk_manager.h"
#include "platform/java_registry.h"
#include "support/game_test.h"

namespace plumfall {
namespace {

using Device = GameTest;

TEST_F(Device, LearnsItsCountryAndKeepsItsIdentity) {
  beforeStart = [] { Settings().Set("device.country", "DE"); };
  Launch();
  Wait(0.2f);
  const std::string deviceId = GameHelper::Instance()->deviceid();
  const std::string adsId = GameHelper::Instance()->AdsIdentify();
  EXPECT_EQ(Prefs().GetString("mem_countryCode"), "de");
  EXPECT_EQ(deviceId.size(), 32u);
  EXPECT_FALSE(SDKManager::isDeviceTest());

  Prefs().SetString("key_ads_identify", "00000000-0000-0000-0000-000000000000");
  Restart();
  // No time has passed since the restart, so the country can only come from the preferences.
  EXPECT_EQ(GameHelper::Instance()->countryCode(), "de");
  EXPECT_EQ(GameHelper::Instance()->AdsIdentify(), "");
  Wait(0.2f);
  EXPECT_EQ(GameHelper::Instance()->AdsIdentify(), adsId);
  // The list takes effect on the next call, without a restart.
  Settings().Set("device.testIds", Json::Array().Add(deviceId));
  EXPECT_TRUE(SDKManager::isDeviceTest());
}

TEST_F(Device, AsksForConsentOncePerInstall) {
  Launch();
  Wait(0.2f);
  // The start has already asked during the wait, so this call is refused and the count stays at
  // one.
  EXPECT_FALSE(GameHelper::showCMP());
  EXPECT_EQ(DeviceStandIn::Get().consentRequests, 1);
  Restart();
  Wait(0.2f);
  EXPECT_EQ(DeviceStandIn::Get().consentRequests, 0);
}

TEST_F(Device, VibratesByTypeUnlessSwitchedOff) {
  Launch();
  const auto lengthOf = [](int type) {
    GameHelper::Vibrate(static_cast<Type_vibreate>(type));
    // Taking the length also clears it; otherwise a call that does not vibrate would seem to
    // repeat the last one.
    return std::exchange(DeviceStandIn::Get().lastVibration.milliseconds, 0);
  };
  for (const auto& [type, length] : {std::pair{0, 200}, {4, 40}, {9, 35}, {-3, 35}}) EXPECT_EQ(lengthOf(type), length);
  GameHelper::ChangeSettingVibrate(0);
  EXPECT_EQ(lengthOf(0), 0);
}

TEST_F(Device, OnlyTheReviewAndTheVibrationSwallowAJavaFailure) {
  Launch();
  const int id = GameHelper::pushNotify(30, "Title", "Message");
  EXPECT_EQ(DeviceStandIn::Get().scheduledNotifications.at(id), "Title");

  // With the class gone, calls into it fail. The notification above is therefore scheduled first.
  JavaClasses().Remove("veveda.plugin.util.GameUtil");
  EXPECT_FALSE(GameHelper::appReview());
  EXPECT_NO_THROW(GameHelper::Vibrate(Type_vibreate::Vib_Light));
  EXPECT_THROW(GameHelper::cancelNoti("1"), JavaError);
}

TEST(Locales, BecomeLanguageCodes) {
  // Case and separator do not matter. Names without a language, such as C and POSIX, give English.
  for (const auto& [locale, language] : {std::pair{"en_US.UTF-8", "en"},
                                         {"PT-br", "pt"},
                                         {"C", "en"},
                                         {"C.UTF-8", "en"},
                                         {"POSIX", "en"},
                                         {"../", "en"}}) {
    EXPECT_EQ(LanguageOfLocale(locale), language);
  }
  for (const auto& [country, language] : {std::pair{"BR", "pt"}, {"es", "ca"}, {"zz", "default"}, {"", "default"}}) {
    EXPECT_EQ(CountryCodeUtil::getLanguageCodeFromCountryCode(country), language);
  }
  // A language tag is mapped to a country, while a plain country code is only put in lower case.
  EXPECT_EQ(CountryCodeUtil::convertToCountryCode("ZH-Hans"), "cn");
  EXPECT_EQ(CountryCodeUtil::convertToCountryCode("DE"), "de");
}

}  // namespace
}  // namespace plumfall

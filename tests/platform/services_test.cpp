#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>

#include "base/text.h"
#include "platform/crypto.h"
#include "platform/java_registry.h"
#include "support/test_platform.h"

namespace plumfall {
namespace {

std::string FromHex(std::string_view hex) {
  std::string escaped;
  for (; !hex.empty(); hex.remove_prefix(2)) escaped.append("%").append(hex.substr(0, 2));
  return PercentDecode(escaped);
}

TEST(Crypto, MatchesThePublishedVectors) {
  EXPECT_EQ(Pbkdf2Sha1("password", "salt", 2, 20), FromHex("ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"));

  const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  const std::string cipher = AesCbcEncrypt(plain, key, iv).value();
  EXPECT_EQ(cipher.substr(0, kAesBlockBytes), FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
  EXPECT_EQ(AesCbcDecrypt(cipher, key, iv), plain);
  EXPECT_FALSE(AesCbcDecrypt(cipher.substr(0, kAesBlockBytes), key, iv));
  EXPECT_FALSE(AesCbcEncrypt(plain, "short", iv));
}

TEST(Crypto, AWipedKeyHoldsOnlyZeros) {
  // Short enough to sit inside the string, and long enough to be on the heap.
  for (const size_t length : {size_t{3}, kAes256KeyBytes}) {
    std::string key(length, 'k');
    const char* const held = key.data();
    Wipe(key);
    EXPECT_EQ(key, std::string(length, '\0')) << length;
    // A string of zeros put in its place would leave the key behind in memory given back to the heap.
    EXPECT_EQ(key.data(), held) << length;
  }
}

TEST(Crypto, Base64IsStrict) {
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes);
  }
  for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9-"}) EXPECT_FALSE(Base64Decode(text)) << text;
}

TEST(Clock, SettingTheWallClockLeavesTheSteadyOne) {
  TestPlatform platform;
  for (int frame = 0; frame < 600; ++frame) platform.Time().Advance(1.0 / 60);
  platform.Time().ShiftWallClock(3600);
  platform.Time().SetUtcOffsetMs(12 * kMsPerHour);
  EXPECT_NEAR(Clock().MonotonicSeconds(), 10, 1e-6);
  EXPECT_EQ(Clock().LocalNow(), (DateTime{2026, 3, 5, 1, 0, 10}));
  EXPECT_EQ(Clock().FromLocal(Clock().LocalNow()), Clock().NowMs());
}

// The kernel's uptime counts the time that the machine spent suspended, so a steady clock that stops in a sleep falls
// behind it. A time namespace whose boot-time clock is moved on (`unshare --time --boottime 100000`) plays the sleep.
TEST(Clock, TheSystemsSteadyClockCountsTheTimeThatTheMachineSlept) {
  std::ifstream uptime("/proc/uptime");
  double sinceBoot = 0;
  if (!(uptime >> sinceBoot)) GTEST_SKIP() << "this system tells no uptime";
  // On a machine that has not slept since it started, the standard steady clock agrees with the uptime too, and
  // nothing here could tell a clock that counts a sleep from one that does not.
  const double standard = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  if (std::abs(standard - sinceBoot) < 1) GTEST_SKIP() << "this machine has not slept since it started";
  EXPECT_NEAR(SystemSteadySeconds(), sinceBoot, 0.5);
}

TEST(Links, OnlyWebAndStoreAddressesOpen) {
  TestPlatform platform;
  for (const char* url : {"file:///etc/passwd", "HTTPS://a.test", "--help", "http://a\nb", "market://details?id=a"}) {
    OpenUrl(url);
  }
  EXPECT_EQ(platform.OpenedUrls(), (std::vector<std::string>{"HTTPS://a.test", "market://details?id=a"}));
}

TEST(JavaBridge, StandInsAnswerCallsAndCallBack) {
  JavaClasses().Define("test.Ads").Constructor([](JavaRef activity, JavaRef listener) {
    EXPECT_EQ(activity, Java().CurrentActivity());
    auto ads = std::make_shared<JavaProxy>("test.Ads");
    ads->On("show", [] { return false; });
    ads->On("show", [listener](const std::string& placement) {
      listener->Call("onPaid", placement, int64_t{1} << 40);
      return true;
    });
    return ads;
  });
  std::string paid;
  auto listener = std::make_shared<JavaProxy>("test.Listener");
  listener->On("onPaid", [&](std::string placement, int64_t micros) { paid = placement + std::to_string(micros); });

  const JavaRef ads = Java().New("test.Ads", Java().CurrentActivity(), listener);
  EXPECT_FALSE(ads->Call("show").As<bool>());
  EXPECT_TRUE(ads->Call("show", "menu").As<bool>());
  EXPECT_EQ(paid, "menu1099511627776");

  EXPECT_THROW(ads->Call("show", 1), JavaError);
  EXPECT_THROW(ads->Call("hide"), JavaError);
  EXPECT_THROW(Java().New("test.Ads"), JavaError);
  EXPECT_THROW(Java().CallStatic("test.Missing", "run"), JavaError);
}

}  // namespace
}  // namespace plumfall

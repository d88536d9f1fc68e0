#pragma once
// Preferences under scrambled keys, with scrambled numbers, against casual editing. It is not encryption.

#include <string>
#include <string_view>

namespace plumfall {

// A value still found under its plain key is moved when it is first read. There is no state, so the operations may be
// called on the class as well as on Instance().
class PlayerPrefsBase {
 public:
  // Integers outside this range are stored as the nearest end.
  static constexpr int kMinInt = -(1 << 30);
  static constexpr int kMaxInt = (1 << 30) - 1;

  [[nodiscard]] static const PlayerPrefsBase* Instance();

  [[nodiscard]] static std::string getKey(std::string_view key);
  [[nodiscard]] static bool HasKey(std::string_view key);

  static int getInt(std::string_view key, int valdef = 0);
  static void setInt(std::string_view key, int val);
  static float getFloat(std::string_view key, float valdef = 0);
  static void setFloat(std::string_view key, float val);
  static std::string getString(std::string_view key, std::string_view valdef = {});
  static void setString(std::string_view key, std::string_view val);
};

// Settings that the remote configuration writes and the game reads at its start.
class PlayerPrefsUtil {
 public:
  // In seconds.
  [[nodiscard]] static int CLBannerReloadTime();
  static void SetCLBannerReloadTime(int seconds);
  // These two are integers separated by commas.
  [[nodiscard]] static std::string CF_CollapseBanner();
  static void SetCF_CollapseBanner(std::string_view value);
  [[nodiscard]] static std::string CF_NewDevozMerge();
  static void SetCF_NewDevozMerge(std::string_view value);
};

}  // namespace plumfall

#include "core/storage/player_prefs_base.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/preferences.h"

namespace plumfall {
namespace {

// Part of the stored format: changing any of these loses every player's counters.
constexpr int kLetterShift = 7;
constexpr int kAlphabet = 26;
constexpr int kIntAddend = 1;
constexpr int kRotation = 11;
// A power of two and a small addend, so that most floats come back exactly.
constexpr float kFloatMultiplier = -4;
constexpr float kFloatAddend = 0.25f;

constexpr PlayerPrefsBase kShared;

constexpr std::string_view kBannerReloadKey = "banner_collapse_time";
constexpr std::string_view kCollapseBannerKey = "cf_cl_banner";
constexpr std::string_view kNewDevozMergeKey = "cf_new_devoz_merge";
constexpr int kBannerReloadSeconds = 60;

char ShiftLetter(char character) {
  for (const char first : {'A', 'a'}) {
    const int place = character - first;
    if (place >= 0 && place < kAlphabet) return static_cast<char>(first + (place + kLetterShift) % kAlphabet);
  }
  return character;
}

// Doubling and adding makes the number odd; that bit, rotated, marks a word as ours.
int Scramble(int value) {
  const int odd = std::clamp(value, PlayerPrefsBase::kMinInt, PlayerPrefsBase::kMaxInt) * 2 + kIntAddend;
  return static_cast<int>(std::rotl(static_cast<uint32_t>(odd), kRotation));
}

int Unscramble(int word, int fallback) {
  const auto odd = static_cast<int>(std::rotr(static_cast<uint32_t>(word), kRotation));
  return (odd & 1) != 0 ? (odd - kIntAddend) / 2 : fallback;
}

// A key without letters is its own scrambled form, so what it holds is never a plain value.
bool HasPlainValue(std::string_view key) { return Prefs().HasKey(key) && PlayerPrefsBase::getKey(key) != key; }

// The key to write under. The plain value goes, or the next read would take it for the newer one.
std::string ClaimKey(std::string_view key) {
  if (HasPlainValue(key)) Prefs().DeleteKey(key);
  return PlayerPrefsBase::getKey(key);
}

}  // namespace

const PlayerPrefsBase* PlayerPrefsBase::Instance() { return &kShared; }

std::string PlayerPrefsBase::getKey(std::string_view key) {
  std::string scrambled(key);
  std::ranges::transform(scrambled, scrambled.begin(), ShiftLetter);
  return scrambled;
}

bool PlayerPrefsBase::HasKey(std::string_view key) { return Prefs().HasKey(getKey(key)); }

int PlayerPrefsBase::getInt(std::string_view key, int valdef) {
  if (!HasPlainValue(key)) return Unscramble(Prefs().GetInt(getKey(key)), valdef);
  const int plain = Prefs().GetInt(key, valdef);
  setInt(key, plain);
  return plain;
}

void PlayerPrefsBase::setInt(std::string_view key, int val) { Prefs().SetInt(ClaimKey(key), Scramble(val)); }

float PlayerPrefsBase::getFloat(std::string_view key, float valdef) {
  if (!HasPlainValue(key)) {
    const float* stored = std::get_if<float>(Prefs().Find(getKey(key)));
    return stored ? (*stored - kFloatAddend) / kFloatMultiplier : valdef;
  }
  const float plain = Prefs().GetFloat(key, valdef);
  setFloat(key, plain);
  return plain;
}

void PlayerPrefsBase::setFloat(std::string_view key, float val) {
  Prefs().SetFloat(ClaimKey(key), val * kFloatMultiplier + kFloatAddend);
}

std::string PlayerPrefsBase::getString(std::string_view key, std::string_view valdef) {
  if (HasPlainValue(key)) setString(key, Prefs().GetString(key, valdef));
  return Prefs().GetString(getKey(key), valdef);
}

void PlayerPrefsBase::setString(std::string_view key, std::string_view val) { Prefs().SetString(ClaimKey(key), val); }

int PlayerPrefsUtil::CLBannerReloadTime() { return PlayerPrefsBase::getInt(kBannerReloadKey, kBannerReloadSeconds); }

void PlayerPrefsUtil::SetCLBannerReloadTime(int seconds) { PlayerPrefsBase::setInt(kBannerReloadKey, seconds); }

std::string PlayerPrefsUtil::CF_CollapseBanner() { return PlayerPrefsBase::getString(kCollapseBannerKey, "3,45"); }

void PlayerPrefsUtil::SetCF_CollapseBanner(std::string_view value) {
  PlayerPrefsBase::setString(kCollapseBannerKey, value);
}

std::string PlayerPrefsUtil::CF_NewDevozMerge() { return PlayerPrefsBase::getString(kNewDevozMergeKey, "1,6"); }

void PlayerPrefsUtil::SetCF_NewDevozMerge(std::string_view value) {
  PlayerPrefsBase::setString(kNewDevozMergeKey, value);
}

}  // namespace plumfall

/*
 * Gives typed access to the player's progress, mostly as getter and setter pairs over one
 * preference each, so a value is read from the store at every call and nothing is cached here. The
 * levels go through GameRes instead, and the access token is encrypted on its way in and decrypted
 * on its way out. CountLaunch and CountDay build on the same pairs to move the login counters
 * forward.
 */
#include "game/data/player_progress.h"

#include "base/calendar.h"
#include "base/saturating.h"
#include "core/resources/game_res.h"
#include "core/storage/encryption_helper.h"
#include "core/storage/save_load_util.h"
#include "core/time/mg_time.h"
#include "game/data/data_user.h"
#include "game/data/preference.h"
#include "platform/crypto.h"

namespace plumfall {
namespace {

constexpr Preference<int> kHighScoreClassicMode{"classic_mode_high_score"};
constexpr Preference<std::string> kClassicSaveData{"classic_mode_save_data"};
constexpr Preference<int> kLastLeagueScoreDisplay{"lastLeagueScoreDisplay"};
constexpr Preference<int> kUnlockedObjects{"unlocked_objects"};
constexpr Preference<int> kTotalObjects{"total_objects"};
constexpr Preference<float> kTotalMinutePlay{"total_minute"};
constexpr Preference<int> kDayInstall{"day_install"};
constexpr Preference<int> kDayLogin{"day_login"};
constexpr Preference<int> kSectionLogin{"section_login"};
// The cycle starts at day 1, and -1 below matches no cycle day, so a new player has claimed
// nothing. Preferences declared without a default fall back to zero or to empty text.
constexpr Preference<int> kDailyLogin{"daily_login", 1};
constexpr Preference<int> kLastDayRewarded{"last_day_reward", -1};
// Unix milliseconds do not fit an int, so both stamps are 64-bit and stored as decimal text. Zero,
// which also stands in for text that does not parse, means that no stamp has been set.
constexpr Preference<int64_t> kFirstTimeJoinGame{"first_time_join_game"};
constexpr Preference<int64_t> kLastTimeJoinGame{"last_time_join_game"};
constexpr Preference<int> kConfigBuildingQuest{"cf_building_quest"};
constexpr Preference<int> kEnableTime{"cf_enable_time"};
constexpr Preference<int> kModeNavigation{"cf_mode_nav"};
constexpr Preference<std::string> kUserId{"user_id"};
constexpr Preference<std::string> kAccessToken{"access_token"};

constexpr int kDaysInRewardCycle = 7;

}  // namespace

int PlayerProgress::HighScoreClassicMode() { return kHighScoreClassicMode.Get(); }
void PlayerProgress::SetHighScoreClassicMode(int value) { kHighScoreClassicMode.Set(value); }

std::string PlayerProgress::ClassicSaveData() { return kClassicSaveData.Get(); }
void PlayerProgress::SetClassicSaveData(std::string_view value) { kClassicSaveData.Set(value); }

int PlayerProgress::lastLeagueScoreDisplay() { return kLastLeagueScoreDisplay.Get(); }
void PlayerProgress::SetLastLeagueScoreDisplay(int value) { kLastLeagueScoreDisplay.Set(value); }

int PlayerProgress::UnlockedObjects() { return kUnlockedObjects.Get(); }
void PlayerProgress::SetUnlockedObjects(int value) { kUnlockedObjects.Set(value); }

int PlayerProgress::TotalObjects() { return kTotalObjects.Get(); }
void PlayerProgress::SetTotalObjects(int value) { kTotalObjects.Set(value); }

float PlayerProgress::TotalMinutePlay() { return kTotalMinutePlay.Get(); }
void PlayerProgress::SetTotalMinutePlay(float value) { kTotalMinutePlay.Set(value); }

int PlayerProgress::DayInstall() { return kDayInstall.Get(); }
void PlayerProgress::SetDayInstall(int value) { kDayInstall.Set(value); }

int PlayerProgress::DayLogin() { return kDayLogin.Get(); }
void PlayerProgress::SetDayLogin(int value) { kDayLogin.Set(value); }

int PlayerProgress::SectionLogin() { return kSectionLogin.Get(); }
void PlayerProgress::SetSectionLogin(int value) { kSectionLogin.Set(value); }

int PlayerProgress::DailyLogin() { return kDailyLogin.Get(); }
void PlayerProgress::SetDailyLogin(int value) { kDailyLogin.Set(value); }

int PlayerProgress::LastDayRewarded() { return kLastDayRewarded.Get(); }
void PlayerProgress::SetLastDayRewarded(int value) { kLastDayRewarded.Set(value); }

int64_t PlayerProgress::FirstTimeJoinGame() { return kFirstTimeJoinGame.Get(); }
void PlayerProgress::SetFirstTimeJoinGame(int64_t value) { kFirstTimeJoinGame.Set(value); }

int64_t PlayerProgress::LastTimeJoinGame() { return kLastTimeJoinGame.Get(); }
void PlayerProgress::SetLastTimeJoinGame(int64_t value) { kLastTimeJoinGame.Set(value); }

int PlayerProgress::CF_ConfigBuildingQuest() { return kConfigBuildingQuest.Get(); }
void PlayerProgress::SetCF_ConfigBuildingQuest(int value) { kConfigBuildingQuest.Set(value); }

int PlayerProgress::CF_EnableTime() { return kEnableTime.Get(); }
void PlayerProgress::SetCF_EnableTime(int value) { kEnableTime.Set(value); }

int PlayerProgress::CF_ModeNavigation() { return kModeNavigation.Get(); }
void PlayerProgress::SetCF_ModeNavigation(int value) { kModeNavigation.Set(value); }

// The two modes keep separate levels in GameRes, told apart by the level type alone.
int PlayerProgress::Level() { return GameRes::GetLevel(Level_type::Adventure); }
void PlayerProgress::SetLevel(int level) { GameRes::SetLevel(Level_type::Adventure, level); }
void PlayerProgress::IncreaseLevel() { GameRes::IncreaseLevel(Level_type::Adventure); }

int PlayerProgress::LevelClassic() { return GameRes::GetLevel(Level_type::Classic); }
void PlayerProgress::SetLevelClassic(int level) { GameRes::SetLevel(Level_type::Classic, level); }

std::string PlayerProgress::UserId() {
  // The first call that finds no id makes one and stores it, so later calls and later runs return
  // the same id.
  if (kUserId.Get().empty()) kUserId.Set(NewPlayerId());
  return kUserId.Get();
}

std::string PlayerProgress::access_token() {
  // The cipher is stored as Base64 because a preference holds text. A missing token and one that
  // does not decode both end as an empty cipher, which gives an empty token without any
  // decryption.
  const std::string cipher = Base64Decode(kAccessToken.Get()).value_or("");
  return cipher.empty() ? "" : EncryptionHelper::Decrypt(cipher, SaveLoadUtil::PASSWORD(), SaveLoadUtil::SALT());
}

void PlayerProgress::SetAccessToken(std::string_view token) {
  const auto cipher = EncryptionHelper::Encrypt(token, SaveLoadUtil::PASSWORD(), SaveLoadUtil::SALT());
  // When encryption fails, nothing is written and the token stored before stays in place.
  if (cipher) kAccessToken.Set(Base64Encode(*cipher));
}

void PlayerProgress::CountLaunch() { SetSectionLogin(SaturatingAdd(SectionLogin(), 1)); }

// The steps depend on their order: the stamp of the last day is tested before it is replaced, and
// the first launch must be set before the install day is worked out from it.
void PlayerProgress::CountDay() {
  if (!MGTime::IsNewDay(LastTimeJoinGame())) return;
  // The clock is read once, so on the very first day both stamps hold the same moment and the
  // install day comes out as 1.
  const int64_t now = MGTime::GetUtcTime();
  SetLastTimeJoinGame(now);
  if (FirstTimeJoinGame() <= 0) SetFirstTimeJoinGame(now);
  // Calendar days are compared, not spans of 24 hours: a first launch late on day 100 and a new
  // day early on day 101 give 101 - 100 + 1 = 2.
  SetDayInstall(SaturatingCast<int>(DayNumber(now) - DayNumber(FirstTimeJoinGame()) + 1));
  SetDayLogin(SaturatingAdd(DayLogin(), 1));
  // Day 3 moves on to 4, and day 7 goes back to 1. The test is >= so that a stored value above 7
  // also returns to the start.
  SetDailyLogin(DailyLogin() >= kDaysInRewardCycle ? 1 : DailyLogin() + 1);
}

}  // namespace plumfall

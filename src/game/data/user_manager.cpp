/*
 * Supplies lists of other players, mixing stored real users with simulated ones. OnCreate loads
 * the real users, genUserEvent draws some of them at random, and FillWithSimulatedUsers tops the
 * list up to its length. An event's list is looked for in memory, then in its file, and is
 * generated only when both fail, so the event keeps the same opponents across runs. Closing the
 * event drops both copies.
 */
#include "game/data/user_manager.h"

#include <charconv>

#include "base/format.h"
#include "base/random.h"
#include "core/events/game_event.h"
#include "core/storage/save_load_util.h"
#include "core/util/helper.h"
#include "core/util/sort_ctrl.h"
#include "game/data/data_manager.h"
#include "game/data/data_user_manager.h"
#include "game/data/name.h"
#include "kit/startup/app_config.h"

namespace plumfall {
namespace {

// A list up to this long may be all real users; of a longer one they make up a share.
constexpr int kLongestAllRealList = 10;
// A list of 50 takes at most 10 real users, and one of 11 takes 2, as the fraction is cut off.
constexpr float kRealUserShare = 0.2f;

constexpr float kUnnamedChance = 0.2f;
constexpr float kNumberedNameChance = 0.5f;
// In percent, unlike the two chances above: it is compared with a draw from 0 to 100.
constexpr float kGoldenNamePercent = 5;
constexpr int kGlobalRankingSize = 100;

// "xyz_", a version 4 UUID, "_" and a digit, written over the record's own text. The ranking challenge asks for tens
// of thousands in one frame, so the digits come from the game's generator rather than from the system's entropy.
void WriteNewUserId(Random& random, std::string& id) {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  id = "xyz_********-****-4***-8***-************_0";
  uint64_t bits = 0;
  int digitsUsed = 0;
  for (char& digit : id) {
    if (digit != '*') continue;
    // One draw of 64 bits serves 16 digits, four bits at a time. The pattern has 30 stars, so an
    // id costs two draws. The 4 and the 8 in it are no stars and stay, as they mark the UUID's
    // version and variant.
    bits = digitsUsed++ % 16 == 0 ? random.NextBits() : bits >> 4;
    digit = kHexDigits[bits & 0xf];
  }
  id.back() = kHexDigits[static_cast<size_t>(random.Range(0, 10))];
}

// At least that many digits, with leading zeros.
void AppendNumber(std::string& text, int number, int leastDigits = 1) {
  // Room for the longest 32-bit int, which is 11 characters with its sign.
  char digits[12];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
  // 42 with at least 4 digits gets two zeros and becomes "0042". For 12345 the difference is -1,
  // and the lower bound of 0 keeps it from turning into a huge unsigned count.
  text.append(static_cast<size_t>(std::max<ptrdiff_t>(leastDigits - (end - digits), 0)), '0').append(digits, end);
}

// "User#0042", or a name from the table, half of them with a number after it.
void WriteNewUserName(Random& random, const Name& names, std::string& name) {
  if (random.Value() < kUnnamedChance) {
    name = "User#";
    AppendNumber(name, random.Range(0, 100'000), 4);
    return;
  }
  const bool isNumbered = random.Value() < kNumberedNameChance;
  name = random.Pick(names.namesUser);
  if (isNumbered) AppendNumber(name, random.Range(0, 100));
}

// Tens of thousands at a time: each field is written in place, without temporaries.
void FillWithSimulatedUsers(UserManager::Users& users, int size) {
  const Name& names = Name::Tables();
  if (size <= 0 || names.namesUser.empty() || names.countries.empty()) return;

  Random& random = SharedRandom();
  users.reserve(static_cast<size_t>(size));
  while (std::ssize(users) < size) {
    DataUser& user = users.emplace_back();
    WriteNewUserId(random, user.player_uuid);
    user.platform = AppConfig::platformName;
    WriteNewUserName(random, names, user.name);
    user.country = random.Pick(names.countries);
    user.game_info.SetAvatarId(RandomAvatarId());
    user.game_info.type_player = DataGame::kSimulatedUser;
    user.game_info.has_golden_name = random.Range(0.0f, 100.0f) < kGoldenNamePercent;
  }
}

std::string getFileNameDataUserEvent(const std::string& eventId) {
  return std::string(UserManager::FILE_EVENT_USER) + eventId;
}

// The flag and the save type must match those in SaveUsers, so change them together.
std::optional<UserManager::Users> LoadUsers(std::string_view fileName) {
  return SaveLoadUtil::LoadData<UserManager::Users>(fileName, false, TypeSave::Encryption);
}

void SaveUsers(const UserManager::Users& users, std::string_view fileName) {
  SaveLoadUtil::SaveData(users, fileName, false, TypeSave::Encryption);
}

}  // namespace

void UserManager::OnCreate() {
  GameEvent::OnCloseEvent->Connect(
      this, [this](const std::string& eventId, int, EEventName, EEventPosition) { ClearUserInEvent(eventId); });
  listDataUser_ = LoadUsers(FILE_LIST_DATA_USER).value_or(Users());
}

DataRankingGlobal UserManager::GetFakeRankingGlobal() const {
  Random& random = SharedRandom();
  DataRankingGlobal ranking;
  ranking.player_global_rank = DataManager::Require().DataUserManager().ShareDataUser();
  ranking.player_global_rank->game_info.rank = random.Range(500, 1000);

  FillWithSimulatedUsers(ranking.global_rank, kGlobalRankingSize);
  for (DataUser& user : ranking.global_rank) {
    user.game_info.level = random.Range(100, 500);
    user.game_info.classic_high_score = random.Range(100'000, 150'000);
  }
  SortCtrl::Sort(ranking.global_rank, [](const DataUser& user, const DataUser& pivot) {
    return user.game_info.level >= pivot.game_info.level;
  });
  // Ranks are given after the sort, so rank 1 has the highest level. The classic score is drawn
  // independently and has no part in the order.
  int rank = 0;
  for (DataUser& user : ranking.global_rank) user.game_info.rank = ++rank;
  return ranking;
}

// `maxUser` counts only when the list is first made; a later call with another number still gets
// the stored list. The callback runs before this returns, and its reference points into the map,
// so a caller that keeps the users must copy them.
void UserManager::GetUserInEvent(const std::string& eventId, int maxUser, const std::function<void(const Users&)>& cb) {
  if (!dicDataUserEvent_.contains(eventId)) {
    if (auto saved = LoadUsers(getFileNameDataUserEvent(eventId))) {
      dicDataUserEvent_[eventId] = std::move(*saved);
    } else {
      SaveUserInEvent(eventId, genUserEvent(maxUser, maxUser));
    }
  }
  if (cb) cb(dicDataUserEvent_[eventId]);
}

void UserManager::SaveUserInEvent(const std::string& eventId, Users users) {
  // The file is written first, because the move below leaves `users` without its contents.
  SaveUsers(users, getFileNameDataUserEvent(eventId));
  dicDataUserEvent_[eventId] = std::move(users);
}

void UserManager::ClearUserInEvent(const std::string& eventId) {
  // Both copies must go: with the file left behind, the next GetUserInEvent would load the old
  // users again.
  SaveLoadUtil::DeleteFile(getFileNameDataUserEvent(eventId));
  dicDataUserEvent_.erase(eventId);
}

void UserManager::saveListDataUser() const { SaveUsers(listDataUser_, FILE_LIST_DATA_USER); }

// The quota follows from the full length, even when fewer users are wanted. With 50 and 20 it is
// 10, so up to 10 real users come first and simulated ones fill the list to 20.
UserManager::Users UserManager::genUserEvent(int maxUser, int used) {
  const int quota =
      maxUser <= kLongestAllRealList ? maxUser : static_cast<int>(static_cast<float>(maxUser) * kRealUserShare);
  Users users = getRealDataUser(std::min(quota, used));
  FillWithSimulatedUsers(users, std::min(maxUser, used));
  return users;
}

UserManager::Users UserManager::getRealDataUser(int quota) {
  if (quota <= 0) return {};
  // With too few real users all of them are returned in stored order, and the caller fills the
  // gap.
  if (std::ssize(listDataUser_) < quota) return listDataUser_;
  // Shuffles the member itself, so the new order is also what saveListDataUser would store next.
  Helper::Shuffle(listDataUser_);
  return {listDataUser_.begin(), listDataUser_.begin() + quota};
}

}  // namespace plumfall

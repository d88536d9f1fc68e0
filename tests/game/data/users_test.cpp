/*
 * Checks the player's own user record and the simulated users shown beside it. The own record goes
 * from memory to a file and back through Relaunch(), and some of its fields are meant to be lost
 * on the way. The other users come from UserManager, which mixes stored real users with generated
 * ones, remembers the group it gave to an event, and builds a ranking that ends with the player's
 * own record.
 */
#include <regex>
#include <set>

#include "base/archive.h"
#include "core/events/game_event.h"
#include "core/storage/save_load_util.h"
#include "game/data/data_user_manager.h"
#include "game/data/item_objects.h"
#include "game/data/user_manager.h"
#include "platform/settings.h"
#include "support/game_data_test.h"

namespace plumfall {
namespace {

class UsersTest : public GameDataTest {
 protected:
  static DataUserManager& Own() { return Data().DataUserManager(); }
  static UserManager& Others() { return *GameManager::GetManagerComponent<UserManager>(); }

  // The callback writes into a local that is returned at once, so this works only because
  // GetUserInEvent calls it before returning. An empty group makes at(0) throw.
  static std::string FirstIdInEvent(const std::string& eventId) {
    std::string id;
    Others().GetUserInEvent(eventId, 4, [&](const UserManager::Users& users) { id = users.at(0).player_uuid; });
    return id;
  }
};

TEST(DataUserTest, TheJsonIsWhatTheBackendSpeaks) {
  // The whole text is pinned: strings that were never set are written as null, not as "", and
  // media_type starts at -1.
  EXPECT_EQ(ToJson(DataUser()),
            R"({"player_uuid":null,"device_id":null,"social_id":null,"platform":null,"name":null,"country":null,)"
            R"("password":null,"access_token":null,"gcm_id":null,"media_name":null,"media_type":-1,"ver_app":0,)"
            R"("day_install":0,"day_login":0,"section_login":0,"game_info":{"playerData":{"prefData":"",)"
            R"("lastTimeLogin":0,"firstTimeJoinGame":0,"playerName":null,"avatar_id":1},"score_leagues":0,"level":0,)"
            R"("classic_high_score":0,"rank":0,"has_golden_name":false,"time_login_new_day":0,"type_player":0,)"
            R"("avatar_id":1}})");
  // The avatar number is written twice, inside playerData and beside it. The outer one serves when
  // playerData is null; otherwise the inner one is read.
  EXPECT_EQ(FromJson<DataGame>(R"({"playerData":null,"avatar_id":6})").value().avatar_id(), 6);
  EXPECT_EQ(FromJson<DataGame>(R"({"playerData":{"avatar_id":3}})").value().avatar_id(), 3);
}

TEST_F(UsersTest, TheFileKeepsTheIdentityButNoPasswordCountryOrRank) {
  // Set before Launch(), so the value is there when the user record is first built.
  Settings().Set("backend.requestPassword", "agreed");
  Launch();
  const DataUser sent = Own().GetDataUserToRequestServer();
  EXPECT_EQ(sent.password, "agreed");
  EXPECT_EQ(sent.country, "default");
  EXPECT_EQ(sent.name, Data().PlayerName());
  EXPECT_TRUE(sent.player_uuid.starts_with("android_"));
  Own().SetAccessToken("token", false);
  Own().SetRankingGlobal(12);

  Relaunch();
  // The avatar changes after the load and the record has to follow, so avatar_id() reflects the
  // current choice and not just what the file held.
  DataManager::SetCurrentAvatarSelect(5);
  const DataUser& loaded = Own().GetDataUser();
  EXPECT_EQ(loaded.player_uuid, sent.player_uuid);
  EXPECT_EQ(loaded.access_token, "token");
  // Password and rank were set in the first run, yet come back as their defaults: they are left
  // out of the file, while the id and the access token are kept.
  EXPECT_EQ(loaded.password, "");
  EXPECT_EQ(loaded.game_info.rank, 0);
  EXPECT_EQ(loaded.game_info.avatar_id(), 5);
}

TEST_F(UsersTest, ACrowdOfSimulatedUsersIsDistinctAndDrawable) {
  Launch();
  const UserManager::Users users = Others().GetListDataUserRandom(5000);
  // "User#" and at least four digits, or a name of the table with at most two digits after it.
  const std::regex kNameShape(R"(User#\d{4,5}|[^#]*[^#\d]\d{0,2})");
  // The fixed 4 and 8 are the version and variant digits of a random UUID, here between a prefix
  // and a final digit.
  const std::regex kIdShape("xyz_[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-8[0-9a-f]{3}-[0-9a-f]{12}_[0-9]");
  std::set<std::string> ids;
  std::set<int> avatars;
  int golden = 0;
  for (const DataUser& user : users) {
    ASSERT_FALSE(user.game_info.IsPlayer() || user.name.empty() || user.country.empty());
    ASSERT_TRUE(std::regex_match(user.name, kNameShape)) << user.name;
    ASSERT_TRUE(std::regex_match(user.player_uuid, kIdShape)) << user.player_uuid;
    ids.insert(user.player_uuid);
    avatars.insert(user.game_info.avatar_id());
    golden += user.game_info.has_golden_name;
  }
  EXPECT_EQ(ids.size(), 5000u);
  // Simulated users draw from avatar 1 up to the last. Among 5000 draws both ends are practically
  // certain to turn up, so this catches a range that is off by one at either side.
  EXPECT_EQ(*avatars.begin(), 1);
  EXPECT_EQ(*avatars.rbegin(), std::ssize(Data().avatarContainer.container) - 1);
  // One user in twenty is golden: 250 of 5000. For independent draws the margin of 60 is nearly
  // four standard deviations.
  EXPECT_NEAR(golden, 250, 60);
}

TEST_F(UsersTest, StoredRealUsersComeFirstUpToTheirQuota) {
  struct Case {
    size_t stored;
    int asked, real;
  };
  // Three stored users fill 3 of 8 places; thirty fill all 10 places but only 6 of 30, so the
  // quota depends on how many were asked for. Zero or a negative number gives an empty list.
  for (const auto& [stored, asked, real] : {Case{3, 8, 3}, {30, 10, 10}, {30, 30, 6}, {30, 0, 0}, {30, -4, 0}}) {
    // Written before Relaunch() so that the new run finds it. Default-built users count as
    // players, which is how the loop below tells stored users from simulated ones.
    SaveLoadUtil::SaveData(UserManager::Users(stored), UserManager::FILE_LIST_DATA_USER, false, TypeSave::Encryption);
    Relaunch();
    const UserManager::Users users = Others().GenUserInEventRace(asked);
    ASSERT_EQ(std::ssize(users), std::max(asked, 0));
    for (int i = 0; i < asked; ++i) EXPECT_EQ(users[static_cast<size_t>(i)].game_info.IsPlayer(), i < real) << asked;
  }
  // The list made for 100 is cut to 15, and real users still fill it to the end. The thirty users
  // stored by the last case are in use here.
  const UserManager::Users head = Others().GetListDataUserRandom(100, 15);
  ASSERT_EQ(head.size(), 15u);
  EXPECT_TRUE(head.back().game_info.IsPlayer());
}

TEST_F(UsersTest, AnEventKeepsItsUsersUntilItCloses) {
  Launch();
  const std::string first = FirstIdInEvent("spring");
  // The group has to outlive the run and a request for another event; only closing its own event
  // lets a new one be drawn.
  Relaunch();
  FirstIdInEvent("another");
  EXPECT_EQ(FirstIdInEvent("spring"), first);
  GameEvent::OnCloseEvent->Emit("spring", 0, {}, {});
  EXPECT_NE(FirstIdInEvent("spring"), first);
}

TEST_F(UsersTest, TheSimulatedRankingRunsFromTheHighestLevelDown) {
  Launch();
  const DataRankingGlobal ranking = Others().GetFakeRankingGlobal();
  ASSERT_EQ(ranking.global_rank.size(), 100u);
  EXPECT_TRUE(std::ranges::is_sorted(ranking.global_rank, std::greater(),
                                     [](const DataUser& user) { return user.game_info.level; }));
  EXPECT_EQ(ranking.global_rank.back().game_info.rank, 100);
  // The same object, not a copy, so the rank given here is written into the player's own record.
  // It is at least 500, well outside the hundred listed.
  EXPECT_EQ(ranking.player_global_rank.get(), &Own().GetDataUser());
  EXPECT_GE(ranking.player_global_rank->game_info.rank, 500);
}

}  // namespace
}  // namespace plumfall

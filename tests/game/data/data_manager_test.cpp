/*
 * Exercises the player's balances, held rewards and saved profile by what remains after a change,
 * a quit or a relaunch. Grants travel as an event and are credited after their close action has
 * run; one whose popup is still open is credited at the next launch instead. Tests about stored
 * data write the preferences first, before Launch or the first read picks them up.
 */
#include "base/format.h"
#include "core/events/game_event.h"
#include "core/events/master_observer.h"
#include "core/resources/game_res.h"
#include "game/data/building_tables.h"
#include "game/data/pending_rewards.h"
#include "platform/preferences.h"
#include "support/game_data_test.h"
#include "support/log_watch.h"

namespace plumfall {
namespace {

using Lines = std::vector<DataResource>;

DataResource Line(RES_type type, int amount, int id = 0) { return {DataTypeResource(type, id), amount}; }

class DataManagerTest : public GameDataTest {
 protected:
  // Keeps each popup's close action instead of showing anything, so a grant stays pending until
  // the test calls its entry in popups. Entries follow the order of the grants.
  void CatchPopups() {
    DataManager::hooks->showRewardPopup = [this](ETypeReceiveGiftt, const Lines&, Action close) {
      popups.push_back(std::move(close));
    };
  }

  static void Grant(ETypeReceiveGiftt type, const Lines& lines, const Action& onClose = {}) {
    GameEvent::OnReceiveResource->Emit(type, "test", onClose, lines);
  }

  std::vector<Action> popups;
};

TEST_F(DataManagerTest, StartingAmountsSurviveAChangeMadeBeforeTheFirstRead) {
  Prefs().SetInt("user_Coin", 250);
  DataManager::AddCoin(10, "test");
  DataManager::DecreaseHeart(1);
  // The balance was already read by AddCoin, so this late write is ignored: 250 + 10 gives 260.
  Prefs().SetInt("user_Coin", 999);
  EXPECT_EQ(DataManager::Coin(), 260);
  EXPECT_EQ(DataManager::Heart(), 4);
}

TEST_F(DataManagerTest, OverspendingStopsAtZeroAndTellsTheListeners) {
  DataManager::AddCoin(40, "test");
  std::tuple<int, int, float> heard;
  DataManager::OnAddCoin->Connect(nullptr, [&](int before, int after, float delay) { heard = {before, after, delay}; });
  // 40 - 100 would be -60. The listener hears the clamped result, 0, and not the amount asked for.
  DataManager::AddCoin(-100, "shop", 0.5f);
  EXPECT_EQ(DataManager::Coin(), 0);
  EXPECT_EQ(heard, std::tuple(40, 0, 0.5f));
  EXPECT_EQ(MasterObserver::GetObservable("gold_change").Value().As<int>(), 0);
}

// A count above the maximum, as an older version could leave, is neither raised nor taken down by a grant.
TEST_F(DataManagerTest, HeartsAreGivenUpToTheMaximumAndNoFurther) {
  int changes = 0;
  DataManager::OnAddHeart->Connect(nullptr, [&](int, int, float) { ++changes; });
  DataManager::DecreaseHeart(3);
  // Two hearts are left, so only 3 of the 5 fit, and the return value is what was really given.
  EXPECT_EQ(DataManager::IncreaseHeart(5), 3);
  EXPECT_EQ(DataManager::IncreaseHeart(1), 0);
  DataManager::AddHeart(2, "test");
  EXPECT_EQ(DataManager::Heart(), DataManager::kFullHearts) << "no grant goes round the maximum";
  EXPECT_TRUE(DataManager::HeartsAreFull());
  // The two are the loss of 3 and the gain of 3; the listener hears losses too.
  EXPECT_EQ(changes, 2) << "a refused grant changes nothing to tell";

  // AddRes goes past the maximum, which makes 7 hearts. Losing 1 leaves 6, still full; losing 2
  // more leaves 4, which is not.
  GameRes::AddRes(DataTypeResource(RES_type::HEART), 2, "older version");
  EXPECT_EQ(DataManager::IncreaseHeart(1), 0);
  DataManager::AddHeart(1, "test");
  EXPECT_EQ(DataManager::Heart(), DataManager::kFullHearts + 2);
  DataManager::DecreaseHeart(1);
  EXPECT_TRUE(DataManager::HeartsAreFull());
  DataManager::DecreaseHeart(2);
  EXPECT_FALSE(DataManager::HeartsAreFull());
}

TEST_F(DataManagerTest, AGrantRunsTheCloseActionThenCreditsAllButHearts) {
  Launch();
  std::vector<std::string> steps;
  DataManager::hooks->logClaim.Connect(nullptr, [&](int level, int mode, const Lines& lines, std::string_view where) {
    steps.push_back(Format("claim {} {} {} {}", level, mode, lines.size(), where));
  });
  const Action onClose = [&] { steps.push_back(Format("closed with {}", DataManager::Coin())); };

  // With no lines there is nothing to grant, so this call adds neither a close entry nor a claim
  // to the steps.
  Grant(ETypeReceiveGiftt::none, {}, onClose);
  Grant(ETypeReceiveGiftt::none, {Line(RES_type::GOLD, 100), Line(RES_type::HEART, 1), Line(RES_type::BOOSTER, 2, 3)},
        onClose);
  // "closed with 0" shows that the close action ran before the 100 coins arrived. The claim counts
  // all 3 lines, the heart included.
  EXPECT_EQ(steps, (std::vector<std::string>{"closed with 0", "claim 1 1 3 test"}));
  EXPECT_EQ(DataManager::Coin(), 100);
  EXPECT_EQ(DataManager::Heart(), 5);
  EXPECT_EQ(DataManager::Booster(EBoosterType::SHAKE), 2);
}

TEST_F(DataManagerTest, EachGrantArrivesOnceWhetherItsPopupClosesOrTheGameQuits) {
  Launch();
  CatchPopups();
  Grant(ETypeReceiveGiftt::fixed_ui, {Line(RES_type::TICKET, 3), Line(RES_type::BUILDING_HAMMER, 2)});
  Grant(ETypeReceiveGiftt::popup, {Line(RES_type::TICKET, 10)});
  EXPECT_EQ(DataManager::Ticket(), 0);
  // The second call must add nothing, as a popup may report its closing twice. The first grant is
  // still pending, so only 10 tickets show.
  popups[1]();
  popups[1]();
  EXPECT_EQ(DataManager::Ticket(), 10);

  // The popup of the first grant never closed, so the first relaunch credits its 3 tickets and 2
  // hammers. The second relaunch proves that they are not credited again.
  for (int launch = 0; launch < 2; ++launch) {
    Relaunch();
    EXPECT_EQ(DataManager::Ticket(), 13);
    EXPECT_EQ(DataManager::BuildingHammer(), 2);
  }
}

TEST_F(DataManagerTest, ACloseActionThatGrantsAgainOrThrowsLosesNothing) {
  Launch();
  Grant(ETypeReceiveGiftt::none, {Line(RES_type::GOLD, 1)}, [] {
    // The inner grant is credited while the outer one is still closing. The exception that follows
    // is logged, and the outer coin still arrives: 20 + 1 = 21.
    Grant(ETypeReceiveGiftt::none, {Line(RES_type::GOLD, 20)});
    throw std::runtime_error("broken caller");
  });
  EXPECT_EQ(TakeLoggedErrors("broken caller"), 1);
  EXPECT_EQ(DataManager::Coin(), 21);
}

TEST_F(DataManagerTest, DamagedStoredTextsStartAfresh) {
  // The object is never closed, so the whole text is dropped: even the readable name "Half" gives
  // way to a generated one.
  Prefs().SetString("user_data", R"({"playerName":"Half","lastTimeLogin":[])");
  Prefs().SetString("pending_rewards", "{]");
  Prefs().SetString("access_token", "not a cipher text");
  Launch();
  EXPECT_TRUE(Data().PlayerName().starts_with("user#"));
  EXPECT_EQ(DataManager::access_token(), "");
  // Holding and crediting a new reward shows that the unreadable pending list does not block later
  // ones.
  PendingRewards::Credit(PendingRewards::Hold({Line(RES_type::GOLD, 5)}, "test"));
  EXPECT_EQ(DataManager::Coin(), 5);
}

TEST_F(DataManagerTest, TheProfileComesBackAfterARestart) {
  Launch();
  DataManager::SetInt("closed", 1);
  // Nothing saved "closed" before this reload, so it is lost. "open" is set afterwards and
  // outlives the quit.
  DataManager::ReloadPref();
  DataManager::SetInt("open", 7);
  Data().SetPlayerName("Zoë");
  DataManager::SetCurrentAvatarSelect(4);
  const std::string id = DataManager::UserId();

  Relaunch();
  EXPECT_EQ(Data().PlayerName(), "Zoë");
  EXPECT_EQ(Data().userData->avatar_id, 4);
  EXPECT_EQ(DataManager::UserId(), id);
  Data().SaveData();
  DataManager::ReloadPref();
  EXPECT_EQ(DataManager::GetInt("open"), 7);
  EXPECT_EQ(DataManager::GetInt("closed", -1), -1);
}

TEST_F(DataManagerTest, TheTokenIsNotStoredInTheClear) {
  DataManager::SetAccessToken("bearer-secret");
  Quit();
  // Looking for a part of the token also catches a stored text that merely wraps it.
  EXPECT_EQ(Prefs().GetString("access_token").find("secret"), std::string::npos);
  EXPECT_EQ(DataManager::access_token(), "bearer-secret");
}

TEST_F(DataManagerTest, AnyRemoteIndexPicksABuildingTable) {
  Launch();
  Data().buildingQuestConfigs.resize(3);
  // Negative values go to the first table, and those past the end wrap round: 4 with 3 tables
  // gives 1. INT32_MIN has no positive counterpart in 32 bits, so merely dropping the sign would
  // not work for it.
  for (const auto& [remote, index] : {std::pair(-1, 0), {INT32_MIN, 0}, {2, 2}, {4, 1}}) {
    DataManager::SetCF_ConfigBuildingQuest(remote);
    // The getter returns a reference into the vector, so subtracting the start of its data gives
    // the index picked.
    EXPECT_EQ(&Data().BuildingQuestContainer() - Data().buildingQuestConfigs.data(), index) << remote;
  }
}

}  // namespace
}  // namespace plumfall

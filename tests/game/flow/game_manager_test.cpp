/*
 * Launches the game with recorders on its hooks, events and modes, and compares the order of the
 * steps they note down. The recorders share one list in the fixture, which is emptied each time it
 * is read, so an expectation covers just the steps since the last reading. In the mode tests the
 * screen transition is held back until the test finishes it, which leaves room to act between
 * asking for a mode and its loading.
 */
#include "base/format.h"
#include "base/text.h"
#include "core/events/game_event.h"
#include "game/data/data_level_extractor.h"
#include "game/data/data_user.h"
#include "platform/settings.h"
#include "support/game_data_test.h"
#include "support/log_watch.h"

namespace plumfall {
namespace {

using Steps = std::vector<std::string>;

// Stands in for a real board and notes each call under its object's name, which tells the boards
// apart. The list belongs to the fixture and has to outlive the mode.
class RecordingMode : public GameMode {
 public:
  explicit RecordingMode(Steps& steps) : steps_(steps) {}

  void Initialize() override { Record("initialize"); }
  // The saved board is joined to the step without a space, so the tests save " board" with one:
  // that reads "load board", while an empty save reads "load".
  void LoadLevel() override { Record("load" + DataManager::ClassicSaveData()); }
  void Clear() override { Record("clear"); }
  void OnRevealed() override { Record("revealed"); }

 private:
  void Record(const std::string& step) { steps_.push_back(Object().name + " " + step); }

  Steps& steps_;
};

class Shop : public Component, public IManagerComposition {
 public:
  // A subclass inherits this answer and so goes by the name of its base. The lookup by type in the
  // test below rests on that.
  std::string GetName() const override { return TypeName<Shop>(); }

  bool heardStart = false;

 protected:
  void OnCreate() override {
    GameEvent::OnStartGame->Connect(this, [this] { heardStart = true; });
  }
};

class SeasonalShop : public Shop {};

class GameManagerTest : public GameDataTest {
 protected:
  // The pointer is kept, not the text, so pass a string literal.
  void Record(Signal<>& signal, const char* step) {
    signal.Connect(nullptr, [this, step] { steps.push_back(step); });
  }

  // Quits first and then connects, since the recorders have to be in place before the launch they
  // watch. Each call connects them again, and a second launch still notes each step once.
  std::string RecordLaunch() {
    Quit();
    Record(GameManager::hooks->initializeInterface, "interface");
    Record(*GameEvent::OnStartGame, "start");
    Record(*GameEvent::OnNewDay, "day");
    Record(GameManager::hooks->showBanner, "banner");
    Record(GameManager::hooks->queueNewDayPopups, "day-popups");
    Record(GameManager::hooks->queueOpenGamePopups, "popups");
    Record(GameManager::hooks->showMainMenu, "menu");
    Record(*GameManager::OnLoadingCompleted, "loaded");
    Launch();
    EndSplash();
    return Join(std::exchange(steps, {}), " ");
  }

  void LaunchWithModes() {
    // One template serves the classic and adventure boards as well as the card boards.
    const Template mode = [this](GameObject& root) { root.Add<RecordingMode>(steps); };
    for (const auto path : {GameManager::kClassicTemplate, GameManager::kAdventureTemplate}) {
      Templates::Register(std::string(path), mode);
    }
    // Takes its own copy of the template, since the hook is called after this function has
    // returned. The level becomes part of the name, as in "Cards2".
    GameManager::hooks->startCardSort = [mode](int level) {
      return &Instantiate<GameMode>(mode, nullptr, Format("Cards{}", level));
    };
    // Keeps both halves instead of running them. FinishTransition() plays them later, load first.
    GameManager::hooks->transition = [this](Action load, Action complete) { transition = {load, complete}; };
    *DataLevelExtractor::substitutes = {{"Levels/ConfigLevelOrder", "Level,LevelUse,LevelType\n1,1,9\n2,2,9"},
                                        {"Levels/Level_9/Level00001", "{}"},
                                        {"Levels/Level_9/Level00002", R"({"gamemode":1})"}};
    // Comes last, so that the templates, hooks and level tables above are there from the start.
    // Level 2 is the one that names a game mode.
    Launch();
  }

  Steps FinishTransition() {
    // The halves are taken out of the member before they run, so a later call can't run them
    // again.
    for (const Action& half : std::exchange(transition, {})) half();
    RunFrame();
    return std::exchange(steps, {});
  }

  Steps steps;
  std::vector<Action> transition;
};

TEST_F(GameManagerTest, OnlyTheFirstLaunchOfADayIsANewDay) {
  const std::string newDay = "interface start banner day day-popups popups menu loaded";
  EXPECT_EQ(RecordLaunch(), newDay);
  EXPECT_EQ(RecordLaunch(), "interface start banner popups menu loaded");
  DataManager::SetDailyLogin(7);
  // From noon to just after the second midnight: under two days, but the third date.
  PassMinutes(36 * 60 + 1);
  EXPECT_EQ(RecordLaunch(), newDay);
  // The install day counts dates, the login days count the two dates with a launch, and the
  // section counts all three launches. The daily cycle goes from day 7 back to day 1.
  EXPECT_EQ(DataManager::DayInstall(), 3);
  EXPECT_EQ(DataManager::DayLogin(), 2);
  EXPECT_EQ(DataManager::SectionLogin(), 3);
  EXPECT_EQ(DataManager::DailyLogin(), 1);
}

TEST_F(GameManagerTest, TheTokenRequestCarriesTheConfiguredPasswordAndALateAnswerIsKept) {
  Settings().Set("backend.tokenPassword", "agreed-password");
  DataUser sent;
  std::function<void(const std::string&)> answer;
  GameManager::hooks->requestAccessToken.Connect(nullptr, [&](const DataUser& user, int, const auto& onToken) {
    sent = user;
    // The answer is held back until the launch is over, so the token arrives late, as from a slow
    // server.
    answer = onToken;
  });
  Launch();
  EndSplash();
  EXPECT_EQ(sent.password, "agreed-password");
  EXPECT_EQ(sent.player_uuid, DataManager::UserId());
  EXPECT_FALSE(WasLogged("agreed-password"));
  answer("token");
  EXPECT_EQ(DataManager::access_token(), "token");
}

TEST_F(GameManagerTest, TheClassicFirstPlayerGetsEachBoosterOnce) {
  RecordLaunch();
  EXPECT_EQ(DataManager::Booster(EBoosterType::BOMB), 0);
  DataManager::SetCF_ModeNavigation(1);
  // The first of these launches gives the boosters. The second must leave each count at 1.
  RecordLaunch();
  RecordLaunch();
  for (const EBoosterType type : kBoosterTypes) EXPECT_EQ(DataManager::Booster(type), 1);
}

TEST_F(GameManagerTest, ManagersHearTheStartAndAreFoundByTheirBaseName) {
  // The subclass is added first, so a search for Shop that stops at the first matching name finds
  // it rather than the plain one.
  Launch([](GameObject& managers) {
    managers.AddChild("first").Add<SeasonalShop>();
    managers.AddChild("second").Add<Shop>();
  });
  const Shop* shop = GameManager::GetManagerComponent<Shop>();
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->Object().name, "first");
  EXPECT_TRUE(shop->heardStart);
  // No manager reports this name, although an object of the type exists.
  EXPECT_FALSE(GameManager::GetManagerComponent<SeasonalShop>());
}

TEST_F(GameManagerTest, ARestartDropsTheBoardThatTheOldRunSavesBehindTheTransition) {
  LaunchWithModes();
  DataManager::SetClassicSaveData(" board");
  Game().PlayClassicMode(false);
  EXPECT_EQ(FinishTransition(), (Steps{"ClassicMode initialize", "ClassicMode load board", "ClassicMode revealed"}));

  // A handle turns empty when its object is destroyed, which shows at the end that the old board
  // is gone and not merely cleared.
  const Handle<GameMode> oldRun = Game().currentMode;
  GameManager::Pause();
  Game().PlayClassicMode(true);
  EXPECT_EQ(GameManager::GameState(), EGameState::RUNNING);
  // The old run saves after the restart was asked for but before the new board loads. A save
  // dropped only at the request would come back here as "load autosave".
  DataManager::SetClassicSaveData(" autosave");
  EXPECT_EQ(FinishTransition(),
            (Steps{"ClassicMode clear", "ClassicMode initialize", "ClassicMode load", "ClassicMode revealed"}));
  EXPECT_FALSE(oldRun);
}

TEST_F(GameManagerTest, TheLevelChoosesTheBoardAndNoBoardIsLeftBehind) {
  LaunchWithModes();
  Game().PlayEditMode();
  EXPECT_TRUE(*GameManager::isOnEditMode);
  // Forgets the steps of the edit board, so that the next list starts with its removal.
  steps.clear();

  Game().PlayAdventureMode();
  EXPECT_FALSE(*GameManager::isOnEditMode);
  EXPECT_EQ(FinishTransition(),
            (Steps{"AdventureMode clear", "AdventureMode initialize", "AdventureMode load", "AdventureMode revealed"}));

  // Level 2 brings a card board from the hook. It is not initialized or loaded through the mode,
  // so the one step noted is the clearing of the old board.
  DataManager::IncreaseLevel();
  Game().PlayAdventureMode();
  EXPECT_EQ(FinishTransition(), Steps{"AdventureMode clear"});
  EXPECT_EQ(GameManager::GameMode(), EGameMode::FRUITSORT);

  Game().BackToMenu(false);
  EXPECT_EQ(FinishTransition(), Steps{"Cards2 clear"});
  EXPECT_TRUE(FindComponents<GameMode>().empty());
}

}  // namespace
}  // namespace plumfall

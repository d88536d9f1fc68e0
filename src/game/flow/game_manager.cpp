/*
 * Carries the launch through to the menu and swaps play modes in and out. Creation initialises the
 * data and the interface, and the SDK manager's signal later runs Ready, which begins the day,
 * counts the launch and opens the menu. Starting play sets the shared GameStatus, clears the old
 * mode and puts the new one in currentMode, mostly behind a transition. That handle is what
 * clearing, revealing and CurrentOutcome go by, so a mode has to be cleared before the next is
 * loaded over it.
 */
#include "game/flow/game_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "core/audio/audio_manager.h"
#include "core/events/game_event.h"
#include "core/storage/player_prefs_base.h"
#include "core/time/mg_time.h"
#include "engine/scene/templates.h"
#include "game/data/data_level_extractor.h"
#include "game/data/data_manager.h"
#include "game/data/data_user.h"
#include "game/data/preference.h"
#include "kit/startup/sdk_manager.h"
#include "platform/settings.h"

namespace plumfall {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kTokenTimeoutSeconds = 15;
constexpr float kPlayMusicVolume = 0.7f;
constexpr float kMenuMusicVolume = 0.5f;
constexpr Preference<int> kFirstClaimBooster{"first_claim_boosters"};

void PlayMusic(float volume) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic("BGM", volume, true);
}

// Nothing here waits for the reply: the launch goes on, and the token is stored if and when a
// success comes back.
void RequestAccessToken() {
  DataUser request;
  request.password = Settings().GetString("backend.tokenPassword");
  request.player_uuid = DataManager::UserId();
  GameManager::hooks->requestAccessToken.Emit(request, kTokenTimeoutSeconds, &DataManager::SetAccessToken);
}

// Leaves out what is not a number.
std::vector<int> ParseRemoteList(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(text, ',')) {
    // "2,x,5" gives {2, 5}: the gap closes, so a number's index can differ from its place in the
    // text.
    if (const std::optional<int> number = ParseInt(piece)) numbers.push_back(*number);
  }
  return numbers;
}

// A player who is led to the classic mode never sees the unlock popups that hand out the first boosters.
void GrantStartingBoosters() {
  if (DataManager::CF_ModeNavigation() == 0 || kFirstClaimBooster.Get() != 0) return;
  // Set before the boosters are added, so that a repeated call stops at the check above.
  kFirstClaimBooster.Set(1);
  for (const EBoosterType booster : kBoosterTypes) DataManager::AddBooster(booster, 1, "default");
}

// Level and mode are in place before the state becomes RUNNING, so code that acts on the state
// reads the new values. It also ends edit mode, which PlayEditMode switches on.
void BeginPlay(EGameMode mode, int level) {
  *GameStatus::isOnEditMode = false;
  GameStatus::SetCurrentLevel(level);
  GameStatus::ChangeGameMode(mode);
  GameStatus::SwitchGameState(EGameState::RUNNING);
}

}  // namespace

void GameManager::OnCreate() {
  Singleton::OnCreate();
  // Connected ahead of Initialize, so that a signal raised in the course of it would still reach
  // Ready.
  SDKManager::CBFinishloadDing->Connect(this, &GameManager::Ready);
  Time::SetTargetFrameRate(kFramesPerSecond);
  Initialize();
}

void GameManager::Initialize() {
  dataManager->Initialize();
  hooks->initializeInterface.Emit();
  GameEvent::OnStartGame->Emit();
}

bool GameManager::CatchUpNewDay() {
  PlayerData& profile = *dataManager->userData;
  // Either stamp left behind means a day not yet begun whole, such as one whose launch stopped between the two.
  if (!MGTime::IsNewDay(profile.lastTimeLogin) && !MGTime::IsNewDay(DataManager::LastTimeJoinGame())) return false;
  profile.lastTimeLogin = MGTime::GetUtcTime();
  // Zero or less means that no first visit is recorded. It takes the same moment as the login
  // stamp, and later days leave it alone.
  if (profile.firstTimeJoinGame <= 0) profile.firstTimeJoinGame = profile.lastTimeLogin;
  dataManager->SaveData();
  GameEvent::OnNewDay->Emit();
  hooks->queueNewDayPopups.Emit();
  DataManager::CountDay();
  return true;
}

void GameManager::Ready() {
  RequestAccessToken();
  LogInfo("PlayerID:{}", DataManager::UserId());
  hooks->showBanner.Emit();
  *CollapseSystem = ParseRemoteList(PlayerPrefsUtil::CF_CollapseBanner());
  *NewDevozSystem = ParseRemoteList(PlayerPrefsUtil::CF_NewDevozMerge());
  GrantStartingBoosters();
  // The launch's day is begun whole as the splash ends, so that a quit or a kill during the splash leaves all of it to
  // the next launch.
  CatchUpNewDay();
  hooks->queueOpenGamePopups.Emit();
  DataManager::CountLaunch();
  hooks->logGameOpen.Emit();
  // Without a transition the menu is up when this returns, so OnLoadingCompleted is raised after
  // it.
  BackToMenu(true);
  OnLoadingCompleted->Emit();
}

void GameManager::PlayClassicMode(bool clearAll) {
  BeginPlay(EGameMode::CLASSIC, DataManager::LevelClassic());
  if (clearAll) DataManager::SetClassicSaveData({});
  Transition(
      [this, clearAll] {
        // The old mode goes before the saved run is wiped again, so that anything its Clear may
        // store is wiped too.
        ClearCurrentMode();
        // The old run went on behind the transition and may have saved itself again.
        if (clearAll) DataManager::SetClassicSaveData({});
        PlayMusic(kPlayMusicVolume);
        LoadMode(kClassicTemplate);
      },
      [this] { RevealMode(); });
}

void GameManager::PlayAdventureMode() {
  // Set first because the lookup below goes by CurrentLevel. When there is no data for the level,
  // the method stops with the old mode still in play.
  SetCurrentLevel(DataManager::Level());
  const std::optional<LevelData> level = DataLevelExtractor::GetLevelData(CurrentLevel());
  if (!level) return;
  hooks->discardCardSortBoard.Emit();
  if (level->gamemode == LevelData::kCardSortLevel) return PlayCardSortLevel();

  BeginPlay(EGameMode::ADVENTURE, CurrentLevel());
  Transition(
      [this] {
        PlayMusic(kPlayMusicVolume);
        ClearCurrentMode();
        LoadMode(kAdventureTemplate);
      },
      [this] { RevealMode(); });
}

void GameManager::PlayCardSortLevel() {
  Transition([this] {
    // Coming straight from a merge level, its board would otherwise live on with nothing left to clear it.
    ClearCurrentMode();
    BeginPlay(EGameMode::FRUITSORT, DataManager::Level());
    // The hook sets the board up itself, so LoadMode is not used here. Left unset, it leaves
    // currentMode empty.
    if (hooks->startCardSort) currentMode = hooks->startCardSort(CurrentLevel());
  });
}

void GameManager::PlayRankingMode(Action actionHide) {
  BeginPlay(EGameMode::RANKING, DataManager::Level());
  // Cleared before the transition starts, unlike in the other modes, so CurrentOutcome is already
  // Open while the screen is being covered.
  ClearCurrentMode();
  Transition([this, actionHide = std::move(actionHide)] {
    PlayMusic(kPlayMusicVolume);
    LoadMode(kRankingTemplate);
    if (actionHide) actionHide();
  });
}

// BeginPlay can't be used here, as it would switch the edit flag off again.
void GameManager::PlayEditMode() {
  *isOnEditMode = true;
  ClearCurrentMode();
  ChangeGameMode(EGameMode::ADVENTURE);
  SwitchGameState(EGameState::RUNNING);
  LoadMode(kAdventureTemplate);
}

void GameManager::BackToMenu(bool cancelLoading) {
  const auto showMenu = [this] {
    LeavePlay();
    hooks->showMainMenu.Emit();
  };
  if (cancelLoading) return showMenu();
  Transition(showMenu);
}

void GameManager::LeavePlay() {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopAllMusic();
  PlayMusic(kMenuMusicVolume);
  ClearCurrentMode();
}

void GameManager::ClearCurrentMode() {
  plumfall::GameMode* mode = currentMode.Get();
  if (!mode) return;
  RunIsolated([mode] { mode->Clear(); });
  mode->Object().Destroy();
  // Emptied at once, so that CurrentOutcome answers Open from here on and a second call returns
  // early.
  currentMode = nullptr;
}

LevelOutcome GameManager::CurrentOutcome() {
  const GameManager* manager = Instance();
  const plumfall::GameMode* mode = manager ? manager->currentMode.Get() : nullptr;
  return mode ? mode->Outcome() : LevelOutcome::Open;
}

void GameManager::RevealMode() {
  // The mode can be missing by now, if its template gave none or it was cleared before the cover
  // lifted.
  if (currentMode) currentMode->OnRevealed();
}

void GameManager::Transition(Action onLoad, Action onComplete) {
  // The direct path below calls onComplete without a check, so an omitted one is replaced by an
  // empty action.
  if (!onComplete) onComplete = [] {};
  if (hooks->transition) return hooks->transition(Guarded(std::move(onLoad)), Guarded(std::move(onComplete)));
  onLoad();
  onComplete();
}

void GameManager::LoadMode(std::string_view templatePath) {
  currentMode = Templates::Instantiate<plumfall::GameMode>(templatePath, &Object());
  if (!currentMode) return;
  // The handle is already assigned, so whatever asks for the current mode during these two calls
  // gets the new one.
  currentMode->Initialize();
  currentMode->LoadLevel();
}

}  // namespace plumfall

#include "game/play/classic/classic_mode.h"

#include "base/archive.h"
#include "base/log.h"
#include "base/saturating.h"
#include "game/backend/log_event_manager.h"
#include "game/backend/log_tracker.h"
#include "game/data/data_manager.h"
#include "game/play/boosters/booster_handler.h"
#include "game/play/classic/classic_data_save.h"
#include "game/play/classic/ui_ingame_screen.h"
#include "game/play/classic/ui_lose_screen.h"
#include "game/play/merge/devoz_template.h"
#include "game/play/merge/fruit_board.h"
#include "game/ui/popups/offer_popups.h"
#include "game/ui/tutorial/tutorial_popups.h"
#include "game/ui/tutorial/ui_tutorial.h"
#include "game/ui/ui_manager.h"

namespace plumfall {
namespace {

constexpr float kAutosaveSeconds = 5;
constexpr float kEndPopSeconds = 0.05f;
constexpr DevozType kLargestWithoutHammers = DevozType::Size8;
// How far above the box a stored fruit may be, in world units.
constexpr float kRestoreHeadroom = 3;

std::optional<ClassicDataSave> ReadSavedBoard() {
  const std::string text = DataManager::ClassicSaveData();
  if (text.empty()) return std::nullopt;
  std::optional<ClassicDataSave> saved = FromJson<ClassicDataSave>(text);
  if (!saved) LogWarning("The saved classic board cannot be read; starting an empty one");
  return saved;
}

}  // namespace

void ClassicMode::OnCreate() {
  MergeMode::OnCreate();
  boosters->OnEvolved.Connect(this, &ClassicMode::IncreaseHammer);
  // A booster has been paid for, so what it did is kept at once rather than at the next autosave.
  boosters->OnFinished.Connect(this, [this] { saveTimer_ = kAutosaveSeconds; });
}

void ClassicMode::LoadLevel() {
  adBreak.Begin(EGameMode::CLASSIC, AdBreak::kEndlessLevel, AdBreak::kEndlessLevel);
  LogTracker::OnStartGame(0);
  ingameScreen_ = ShowScreen<UIIngameScreen>();
  DataManager::SetLevelClassic(SaturatingAdd(DataManager::LevelClassic(), 1));
  bestAtLoad_ = DataManager::HighScoreClassicMode();
  BeginPlay(*ingameScreen_);

  if (const std::optional<ClassicDataSave> saved = ReadSavedBoard()) {
    Restore(*saved);
  } else {
    ShowPopup<UIClassicTutorial>();
  }
  ingameScreen_->SetScore(score, score);
}

void ClassicMode::Clear() {
  // A restart empties the stored board again after this.
  KeepRun();
  MergeMode::Clear();
  // A run that is lost behind the transition must not sell a continue for a board that is gone.
  if (offer_ && offer_->isShowing()) offer_->Hide();
}

void ClassicMode::Restore(const ClassicDataSave& saved) {
  const Rect box = GetBoundsMap();
  for (const DevozData& fruit : saved.listDevozData) {
    if (!ItemObjectContainerSO::Fruits().GetDevoz(fruit.type)) continue;
    // A damaged position must not put a fruit outside the box.
    const float radius = DevozRadius(fruit.type);
    board->PlaceDevoz(fruit.type, {std::clamp(fruit.position.x, box.min.x + radius, box.max.x - radius),
                                   std::clamp(fruit.position.y, box.min.y + radius, box.max.y + kRestoreHeadroom)});
  }
  score = std::max(saved.score, 0);
  revived_ = saved.revived;
}

void ClassicMode::OnUpdate() {
  if (!IsPlaying()) return;
  Autosave();
  adBreak.AdsTimmer();
  StepPlay();
}

void ClassicMode::OnApplicationPause(bool paused) {
  if (paused) KeepRun();
}

void ClassicMode::OnApplicationQuit() { KeepRun(); }

// A run that is left goes on from where it was, not from the last autosave, which a pause stops.
void ClassicMode::KeepRun() const {
  if (IsRunLive() && !IsMerging() && !boosters->IsMovingFruits()) Save(false);
}

void ClassicMode::Autosave() {
  saveTimer_ += Time::Delta();
  // In mid-merge the board lacks a fruit, and in a shake none is where it will lie.
  if (saveTimer_ < kAutosaveSeconds || IsMerging() || boosters->IsMovingFruits()) return;
  saveTimer_ = 0;
  Save(false);
}

void ClassicMode::Save(bool clear) const {
  if (clear) return DataManager::SetClassicSaveData({});
  ClassicDataSave saved{.score = score, .revived = revived_};
  for (const Devoz* fruit : board->ListDevoz()) {
    if (fruit->hasContacted)
      saved.listDevozData.push_back({fruit->devozType, {fruit->position().x, fruit->position().y}});
  }
  DataManager::SetClassicSaveData(ToJson(saved));
}

void ClassicMode::OnMerge(const Merge& merge) {
  IncreaseHammer(merge.result, merge.point);
  AddScore(merge.points);
}

void ClassicMode::OnScoreChanged(int oldScore) {
  if (!ingameScreen_) return;
  ingameScreen_->SetScore(oldScore, score);
  ingameScreen_->UpdateHighScore();
}

void ClassicMode::IncreaseHammer(DevozType devozType, Vec2 position) {
  const int amount = static_cast<int>(devozType) - static_cast<int>(kLargestWithoutHammers);
  if (amount < 1) return;
  DataManager::AddHammer(amount, {});
  LogEventManager::LogClaim({{DataManager::typeBuildingHammer, amount}}, "classic_merge");
  if (ingameScreen_) ingameScreen_->FlyHammer(amount, position);
}

void ClassicMode::OnLose(const std::string& reason) {
  if (std::exchange(isEnded, true)) return;
  if (std::exchange(revived_, true)) return EndRun();
  offer_ = ShowPopup<UIContinue>();
  offer_->Setup(Guarded([this, reason](int answer) {
    if (answer == UIContinue::kDeclined) return DeclineContinue(reason);
    ContinueGame();
  }));
}

void ClassicMode::ContinueGame() {
  LogTracker::OnContinue(0);
  LogTracker::OnEndGame(false, false, "classic_lose");
  ingameScreen_->SetScore(score, score);
  Revive();
  // The stored board is still the one that was about to be lost, and the continue has been paid for.
  saveTimer_ = kAutosaveSeconds;
}

void ClassicMode::DeclineContinue(const std::string& reason) {
  // The guide goes on to the building, where the player will need a hammer.
  if (UITutorial::TutorialStep() == tutorial_step::kFirstGameGuided) {
    DataManager::AddHammer(1, {});
    UITutorial::SetTutorialStep(tutorial_step::kFirstGameOver);
  }
  LogTracker::OnEndGame(false, false, reason);
  EndRun();
}

void ClassicMode::EndRun() {
  DestroyAllFruits(kEndPopSeconds, [this] {
    Save(true);
    ShowScreen<UILoseScreen>()->SetUp(score, bestAtLoad_);
  });
}

}  // namespace plumfall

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
constexpr const char* kOverLine = "classic_over_line";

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
  // A clear or a shake changes the board before it is charged, so the board as it was at the tap is stored first and
  // stands until the frame that charges the booster stores what it made. A quit, a pause or a kill in between brings
  // back the board at the tap with the booster unspent.
  boosters->OnStarted.Connect(this, [this](EBoosterType) {
    if (IsRunKept()) Save(false);
  });
  boosters->OnFinished.Connect(this, [this] { KeepRun(); });
}

void ClassicMode::LoadLevel() {
  adBreak.Begin(EGameMode::CLASSIC, AdBreak::kEndlessLevel, AdBreak::kEndlessLevel);
  LogTracker::OnStartGame(0);
  ingameScreen_ = ShowScreen<UIIngameScreen>();
  DataManager::SetLevelClassic(SaturatingAdd(DataManager::LevelClassic(), 1));
  bestAtStart_ = DataManager::HighScoreClassicMode();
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

void ClassicMode::OnRevealed() {
  if (runEnd_ == ClassicRunEnd::Offered) return OfferContinue(kOverLine);
  if (runEnd_ == ClassicRunEnd::Over) EndRun();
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
  if (saved.bestAtStart >= 0) bestAtStart_ = saved.bestAtStart;
  if (saved.runEnd != ClassicRunEnd::Offered && saved.runEnd != ClassicRunEnd::Over) return;
  // Lost when it was left: the line is not crossed again, and the offer or the end comes once the board shows.
  runEnd_ = saved.runEnd;
  isEnded = revived_ = true;
  if (runEnd_ == ClassicRunEnd::Over) Decide(LevelOutcome::Lost);
}

void ClassicMode::OnUpdate() {
  // A lost board still settles, and may merge, while its offer waits.
  if (runEnd_ == ClassicRunEnd::Offered && IsLoaded()) return Autosave();
  if (!IsPlaying()) return;
  Autosave();
  adBreak.AdsTimmer();
  StepPlay();
}

void ClassicMode::OnApplicationPause(bool paused) {
  if (paused) KeepRun();
}

void ClassicMode::OnApplicationQuit() { KeepRun(); }

// A run that is left goes on from where it was, not from the last autosave, which a pause stops. Once it is over,
// its record stands until the lose screen shows.
void ClassicMode::KeepRun() {
  if (!IsRunKept() || !IsBoardQuiet()) return;
  Save(false);
  PayOwedHammers();
}

bool ClassicMode::IsRunKept() const { return IsRunLive() || (IsLoaded() && runEnd_ == ClassicRunEnd::Offered); }

bool ClassicMode::IsBoardQuiet() const { return !boosters->IsAtWork(); }

void ClassicMode::Autosave() {
  saveTimer_ += Time::Delta();
  if (saveTimer_ < kAutosaveSeconds || !IsBoardQuiet()) return;
  saveTimer_ = 0;
  Save(false);
}

void ClassicMode::SaveSoon() {
  saveTimer_ = kAutosaveSeconds;
  if (!IsBoardQuiet()) return;
  saveTimer_ = 0;
  Save(false);
}

void ClassicMode::Save(bool clear) const {
  if (clear) return DataManager::SetClassicSaveData({});
  ClassicDataSave saved{.score = score, .revived = revived_, .runEnd = runEnd_, .bestAtStart = bestAtStart_};
  for (const Devoz* fruit : board->ListDevoz()) {
    if (fruit->hasContacted)
      saved.listDevozData.push_back({fruit->devozType, {fruit->position().x, fruit->position().y}});
  }
  // Its score is counted already.
  for (const FruitToCome& fruit : FruitsToCome())
    saved.listDevozData.push_back({fruit.type, {fruit.position.x, fruit.position.y}});
  DataManager::SetClassicSaveData(ToJson(saved));
  // The best score is the best of a stored board, so that a board brought back also brings back the best.
  if (score > DataManager::HighScoreClassicMode()) DataManager::SetHighScoreClassicMode(score);
}

void ClassicMode::OnMerge(const Merge& merge) {
  AddScore(merge.points);
  IncreaseHammer(merge.result, merge.point);
}

void ClassicMode::OnScoreChanged(int oldScore) {
  // A merge after the loss still counts.
  if (runEnd_ == ClassicRunEnd::Offered) saveTimer_ = kAutosaveSeconds;
  if (!ingameScreen_) return;
  ingameScreen_->SetScore(oldScore, score);
  ingameScreen_->UpdateHighScore(score);
}

void ClassicMode::IncreaseHammer(DevozType devozType, Vec2 position) {
  const int amount = static_cast<int>(devozType) - static_cast<int>(kLargestWithoutHammers);
  if (amount < 1) return;
  if (!IsBoardQuiet()) return owedHammers_.push_back({amount, position});
  // Stored with the board that holds the fruit which earned them, so that neither comes back without the other.
  if (IsRunKept()) Save(false);
  PayHammers(amount, position);
}

void ClassicMode::PayHammers(int amount, Vec2 position) {
  DataManager::AddHammer(amount, {});
  LogEventManager::LogClaim({{DataManager::typeBuildingHammer, amount}}, "classic_merge");
  if (ingameScreen_) ingameScreen_->FlyHammer(amount, position);
}

void ClassicMode::PayOwedHammers() {
  for (const OwedHammers& owed : std::exchange(owedHammers_, {})) PayHammers(owed.amount, owed.position);
}

void ClassicMode::OnLineCrossed() {
  // A clear at work would be stored without its charge, or the offer without the board: the line judges once it is
  // over.
  if (!IsBoardQuiet()) return;
  OnLose(kOverLine);
}

void ClassicMode::OnLose(const std::string& reason) {
  if (std::exchange(isEnded, true)) return;
  if (std::exchange(revived_, true)) return EndRun();
  // Kept as it stands, so that however the game is left, it comes back to this offer and not to a run to play on.
  runEnd_ = ClassicRunEnd::Offered;
  SaveSoon();
  OfferContinue(reason);
}

void ClassicMode::OfferContinue(const std::string& reason) {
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
  runEnd_ = ClassicRunEnd::Playing;
  // In the frame that spent the ticket or watched the ad, whatever the board is doing, so that the continue is
  // neither lost nor sold again.
  Save(false);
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
  Decide(LevelOutcome::Lost);
  // Whatever leaves the game from here comes back to this end, with its fruits to pop again.
  runEnd_ = ClassicRunEnd::Over;
  Save(false);
  DestroyAllFruits(kEndPopSeconds, [this] {
    Save(true);
    ShowScreen<UILoseScreen>()->SetUp(score, bestAtStart_);
  });
}

}  // namespace plumfall

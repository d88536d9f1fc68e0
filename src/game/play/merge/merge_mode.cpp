/*
 * Runs the merging loop from touch to new fruit. A collision signal reaches ProcessMerge, which
 * takes both fruits out of play, records the merge and starts a short tween; its completion calls
 * CompleteMerge, which places the result and carries the combo on. StepPlay drives the rest frame
 * by frame, with the lose check last. `ready_` brackets a run: BeginPlay sets it, Clear drops it,
 * and a finishing tween tests it before touching the board.
 */
#include "game/play/merge/merge_mode.h"

#include "base/format.h"
#include "base/random.h"
#include "base/saturating.h"
#include "core/audio/audio_manager.h"
#include "engine/tween/tweens.h"
#include "game/backend/log_tracker.h"
#include "game/data/game_status.h"
#include "game/play/boosters/booster_handler.h"
#include "game/play/boosters/ui_booster_panel.h"
#include "game/play/merge/board_framing.h"
#include "game/play/merge/dropper.h"
#include "game/play/merge/fruit_board.h"
#include "game/play/merge/lose_line.h"
#include "game/play/screens/play_screen.h"
#include "game/ui/ui_manager.h"

namespace plumfall {
namespace {

constexpr float kMergeSeconds = 0.15f;
constexpr int kPointsPerSize = 10;
constexpr int kComboPointsPerMerge = 25;
constexpr DevozType kLargestRemovedByRevive = DevozType::Size4;

}  // namespace

void MergeMode::OnCreate() {
  dropper->OnAim.Connect(this, [this] {
    // Only the first aim of a run starts the clock; later ones find the flag already set.
    if (!std::exchange(isStart, true)) LogTracker::StartCountTime();
  });
  dropper->OnDrop.Connect(this, [this](Devoz&) { playScreen->SetNextDevoz(dropper->NextDevoz()); });
}

void MergeMode::Initialize() { framing->Apply(); }

void MergeMode::Clear() {
  // Down first, so that a merge finishing from now on makes no fruit.
  ready_ = false;
  Devoz::onCollisionWithDevoz->Disconnect(this);
  boosters->End();
  dropper->Clear();
  combos_.Clear();
  // Destroying the fruits of a merge under way abandons it, and the merge's tween then counts it off.
  board->Clear();
}

void MergeMode::BeginPlay(PlayScreen& screen, DevozType first) {
  playScreen = screen;
  score = 0;
  isStart = isEnded = false;
  Reopen();
  ready_ = true;
  Devoz::onCollisionWithDevoz->Connect(this, &MergeMode::CollisionBetweenFruitsCallback);
  boosters->Begin(screen);
  loseLine->Hide();
  dropper->Begin(first);
  screen.SetNextDevoz(first);
}

bool MergeMode::IsPlaying() const {
  return IsRunLive() && GameStatus::GameState() == EGameState::RUNNING && !UIManager::IsInTransition();
}

void MergeMode::StepPlay() {
  for (const int count : combos_.UpdateCombo(Time::Delta())) PayCombo(count);
  if (MayFeed() && !boosters->IsShaking()) dropper->HandleCurrentSpawnDevoz();
  dropper->HandleSelect(!boosters->IsUsingBooster());
  dropper->LineRender();
  boosters->Step();
  if (boosters->IsMovingFruits()) {
    // Called each frame while fruits are being moved, so the check returns only half a second
    // after the last of them.
    loseLine->Rest();
  } else if (loseLine->CheckLose(*board)) {
    OnLineCrossed();
  }
}

void MergeMode::AddScore(int points) {
  // The sum stops at the limit of int instead of wrapping, and OnScoreChanged gets the score from
  // before.
  const int oldScore = std::exchange(score, SaturatingAdd(score, points));
  OnScoreChanged(oldScore);
}

void MergeMode::PayCombo(int count) {
  if (count < 2) return;
  // A count of 3 pays 75; the score rises when the screen runs the callback.
  const int bonus = count * kComboPointsPerMerge;
  playScreen->SetCombo(count, bonus, Guarded([this, bonus] { AddScore(bonus); }));
}

void MergeMode::ProcessMerge(Devoz& sender, Devoz& otherfruit) {
  // A fruit can touch several others, and both sides of a pair may report the touch; the first
  // call wins.
  if (sender.hasCollided || otherfruit.hasCollided) return;
  const bool senderIsLower = sender.position().y <= otherfruit.position().y;
  Devoz& lower = senderIsLower ? sender : otherfruit;
  Devoz& upper = senderIsLower ? otherfruit : sender;
  const int size = static_cast<int>(sender.devozType);
  // A fruit of type value 2 scores 30 and gives type value 3; the clamp keeps two of the largest
  // within the enum.
  const Merge merge{.source = sender.devozType,
                    .result = static_cast<DevozType>(std::min(size + 1, kDevozTypeCount - 1)),
                    .point = (sender.position() + otherfruit.position()) / 2,
                    .points = kPointsPerSize * (size + 1),
                    .underWater = lower.underWater};
  for (Devoz* fruit : {&lower, &upper}) {
    fruit->hasCollided = true;
    fruit->DisablePhysic();
    // Off the list at once, so the lose line and the height no longer see them while they shrink
    // and move.
    board->RemoveDevoz(*fruit);
  }

  // The sender's combo has precedence when both fruits belong to one.
  Handle<ComboSequence> combo = combos_.GetComboSequence(sender);
  if (!combo) combo = combos_.GetComboSequence(otherfruit);
  PlaySound("Pop4");
  if (combo && combo->count > 1) PlaySound(Format("Merge{}", SharedRandom().Range(1, 4)));

  const int id = nextMergeId_++;
  const Vec2 target = MergeTarget(upper.position(), lower.position());
  mergesUnderWay_.push_back({id, merge, target});
  TweenScale(lower.Object(), 0, kMergeSeconds).SetEase(Ease::InCubic);
  const Tween move = TweenMove(upper.Object(), target, kMergeSeconds).SetEase(Ease::InCubic);
  move.OnComplete(this, [this, id, merge, target, combo, pair = std::array<Handle<Devoz>, 2>{lower, upper}] {
    if (!ready_) return;
    for (const Handle<Devoz>& fruit : pair) {
      if (fruit) fruit->Object().Destroy();
    }
    // Before its fruit is on the board, so that the two are never both stored.
    EndMerge(id);
    // The handle yields null if the combo ended during the tween; a new one is then begun.
    CompleteMerge(merge, target, combo.Get());
  });
  // Also when the moving fruit is destroyed on the way: the merge is then abandoned.
  move.OnEnd(this, [this, id] { EndMerge(id); });
  OnMerge(merge);
}

void MergeMode::EndMerge(int id) {
  // An id that is gone already matches nothing, so completion and end may both call this.
  std::erase_if(mergesUnderWay_, [id](const MergeUnderWay& under) { return under.id == id; });
}

std::vector<FruitToCome> MergeMode::FruitsToCome() const {
  std::vector<FruitToCome> fruits;
  for (const MergeUnderWay& under : mergesUnderWay_) {
    // Two of the largest make nothing.
    if (under.merge.source != DevozType::Size11) fruits.push_back({under.merge.result, under.target});
  }
  return fruits;
}

void MergeMode::CompleteMerge(const Merge& merge, Vec2 position, ComboSequence* combo) {
  OnMergeLanded(merge);
  board->PlayMergeEffect(merge.result, merge.point);
  if (merge.source == DevozType::Size11) return;
  Devoz& fruit = board->PlaceDevoz(merge.result, position, true);
  if (combo) {
    combo->IncreaseCombo(fruit);
  } else {
    combos_.CreateCombo(fruit);
  }
}

void MergeMode::Revive() {
  board->DestroyUpTo(kLargestRemovedByRevive);
  // Fruits above Size4 remain and need a moment to fall before the line is checked again.
  loseLine->Rest();
  isEnded = false;
}

void MergeMode::OnDecided() {
  isEnded = true;
  boosters->Settle();
  playScreen->boosterPanel().Settle();
}

void MergeMode::DestroyAllFruits(float secondsApart, Action done, std::function<void(Devoz&)> onPop) {
  StartRoutine(EndPops(secondsApart, std::move(done), std::move(onPop)));
}

Routine MergeMode::EndPops(float secondsApart, Action done, std::function<void(Devoz&)> onPop) {
  playScreen->blockPanel->SetActive(true);
  dropper->Clear();
  dropper->SetVisible(false);
  co_await board->PopAll(secondsApart, onPop);
  loseLine->Hide();
  playScreen->blockPanel->SetActive(false);
  // Last, so that whatever `done` shows or blocks is not undone here.
  done();
}

}  // namespace plumfall

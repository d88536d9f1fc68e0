#pragma once
// The drop-and-merge loop that the classic mode, the adventure and the ranking round share.

#include <vector>

#include "game/flow/game_mode.h"
#include "game/play/merge/ad_break.h"
#include "game/play/merge/combo_tracker.h"

namespace plumfall {

class BoardFraming;
class BoosterHandler;
class Dropper;
class FruitBoard;
class LoseLine;
class PlayScreen;

// Two fruits becoming one.
struct Merge {
  DevozType source;
  // Two of the largest fruits vanish; their result is still the largest type.
  DevozType result;
  // Midway between the two.
  Vec2 point;
  int points;
  // Of the lower fruit.
  bool underWater;
};

// A fruit that a merge under way is about to make, where it will appear.
struct FruitToCome {
  DevozType type;
  Vec2 position;
};

// A mode calls BeginPlay from its LoadLevel, and StepPlay from its OnUpdate while IsPlaying. Its own rules go into the
// virtual functions below. BuildMergeBoard makes the collaborators.
class MergeMode : public GameMode {
 public:
  // Fits the camera to the board.
  void Initialize() override;
  // Stops play and empties the board and the dropper. BeginPlay may follow.
  void Clear() override;

  // Does nothing when either fruit is already taken by a merge.
  void ProcessMerge(Devoz& sender, Devoz& otherfruit);

  [[nodiscard]] int Score() const { return score; }
  // Loaded, not ended, not paused and not behind a transition, which ends this run or has yet to show it. The one gate
  // of the booster picks on the board: every decision ends the run.
  [[nodiscard]] bool IsPlaying() const;
  // Loaded and not yet cleared, ended or not.
  [[nodiscard]] bool IsLoaded() const { return ready_; }
  // Loaded and not ended, paused or not.
  [[nodiscard]] bool IsRunLive() const { return ready_ && !isEnded; }
  // Two fruits have left the board, and the one that they make has not yet joined it.
  [[nodiscard]] bool IsMerging() const { return !mergesUnderWay_.empty(); }
  // What the merges under way will make, so that a board stored in mid-merge lacks none of its fruits.
  [[nodiscard]] std::vector<FruitToCome> FruitsToCome() const;

  Handle<FruitBoard> board;
  Handle<Dropper> dropper;
  Handle<LoseLine> loseLine;
  Handle<BoosterHandler> boosters;
  Handle<BoardFraming> framing;

 protected:
  void OnCreate() override;

  // Starts a run with a score of 0 on that screen. Fruits that are already on the board stay.
  void BeginPlay(PlayScreen& screen, DevozType first = DevozType::Size1);
  // One frame: combos, feeding, aiming, boosters and the lose line.
  void StepPlay();
  void AddScore(int points);
  // After a paid continue: removes the four smallest sizes, rests the lose line and plays on.
  void Revive();
  // Every decision ends the run and settles its boosters, a win as a loss: one that waits for its fruit is given back,
  // a clear or a shake that has begun is charged now (a shake plays its show out, a clear pops nothing more from its
  // next step on), and the bar's shop and clear question close having sold and started nothing. What follows is the
  // mode's own: the adventure freezes its screen, and on a win withdraws its offers; the classic's end and the round's
  // end only block the screen for their pops.
  void OnDecided() override;
  // Blocks the screen and pops the whole board, then calls `done` and unblocks.
  void DestroyAllFruits(float secondsApart, Action done, std::function<void(Devoz&)> onPop = {});

  // Two fruits of one size touch. The default merges them, also after the end.
  virtual void CollisionBetweenFruitsCallback(Devoz& sender, Devoz& otherfruit) { ProcessMerge(sender, otherfruit); }
  // A merge begins: score it. Its fruits are out of play already.
  virtual void OnMerge(const Merge& merge) = 0;
  // Its motion has ended, and the new fruit is about to appear.
  virtual void OnMergeLanded(const Merge& /*merge*/) {}
  // Where the upper fruit goes, and the new one appears.
  [[nodiscard]] virtual Vec2 MergeTarget(Vec2 /*upper*/, Vec2 lower) const { return lower; }
  // AddScore has raised `score`, by a combo's bonus or for the mode itself.
  virtual void OnScoreChanged(int oldScore) = 0;
  virtual void OnLineCrossed() = 0;
  // False leaves the dropper empty.
  [[nodiscard]] virtual bool MayFeed() const { return true; }

  Handle<PlayScreen> playScreen;
  AdBreak adBreak;
  int score = 0;
  // The player has aimed in this run.
  bool isStart = false;
  // The run is won, lost, or waiting for the answer to an offer.
  bool isEnded = false;

 private:
  struct MergeUnderWay {
    int id;
    Merge merge;
    Vec2 target;
  };

  void CompleteMerge(const Merge& merge, Vec2 position, ComboSequence* combo);
  void EndMerge(int id);
  void PayCombo(int count);
  Routine EndPops(float secondsApart, Action done, std::function<void(Devoz&)> onPop);

  ComboTracker combos_;
  std::vector<MergeUnderWay> mergesUnderWay_;
  int nextMergeId_ = 0;
  bool ready_ = false;
};

}  // namespace plumfall

#pragma once
// The endless game: merge until the pile crosses the line, with one revive and a board that survives leaving.

#include <string>
#include <vector>

#include "game/play/classic/classic_data_save.h"
#include "game/play/merge/merge_mode.h"

namespace plumfall {

class UIContinue;
class UIIngameScreen;

class ClassicMode : public MergeMode {
 public:
  void LoadLevel() override;
  void Clear() override;
  // A run that was left lost takes up its offer or its end again.
  void OnRevealed() override;

  // The first loss of a run offers a continue; the second ends it.
  void OnLose(const std::string& reason);
  // Stores the fruits that have landed, or with `clear` forgets the run.
  void Save(bool clear) const;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnMerge(const Merge& merge) override;
  void OnScoreChanged(int oldScore) override;
  void OnLineCrossed() override;

  void Restore(const ClassicDataSave& saved);
  // No clear or shake has changed the board without being charged yet, so that the board is stored with its charge
  // or as it was before.
  [[nodiscard]] bool IsBoardQuiet() const;
  void Autosave();
  // Saves now when the board is quiet, or else in the first frame that it is.
  void SaveSoon();
  // Saves a run that is kept, when the board is quiet.
  void KeepRun();
  // The run is under way or waits for its offer's answer.
  [[nodiscard]] bool IsRunKept() const;
  void OfferContinue(const std::string& reason);
  void ContinueGame();
  void DeclineContinue(const std::string& reason);
  void EndRun();
  void IncreaseHammer(DevozType devozType, Vec2 position);
  void PayHammers(int amount, Vec2 position);
  // What a clear or a shake at work has earned goes to the wallet with the board that it made, in the frame that
  // charges the booster. A quit, a pause or a kill before that brings back the board at the tap, and takes these back
  // with it.
  void PayOwedHammers();

  Handle<UIIngameScreen> ingameScreen_;
  Handle<UIContinue> offer_;
  // The record to beat: the stored one rises with the score during the run.
  // What a score must beat to be a record: the best from before this run began, not from when it was taken up again.
  int bestAtStart_ = 0;
  float saveTimer_ = 0;
  struct OwedHammers {
    int amount;
    Vec2 position;
  };
  std::vector<OwedHammers> owedHammers_;
  bool revived_ = false;
  ClassicRunEnd runEnd_ = ClassicRunEnd::Playing;
};

}  // namespace plumfall

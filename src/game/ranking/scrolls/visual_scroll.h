#pragma once
// A list of rows that come from a pool and go back to it, with a smooth scroll shaped by a speed curve and an animated
// move of one row to another place. The rows live on the engine's recycling list beside it.

#include <vector>

#include "engine/tween/ease.h"
#include "engine/ui/recycling_list.h"
#include "game/ranking/lists/ui_rank_user.h"
#include "game/ranking/scrolls/visual_scroll_obj.h"

namespace plumfall {

// A row that knows its list position.
class AbsRowInScroll : public Component, public IVisualScrollObj {
 public:
  [[nodiscard]] int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }

 private:
  int index_ = 0;
};

// A ranking row in such a list.
class RowInforUserInScroll final : public AbsRowInScroll {
 public:
  void SetActiveVisual(bool isOn) override { rankUser->SetActiveVisual(isOn); }
  void VisualOnStartMove(Action done) override { rankUser->VisualOnStartMove(std::move(done)); }
  void VisualOnEndMove(Action done) override { rankUser->VisualOnEndMove(std::move(done)); }

  Handle<UIRankUser> rankUser;
};

// Its object holds the RecyclingList, whose template makes an AbsRowInScroll.
class VisualScroll : public Component {
 public:
  using Provider = std::function<void(AbsRowInScroll& row, int index)>;
  static constexpr float kShiftSeconds = 0.5f;

  // Opens the list with `spaceCount` rows above the start row.
  void Initialized(int totalCount, Provider provideData, int startIdx, int spaceCount);
  // Eases to a list position in `segments` steps, each at the curve's speed at its progress.
  void scrollTo(int index, Action done);
  void scrollTo(float contentOffset, Action done);
  [[nodiscard]] float getSpeed(float progress) const { return curveSpeed.Evaluate(progress) * scrollSpeed; }
  // Lifts the row of `from`, scrolls towards `to` with `space` rows above it, slides the row there and shifts the
  // rows below. Without a live row at `from` only `onDone` runs.
  void MoveRowTo(int from, int to, int space, Action onDone);
  void ScrollTo(int, int) {}
  // The live rows, in list order.
  [[nodiscard]] std::vector<AbsRowInScroll*> ItemActive() const;

  // Where the content starts for a list position: its row at the top, but never past half a view beyond the end.
  [[nodiscard]] float getPositionContent(int index) const;
  // The top of a position's row, from the top of the content.
  [[nodiscard]] float getPositionItemInContent(int index) const;
  // Never past half a view beyond the end, nor before the start.
  [[nodiscard]] float ClampedOffset(float offset) const;
  [[nodiscard]] float ContentLength() const;
  [[nodiscard]] int LimitItem() const { return limitItem; }
  [[nodiscard]] int StartIndex() const { return startIndex; }
  [[nodiscard]] RecyclingList& List() const { return Object().Require<RecyclingList>(); }

  Margins padding;
  float space = 0;
  // Beyond the view, still counted as in view.
  float expansion = 100;
  int segments = 10;
  int scrollSpeed = 1000;
  Curve curveSpeed{{0, 1}, {1, 1}};

 protected:
  void OnDisable() override;

 private:
  [[nodiscard]] float Pitch() const { return sizeItem + space; }
  [[nodiscard]] AbsRowInScroll* LiveRow(int index) const;

  Provider onProvideItem;
  Handle<GameObject> lifted_;
  int liftedFrom_ = 0;
  float sizeItem = 0;
  int totalItem = 0;
  int startIndex = 0;
  int limitItem = 0;
};

}  // namespace plumfall

#pragma once
// A ranking list that can show a rank change: the row lifts out, the list scrolls row by row towards its new place,
// the row flies there, the rows around it make room, and it settles.

#include <utility>

#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "engine/ui/recycling_list.h"
#include "game/ranking/lists/ui_rank_user.h"
#include "game/ranking/scrolls/visual_scroll_obj.h"

namespace plumfall {

class RankScroll : public Component {
 public:
  static constexpr float kLiftDelay = 0.5f;
  static constexpr float kRoomDelay = 0.2f;
  static constexpr float kRoomSeconds = 0.5f;
  static constexpr int kTrailingRows = 3;

  // Opens the list with the start row `spaceCount` rows below the top, or as the last row that fits near the end.
  void Initialized(int total, RecyclingList::Provider provider = {}, int startIdx = 0, int spaceCount = 0);
  // Moves the start row to `endIdx`. Nothing moves, and `done` runs at once, when it is the start already.
  void ScrollToEnd(int endIdx, Action done);
  // The same with a copy of the row carried along by the list, which then takes the copy's place.
  void scrollToEnd2(int endIdx, Action done);
  void Refresh() const { scroll->Refresh(); }
  // The first position to show for a start row.
  [[nodiscard]] int getIdx(int startIdx, int spaces) const;

  [[nodiscard]] int Start() const { return start; }
  [[nodiscard]] bool IsMoving() const { return isMoving_; }

  Handle<RecyclingList> scroll;
  // The per-step speed over the steps, from 0 to 1.
  Curve curveSpeed;
  // Units per second, by the move's length against the list's.
  Curve speed{{0, 3000}, {1, 9000}};
  float rateSpeedMoveLast = 0.5f;
  Handle<GameObject> objBlockInteractable;
  int start = 99;
  int end = 0;
  int spaceCount = 3;
  int totalCount = 100;
  int stepMove = 0;
  bool isUp = false;

 protected:
  [[nodiscard]] virtual IVisualScrollObj* RowOf(GameObject& row) const = 0;
  void OnDisable() override;

 private:
  void Lift(Action next);
  void ScrollStep(int count, int first, float base, Action next);
  void Fly(Action next);
  void MakeRoom(Action next);
  void Settle();
  [[nodiscard]] float BaseSpeed() const;
  void SetBlocked(bool isBlocked);

  Handle<GameObject> moving_;
  Action done_;
  bool isMoving_ = false;
};

template <class T>
class VisualScrollBase : public RankScroll {
 public:
  // The row of the start position, with its place among the live rows.
  [[nodiscard]] std::pair<int, T*> GetChildStart() const {
    GameObject* row = scroll->RowAt(start);
    return {start - scroll->FirstLiveIndex(), row ? row->Get<T>() : nullptr};
  }

 protected:
  [[nodiscard]] IVisualScrollObj* RowOf(GameObject& row) const override { return row.Get<T>(); }
};

class RankingVisualScroll final : public VisualScrollBase<UIRankUser> {};

}  // namespace plumfall

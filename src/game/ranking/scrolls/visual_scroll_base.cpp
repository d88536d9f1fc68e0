/*
 * Plays a rank change as a chain of callbacks: a delay, Lift, the scrolling, Fly, for ScrollToEnd
 * also MakeRoom, and then Settle. A stage goes on to the next through the callback it was given,
 * so start, end, stepMove and moving_ have to keep their values until Settle makes the end the new
 * start. Initialized has to come before a move, since it sets the row count and the start row.
 * OnDisable is the way out from the middle of the chain.
 */
#include "game/ranking/scrolls/visual_scroll_base.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "kit/device/game_helper.h"

namespace plumfall {

void RankScroll::Initialized(int total, RecyclingList::Provider provider, int startIdx, int spaces) {
  SetBlocked(false);
  spaceCount = spaces;
  // getIdx reads totalCount, so it is set before the jump below.
  totalCount = total;
  start = startIdx;
  // The rows' length is known once the list has made one.
  scroll->Initialize(total, std::move(provider));
  scroll->JumpTo(getIdx(startIdx, spaces));
}

// With a view of 1000, rows of 100, a bottom padding of 50 and 20 rows, start 18 with 3 spaces
// gives first = 15. The 5 rows from there take only 500, so 9 rows count as fitting and the result
// is 18 - 8 = 10. Start 5 gives 2, and stays there because 18 rows overfill the view.
int RankScroll::getIdx(int startIdx, int spaces) const {
  const float view = scroll->View().ViewLength();
  const float space = scroll->RowSpace();
  const float bottom = scroll->padding.bottom;
  const int first = std::max(0, startIdx - spaces);
  if (view - space * static_cast<float>(totalCount - first) > bottom) {
    const int fitting = static_cast<int>((view - bottom) / space);
    return std::max(0, startIdx - (fitting - 1));
  }
  return first;
}

void RankScroll::ScrollToEnd(int endIdx, Action done) {
  if (endIdx == start) {
    if (done) done();
    return;
  }
  end = endIdx;
  // One less than the distance: from 10 to 4 the list scrolls 5 rows. For neighbours it is 0, and
  // ScrollStep goes straight on.
  stepMove = std::abs(endIdx - start) - 1;
  // True when the index grows, which MakeRoom treats as a fall.
  isUp = endIdx > start;
  done_ = std::move(done);
  SetBlocked(true);
  DelayedCall(this, kLiftDelay, TimeMode::Unscaled, [this] {
    Lift([this] {
      scroll->providing = true;
      const int first = scroll->FirstLiveIndex();
      ScrollStep(0, first, BaseSpeed(), [this] { Fly([this] { MakeRoom([this] { Settle(); }); }); });
    });
  });
}

void RankScroll::scrollToEnd2(int endIdx, Action done) {
  end = endIdx;
  if (endIdx == start) {
    if (done) done();
    return;
  }
  stepMove = std::abs(endIdx - start);
  done_ = std::move(done);
  SetBlocked(true);
  DelayedCall(this, kLiftDelay, TimeMode::Unscaled, [this] {
    Lift([this] {
      scroll->providing = true;
      scroll->ScrollTo(end, BaseSpeed(), Guarded([this] { Fly([this] { Settle(); }); }), kTrailingRows);
    });
  });
}

float RankScroll::BaseSpeed() const {
  return speed.Evaluate(static_cast<float>(stepMove) / static_cast<float>(std::max(totalCount, 1)));
}

void RankScroll::Lift(Action next) {
  GameObject* row = scroll->LiftRow(start);
  if (!row) {
    // The start row is out of view: there is nothing to carry.
    next();
    return;
  }
  moving_ = *row;
  scroll->providing = false;
  RowOf(*row)->VisualOnStartMove(Guarded(std::move(next)));
}

void RankScroll::ScrollStep(int count, int first, float base, Action next) {
  // Also keeps a stepMove of 0 from reaching the division below. With 5 steps the curve is read at
  // 0, 0.2, 0.4, 0.6 and 0.8.
  if (count >= stepMove) {
    next();
    return;
  }
  const int target = isUp ? first + count + 1 : first - count - 1;
  const float stepSpeed = base * curveSpeed.Evaluate(static_cast<float>(count) / static_cast<float>(stepMove));
  scroll->ScrollTo(target, stepSpeed, Guarded([this, count, first, base, next = std::move(next)] {
                     GameHelper::Vibrate(Type_vibreate::Vib_Light);
                     ScrollStep(count + 1, first, base, next);
                   }),
                   kTrailingRows);
}

void RankScroll::Fly(Action next) {
  if (!moving_) {
    next();
    return;
  }
  const Vec2 from = moving_->LocalPosition();
  const Vec2 to = scroll->PlaceInView(end);
  // At a base speed of 3000 and the default rate of 0.5, 600 units take 0.4 seconds. The floor of
  // 1 keeps the division from zero.
  const float rate = std::max(BaseSpeed() * rateSpeedMoveLast, 1.0f);
  TweenLocalMove(*moving_, to, Distance(from, to) / rate).OnComplete(this, std::move(next));
}

void RankScroll::MakeRoom(Action next) {
  // A climb pushes the rows from the new place to the old one a row further; a fall pulls them a row back.
  const bool isClimb = end < start;
  const int from = isClimb ? end : start + 1;
  const int to = isClimb ? start - 1 : end;
  const Vec2 shift = ReadingDirection(scroll->View().axis) * (isClimb ? scroll->RowSpace() : -scroll->RowSpace());
  Tween last;
  // From 10 to 4 this shifts rows 4 to 9, and from 4 to 10 rows 5 to 10. Indices without a live
  // row are skipped.
  for (int index = from; index <= to; ++index) {
    GameObject* row = scroll->RowAt(index);
    if (!row) continue;
    last = TweenLocalMove(*row, row->LocalPosition() + shift, kRoomSeconds).SetDelay(kRoomDelay);
  }
  if (!last.IsActive()) {
    next();
    return;
  }
  // The tweens share one delay and one length, so the last one's end stands for them all.
  last.OnComplete(this, std::move(next));
}

void RankScroll::Settle() {
  // The state is finished and done_ emptied before the callback runs, so the callback can start
  // another move without having its start, block or callback overwritten here.
  const auto finish = [this] {
    if (moving_) scroll->DropRow(*moving_, end);
    moving_ = nullptr;
    SetBlocked(false);
    start = end;
    if (Action done = std::exchange(done_, nullptr)) done();
    scroll->Refresh();
  };
  if (!moving_) return finish();
  RowOf(*moving_)->VisualOnEndMove(Guarded(finish));
}

void RankScroll::SetBlocked(bool isBlocked) {
  isMoving_ = isBlocked;
  if (objBlockInteractable) objBlockInteractable->SetActive(isBlocked);
}

void RankScroll::OnDisable() {
  // Comes first, so that no pending step of the chain meets the state cleared below. The caller's
  // done is dropped without being called.
  KillTweens(this);
  // The list may go first when both are destroyed.
  if (scroll) {
    scroll->providing = true;
    // A row lifted out of an interrupted move goes back to its place.
    if (moving_) scroll->DropRow(*moving_, start);
  }
  moving_ = nullptr;
  done_ = nullptr;
  isMoving_ = false;
}

}  // namespace plumfall

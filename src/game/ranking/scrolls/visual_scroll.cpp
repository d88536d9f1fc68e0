/*
 * Turns list positions into content offsets and animates the view between them, on top of the
 * RecyclingList of the same object. Initialized has to run first, since the row size and the
 * number of rows in view, on which the offsets and moves depend, are worked out there. A row move
 * is a chain in which each stage starts from the end of the one before: lift, scroll, slide,
 * shift, drop. The view is disabled for the whole chain, and OnDisable restores it if the chain is
 * cut short.
 */
#include "game/ranking/scrolls/visual_scroll.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace plumfall {
namespace {

constexpr float kStill = 0.00001f;

}  // namespace

void VisualScroll::Initialized(int totalCount, Provider provideData, int startIdx, int spaceCount) {
  onProvideItem = std::move(provideData);
  totalItem = std::max(totalCount, 0);
  // Start row 12 with 3 rows above opens at 9; start row 1 opens at 0.
  startIndex = std::max(startIdx - spaceCount, 0);
  RecyclingList& list = List();
  list.spacing = space;
  list.padding = padding;
  list.Initialize(totalItem, Guarded([this](GameObject& row, int index) {
                    auto& item = row.Require<AbsRowInScroll>();
                    // Set before the provider runs, so a reused row already reports its new
                    // position.
                    item.SetIndex(index);
                    if (onProvideItem) onProvideItem(item, index);
                  }),
                  startIndex);
  sizeItem = list.RowSpace() - list.spacing;
  // A view of 1000 with an expansion of 100 at both ends and rows of 150 gives 1200 / 150 = 8.
  limitItem = static_cast<int>(std::floor((list.View().ViewLength() + 2 * expansion) / sizeItem));
}

float VisualScroll::ContentLength() const {
  const float count = static_cast<float>(totalItem);
  return space * (count - 1) + sizeItem * count + padding.top + padding.bottom;
}

float VisualScroll::getPositionItemInContent(int index) const {
  return padding.top + Pitch() * static_cast<float>(index);
}

float VisualScroll::getPositionContent(int index) const { return ClampedOffset(getPositionItemInContent(index)); }

// Content of 2000 in a view of 800 stops at 1600. The lower bound is applied last, because the
// upper one is negative when the content is shorter than half the view, and the result must then
// be 0.
float VisualScroll::ClampedOffset(float offset) const {
  const float most = ContentLength() - List().View().ViewLength() * 0.5f;
  return std::max(std::min(offset, most), 0.0f);
}

void VisualScroll::scrollTo(int index, Action done) { scrollTo(getPositionContent(index), std::move(done)); }

// Each segment covers the same distance and takes its time from the speed at its start. With the
// default settings, going from 0 to 1000 makes 10 steps of 100 lasting 0.1 s each. When the view
// is already there the direction is 0, but the chain is still built, so done keeps its usual path.
void VisualScroll::scrollTo(float contentOffset, Action done) {
  ScrollView& view = List().View();
  const float from = view.Offset();
  const float distance = std::abs(contentOffset - from);
  const float direction = distance > kStill ? (contentOffset > from ? 1.0f : -1.0f) : 0.0f;
  const float step = distance / static_cast<float>(segments);
  Sequence moves = MakeSequence(this);
  for (int k = 0; k < segments; ++k) {
    const float at = from + direction * step * static_cast<float>(k);
    const float seconds = step / getSpeed(static_cast<float>(k) / static_cast<float>(segments));
    moves.Append(TweenNumber(this, at, at + direction * step, seconds, [this](float offset) {
                   List().View().SetOffset(offset);
                 }).SetEase(Ease::Linear));
  }
  moves.OnComplete(this, [this, done = std::move(done)] {
    List().View().StopMovement();
    if (done) done();
  });
}

std::vector<AbsRowInScroll*> VisualScroll::ItemActive() const {
  const RecyclingList& list = List();
  std::vector<AbsRowInScroll*> rows;
  for (int index = list.FirstLiveIndex(); index < list.FirstLiveIndex() + list.LiveCount(); ++index) {
    if (AbsRowInScroll* row = LiveRow(index)) rows.push_back(row);
  }
  return rows;
}

AbsRowInScroll* VisualScroll::LiveRow(int index) const {
  GameObject* row = List().RowAt(index);
  return row ? row->Get<AbsRowInScroll>() : nullptr;
}

void VisualScroll::MoveRowTo(int from, int to, int space_, Action onDone) {
  AbsRowInScroll* source = LiveRow(from);
  if (!source) {
    if (onDone) onDone();
    return;
  }
  RecyclingList& list = List();
  list.View().SetEnabled(false);
  // Remembered so that OnDisable can put the row back if the move is interrupted.
  lifted_ = list.LiftRow(from);
  liftedFrom_ = from;
  const Handle<AbsRowInScroll> row = *source;
  // Keeping more rows above than fit in view would push the destination out of sight.
  const int kept = std::min(space_, limitItem);
  const int target = std::max(to - kept, 0);
  row->VisualOnStartMove(Guarded([this, row, from, to, target, onDone] {
    // The content moves by the length of the move, the destination's `space` rows kept above it.
    const float offset = List().View().Offset() + Pitch() * static_cast<float>(target - from);
    scrollTo(ClampedOffset(offset), Guarded([this, row, from, to, onDone] {
               RecyclingList& list = List();
               // Asked for only after the scroll, because the place within the view depends on the
               // offset reached.
               const Vec2 place = list.PlaceInView(to);
               const Vec2 at = row->Object().LocalPosition();
               TweenLocalMove(row->Object(), place, std::abs(place.y - at.y) / getSpeed(1))
                   .OnComplete(this, [this, row, from, to, onDone] {
                     RecyclingList& list = List();
                     const bool isClimb = to < from;
                     const Vec2 shift =
                         ReadingDirection(list.View().axis) * (isClimb ? list.RowSpace() : -list.RowSpace());
                     Sequence shifts = MakeSequence(this);
                     // Only the rows between the two places make way, by one row each. From 5 to
                     // 2, rows 2, 3 and 4 move on by one; from 2 to 5, rows 3, 4 and 5 move back.
                     // Positions without a live row are passed over.
                     for (int index = isClimb ? to : from + 1; index <= (isClimb ? from - 1 : to); ++index) {
                       if (GameObject* other = list.RowAt(index))
                         shifts.Insert(0, TweenLocalMove(*other, other->LocalPosition() + shift, kShiftSeconds));
                     }
                     shifts.OnComplete(this, [this, row, to, onDone] {
                       row->VisualOnEndMove(Guarded([this, row, to, onDone] {
                         RecyclingList& list = List();
                         // The row is handed back before the refresh, and lifted_ is cleared so
                         // that a later OnDisable does not drop it again. onDone comes last, when
                         // the list can be used once more.
                         list.DropRow(row->Object(), to);
                         lifted_ = nullptr;
                         list.Refresh();
                         list.View().SetEnabled(true);
                         if (onDone) onDone();
                       }));
                     });
                   });
             }));
  }));
}

void VisualScroll::OnDisable() {
  // Stops the running stages first, so that none of them moves the row after it has been put back.
  KillTweens(this);
  // Uses Get instead of List(), so an object without the list simply ends here.
  RecyclingList* list = Object().Get<RecyclingList>();
  if (!list) return;
  // A row lifted out of an interrupted move goes back to its place.
  if (lifted_) list->DropRow(*lifted_, liftedFrom_);
  lifted_ = nullptr;
  list->View().SetEnabled(true);
}

}  // namespace plumfall

/*
 * Shows a list of any length with a few reused rows. The live rows cover an unbroken run of
 * positions, and Recycle shifts that run to match the scroll offset, retiring rows that leave and
 * bringing spare ones in at either end. It runs whenever the view scrolls and once per update.
 * Initialize has to come first, because Recycle does nothing until the row length is known. A
 * journey only moves the view's offset, and the rows follow.
 */
#include "engine/ui/recycling_list.h"

#include "base/log.h"

namespace plumfall {

void RecyclingList::Initialize(int count, Provider provider, int firstIndex) {
  journey_.reset();
  RetireAll();
  if (rowLength_ == 0) {
    GameObject& sample = NewRow();
    // Measured once, on a real row that then becomes a spare. At least 1, since 0 means not yet
    // measured.
    rowLength_ = std::max(Along(View().axis, sample.Size()), 1.0f);
    Retire(sample);
  }
  provider_ = std::move(provider);
  Resize(count);
  JumpTo(firstIndex);
}

void RecyclingList::SetCount(int count) {
  RetireAll();
  Resize(count);
  // SetOffset also stops any movement, so it is called only when the list has become too short for
  // the present offset.
  if (View().Offset() > View().MaxOffset()) View().SetOffset(View().MaxOffset());
  Recycle();
}

void RecyclingList::Refresh() {
  for (int index = first_; index < first_ + LiveCount(); ++index) {
    GameObject* row = RowAt(index);
    // The entry is absent after LiftRow, so the position gets another row.
    if (!row)
      row = (live_[index - first_] = Bring(index)).Get();
    else
      Fill(*row, index);
    Place(*row, index);
    row->SetSiblingIndex(index - first_);
  }
}

void RecyclingList::JumpTo(int index) {
  View().SetOffset(static_cast<float>(index) * RowSpace());
  // The view reports a scroll only when its content moves, so rows retired beforehand would not
  // return without this.
  Recycle();
}

void RecyclingList::ScrollTo(int index, float speed, Action done, int trailingRows) {
  // A journey cut short by a new one never calls its done.
  journey_.reset();
  if (index < 0 || index >= count_) {
    LogWarning("{} has no row {} to scroll to", Object().name, index);
  } else if (speed <= 0) {
    JumpTo(index);
  } else {
    // The trailing rows end a journey early; they never turn it round.
    const float limit = std::max(View().MaxOffset() - static_cast<float>(trailingRows) * RowSpace(), View().Offset());
    // With a MaxOffset of 1000, a RowSpace of 100 and 2 trailing rows, row 9 wants 900 but stops
    // at 800. From an offset of 850 it stays at 850.
    journey_ = {std::min({static_cast<float>(index) * RowSpace(), limit, View().MaxOffset()}), speed, std::move(done)};
    return;
  }
  if (done) done();
}

GameObject* RecyclingList::RowAt(int index) const {
  return index >= first_ && index < first_ + LiveCount() ? live_[index - first_].Get() : nullptr;
}

Vec2 RecyclingList::PlaceInView(int index) const { return View().content->LocalPosition() + PlaceInContent(index); }

GameObject* RecyclingList::LiftRow(int index) {
  GameObject* row = RowAt(index);
  if (!row) return nullptr;
  // The entry is emptied, not erased, so the rows after it keep their positions.
  live_[index - first_] = nullptr;
  row->SetParent(&Object());
  return row;
}

void RecyclingList::DropRow(GameObject& row, int index) {
  row.SetParent(View().content.Get(), Keep::LocalPlacement);
  // The position has scrolled away in the meantime, so the row becomes a spare.
  if (index < first_ || index >= first_ + LiveCount()) return Retire(row);
  Retire(std::exchange(live_[index - first_], row));
  Place(row, index);
  row.SetSiblingIndex(index - first_);
}

void RecyclingList::OnCreate() { View().onScrolled.Connect(this, &RecyclingList::Recycle); }

void RecyclingList::OnUpdate() {
  if (View().IsDragging()) journey_.reset();
  if (journey_) {
    const float next = MoveTowards(View().Offset(), journey_->offset, journey_->speed * Time::UnscaledDelta());
    // The journey is cleared before done runs, so done can start the next one.
    const Action done = next == journey_->offset ? std::exchange(journey_, std::nullopt)->done : nullptr;
    View().SetOffset(next);
    if (done) done();
  }
  // The view may have been resized, or its content moved by other code.
  Recycle();
}

void RecyclingList::Resize(int count) {
  count_ = std::max(count, 0);
  const Axis axis = View().axis;
  GameObject& content = *View().content;
  // Three rows of 100 with spacing 10 take 3 * 110 - 10 = 320 plus padding. An empty list would
  // give -10, hence the floor of 0.
  const float length = std::max(static_cast<float>(count_) * RowSpace() - spacing, 0.0f) + Along(axis, padding.Total());
  content.SetSize(OnAxis(axis, length, Along(Across(axis), content.Size())));
}

void RecyclingList::Recycle() {
  if (rowLength_ == 0) return;
  // With a RowSpace of 100, no padding, an offset of 250 and a view of 300, start is 2.5, from is
  // 2 and to is 6, so rows 2 to 5 are live.
  const float start = (View().Offset() - LeadingPadding()) / RowSpace();
  const int from = std::clamp(static_cast<int>(std::floor(start)), 0, count_);
  const int to = std::clamp(static_cast<int>(std::ceil(start + View().ViewLength() / RowSpace())), from, count_);

  // Retiring comes first, so that the rows that leave can serve the positions that enter.
  for (; !live_.empty() && first_ < from; ++first_, live_.pop_front()) Retire(live_.front());
  for (; !live_.empty() && first_ + LiveCount() > to; live_.pop_back()) Retire(live_.back());
  // After a jump beyond the old run nothing is left of it, and first_ would still point there.
  if (live_.empty()) first_ = from;

  while (first_ > from) {
    live_.emplace_front(Bring(first_ - 1))->SetAsFirstSibling();
    --first_;
  }
  while (first_ + LiveCount() < to) {
    GameObject& row = Bring(first_ + LiveCount());
    row.SetSiblingIndex(LiveCount());
    live_.push_back(row);
  }
}

GameObject& RecyclingList::NewRow() const { return Instantiate(rowTemplate, View().content.Get(), "row"); }

GameObject& RecyclingList::Bring(int index) {
  std::erase(spare_, nullptr);
  if (spare_.empty()) spare_.push_back(NewRow());
  GameObject& row = *spare_.back();
  spare_.pop_back();
  // Placed before it is activated and filled after, so the provider gets an active row in its
  // final place.
  Place(row, index);
  row.SetActive(true);
  Fill(row, index);
  return row;
}

void RecyclingList::Retire(const Handle<GameObject>& row) {
  if (!row) return;
  row->SetActive(false);
  // Spares go behind the live rows, whose sibling order follows their positions.
  row->SetAsLastSibling();
  spare_.push_back(row);
}

void RecyclingList::RetireAll() {
  for (const auto& row : std::exchange(live_, {})) Retire(row);
}

void RecyclingList::Place(GameObject& row, int index) const {
  const Axis axis = View().axis;
  const float start = Along(axis, kTopLeft);
  row.SetAnchors(OnAxis(axis, start, 0), OnAxis(axis, start, 1));
  row.SetPivot(kCenter);
  // Across, the anchors span the content, so the delta is what to take off: padding of 20 on both
  // sides makes it -40.
  row.SetSizeDelta(OnAxis(axis, rowLength_, -Along(Across(axis), padding.Total())));
  row.SetLocalPosition(PlaceInContent(index));
}

void RecyclingList::Fill(GameObject& row, int index) const {
  if (providing && provider_) RunIsolated([&] { provider_(row, index); });
}

float RecyclingList::LeadingPadding() const { return View().axis == Axis::Vertical ? padding.top : padding.left; }

Vec2 RecyclingList::PlaceInContent(int index) const {
  const Axis axis = View().axis;
  const Vec2 start = padding.Inside(View().content->LocalRect()).At(axis == Axis::Vertical ? kTop : kLeft);
  // The pivot is the row's middle: for index 2, a length of 100 and spacing 10, that is 220 + 50 =
  // 270 past the padding.
  return start + ReadingDirection(axis) * (static_cast<float>(index) * RowSpace() + rowLength_ / 2);
}

}  // namespace plumfall

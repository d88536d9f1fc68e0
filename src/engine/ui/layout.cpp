/*
 * Sizes and places interface objects in repeated passes until nothing changes. Enabled drivers
 * register in one shared list, which is settled in the Layout phase of each frame, while
 * RebuildLayout settles the drivers it finds under a root. A group measures its active children,
 * has its subclass arrange them around an arbitrary origin, fits its own size, then shifts the
 * block into the padding. It remembers the rectangles it gave out, so that it touches a child
 * again only when the result differs.
 */
#include "engine/ui/layout.h"

#include <ranges>

#include "engine/scene/stage.h"

namespace plumfall {
namespace {

// Sizes travel up the tree and then down again; nested layouts agree within a few rounds.
constexpr int kMaxRounds = 6;
// Sizes come back from the transform with rounding errors, which must not count as changes.
constexpr float kTolerance = 0.01f;

bool IsNear(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance; }

// Runs backwards so that nested sizes are settled before the layouts around them read them. Only
// the first round is forced: a forced group with children reports a change every time, which would
// use up all the rounds.
void Settle(const std::vector<LayoutDriver*>& parentsFirst, bool force) {
  for (int round = 0; round < kMaxRounds; ++round) {
    bool changed = false;
    for (LayoutDriver* driver : parentsFirst | std::views::reverse) {
      if (driver->IsEnabled()) changed |= driver->ApplyLayout(force && round == 0);
    }
    if (!changed) return;
  }
}

struct RunningDrivers : Tracked {
  RunningDrivers() {
    Stage::Get().On(FramePhase::Layout).Connect(this, [this] { Settle(drivers, false); });
  }

  std::vector<LayoutDriver*> drivers;
};

AppStatic<RunningDrivers> running;

// Starts from the first rectangle, because starting from an empty one would draw the origin into
// the bounds.
Rect BoundsOf(const std::vector<Rect>& rects) {
  Rect bounds = rects.empty() ? Rect{} : rects.front();
  for (const Rect& rect : rects) bounds = bounds.Including(rect.min).Including(rect.max);
  return bounds;
}

}  // namespace

void RebuildLayout(GameObject& root) { Settle(root.GetAllInChildren<LayoutDriver>(), true); }

void LayoutDriver::OnEnable() { running->drivers.push_back(this); }

void LayoutDriver::OnDisable() { std::erase(running->drivers, this); }

bool LayoutDriver::FitTo(Vec2 contentSize, ContentFit fit) const {
  Vec2 size = Object().Size();
  if (fit == ContentFit::Width || fit == ContentFit::Both) size.x = contentSize.x;
  if (fit == ContentFit::Height || fit == ContentFit::Both) size.y = contentSize.y;
  if (IsNear(size, Object().Size())) return false;
  Object().SetSize(size);
  return true;
}

bool LayoutGroup::ApplyLayout(bool force) {
  std::vector<Handle<GameObject>> children;
  std::vector<Vec2> sizes;
  for (const auto& child : Object().ChildSpan()) {
    if (!child->ActiveSelf() || child->IsBeingDestroyed() || child->Get<LayoutIgnored>()) continue;
    children.push_back(*child);
    sizes.push_back(child->Size());
  }

  // The room is measured before FitTo. If that resizes the object, the true returned below brings
  // another round that arranges with the new room.
  std::vector<Rect> rects = Arrange(sizes, Object().Size() - padding.Total());
  const Rect block = BoundsOf(rects);
  const bool resized = FitTo(block.Size() + padding.Total(), fit);
  // From the top left, so that a list that grows downward leaves its earlier children alone.
  const Rect own = Object().LocalRect();
  // Makes the rectangles relative to the object's top left corner. In a width of 100 with padding
  // 10 and centre alignment, a block from 0 to 40 shifts by 50 - 20 = 30.
  const Vec2 shift = padding.Inside(own).At(alignment) - block.At(alignment) - own.At(kTopLeft);
  for (Rect& rect : rects) rect = {rect.min + shift, rect.max + shift};

  bool moved = false;
  for (size_t i = 0; i < children.size(); ++i) {
    const Rect& rect = rects[i];
    // Compares with what was last given out, not with where the child is now, so a tween in
    // progress is not undone.
    const bool isInPlace = i < placedChildren_.size() && placedChildren_[i] == children[i] &&
                           IsNear(placedRects_[i].min, rect.min) && IsNear(placedRects_[i].max, rect.max);
    if (isInPlace && !force) continue;
    GameObject& child = *children[i];
    child.SetAnchor(kTopLeft);
    child.SetSizeDelta(rect.Size());
    child.SetAnchoredPosition(rect.At(child.Pivot()));
    moved = true;
  }
  placedChildren_ = std::move(children);
  placedRects_ = std::move(rects);
  return resized || moved;
}

std::vector<Rect> LinearLayout::Arrange(const std::vector<Vec2>& sizes, Vec2 room) const {
  const auto count = static_cast<float>(sizes.size());
  std::vector<Rect> rects;
  float travelled = 0;
  for (const Vec2 size : sizes) {
    // Three children sharing a room of 100 with spacing 5 get (100 - 10) / 3 = 30 each.
    const float length = shareLength ? (Along(axis, room) - spacing * (count - 1)) / count : Along(axis, size);
    const float breadth = Along(Across(axis), stretchAcross ? room : size);
    // Lines up children of unequal breadth: 0.5 centres them on the axis, while 0 and 1 line up
    // their edges on one side or the other.
    const Vec2 sideways = OnAxis(axis, 0, breadth * (0.5f - Along(Across(axis), alignment)));
    rects.push_back(
        Rect::Around(ReadingDirection(axis) * (travelled + length / 2) + sideways, OnAxis(axis, length, breadth)));
    travelled += length + spacing;
  }
  return rects;
}

std::vector<Rect> GridLayout::Arrange(const std::vector<Vec2>& sizes, Vec2 room) const {
  const Vec2 pitch = cellSize + spacing;
  // The last cell needs no gap after it, hence the extra spacing: cells of 100 with gaps of 10 fit
  // 330 / 110 = 3 times into 320. The tolerance keeps a rounding error from cutting that to 2.
  const float fitting = (Along(startAxis, room + spacing) + kTolerance) / std::max(Along(startAxis, pitch), 1.0f);
  const int perLine = cellsPerLine > 0 ? cellsPerLine : std::max(1, static_cast<int>(fitting));
  std::vector<Rect> rects;
  for (int i = 0; i < std::ssize(sizes); ++i) {
    // With three per line, index 5 is the third cell of the second line.
    const Vec2 cell = OnAxis(startAxis, static_cast<float>(i % perLine), static_cast<float>(i / perLine));
    rects.push_back(Rect::Around(cell * pitch * Vec2{1, -1}, cellSize));
  }
  return rects;
}

}  // namespace plumfall

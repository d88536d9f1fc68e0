#pragma once
// A scrolling list of any length, in which only the rows in view exist as objects.

#include <deque>
#include <optional>

#include "engine/scene/templates.h"
#include "engine/ui/scroll_view.h"

namespace plumfall {

// Sits beside a ScrollView and owns the children of its content. A row is placed and filled as it comes into view and
// left alone after that, so live rows can be tweened.
class RecyclingList final : public Component {
 public:
  // Fills a row for a position. The row may have shown another position before.
  using Provider = std::function<void(GameObject& row, int index)>;

  // Opens the list afresh, with that row at the start of the view as far as the length allows.
  void Initialize(int count, Provider provider, int firstIndex = 0);
  // Keeps the scroll position, and refills the live rows.
  void SetCount(int count);
  // Puts the live rows back in their places and fills them again.
  void Refresh();

  void JumpTo(int index);
  // Scrolls at a speed in units per second (0 jumps) until the row is at the start of the view, or until the end of
  // the list, less `trailingRows`, is in view. A position outside the list is logged and counts as done.
  void ScrollTo(int index, float speed, Action done = {}, int trailingRows = 0);

  [[nodiscard]] int Count() const { return count_; }
  [[nodiscard]] int FirstLiveIndex() const { return first_; }
  [[nodiscard]] int LiveCount() const { return static_cast<int>(live_.size()); }
  // Null when that position has no live row.
  [[nodiscard]] GameObject* RowAt(int index) const;
  // The middle of a position's place, live or not, in the viewport's space.
  [[nodiscard]] Vec2 PlaceInView(int index) const;
  // A row's length plus the spacing. Known once the list is initialised.
  [[nodiscard]] float RowSpace() const { return rowLength_ + spacing; }
  [[nodiscard]] ScrollView& View() const { return Object().Require<ScrollView>(); }

  // Moves a live row under the viewport, where it stays put while the list scrolls, and leaves its place empty.
  GameObject* LiftRow(int index);
  // Takes a lifted row back as the row of a position, in place of the one there. Nothing is refilled.
  void DropRow(GameObject& row, int index);

  // Builds one row. Its root's size gives the rows' length; across, they are stretched to the view.
  Template rowTemplate;
  float spacing = 0;
  Margins padding;
  // While false, rows that come into view are not filled.
  bool providing = true;

 private:
  struct Journey {
    float offset;
    float speed;
    Action done;
  };

  void OnCreate() override;
  void OnDisable() override { journey_.reset(); }
  void OnUpdate() override;

  void Resize(int count);
  void Recycle();
  [[nodiscard]] GameObject& NewRow() const;
  [[nodiscard]] GameObject& Bring(int index);
  void Retire(const Handle<GameObject>& row);
  void RetireAll();
  void Place(GameObject& row, int index) const;
  void Fill(GameObject& row, int index) const;
  [[nodiscard]] float LeadingPadding() const;
  [[nodiscard]] Vec2 PlaceInContent(int index) const;

  Provider provider_;
  int count_ = 0;
  float rowLength_ = 0;
  // live_[k] shows position first_ + k; a lifted row leaves an absent entry.
  int first_ = 0;
  std::deque<Handle<GameObject>> live_;
  std::vector<Handle<GameObject>> spare_;
  std::optional<Journey> journey_;
};

}  // namespace plumfall

#pragma once
// Rows, columns and grids that place an object's active children, and objects that take the size of their content.
// A layout acts again only when its children, their sizes or its settings change, so children can be tweened freely.

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace plumfall {

// Which of an object's own dimensions follow its content.
enum class ContentFit { None, Width, Height, Both };

// Layouts settle by themselves at the end of each frame. This settles a subtree now, even an inactive one, and puts
// back children that were moved.
void RebuildLayout(GameObject& root);

// Anything that sets sizes or positions when the layout settles.
class LayoutDriver : public Component {
 public:
  // True when it changed something. Unless forced, it does nothing while its inputs are as they were.
  virtual bool ApplyLayout(bool force) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Gives the object the content's size in the dimensions named. True when that changed it.
  bool FitTo(Vec2 contentSize, ContentFit fit) const;
};

// Keeps its object out of the parent's layout.
class LayoutIgnored final : public Component {
  void CloneOnto(GameObject& copy) const override { copy.Add<LayoutIgnored>(); }
};

class LayoutGroup : public LayoutDriver {
 public:
  bool ApplyLayout(bool force) final;

  Margins padding;
  // Where the children gather when there is room to spare.
  Vec2 alignment = kCenter;
  ContentFit fit = ContentFit::None;

 protected:
  // The rectangle of each child, given the sizes they have and the room inside the padding. The origin is arbitrary:
  // the block as a whole is aligned afterwards.
  [[nodiscard]] virtual std::vector<Rect> Arrange(const std::vector<Vec2>& sizes, Vec2 room) const = 0;

 private:
  std::vector<Handle<GameObject>> placedChildren_;
  std::vector<Rect> placedRects_;
};

// A row from left to right, or a column from the top down.
class LinearLayout final : public LayoutGroup {
 public:
  explicit LinearLayout(Axis layoutAxis, float gap = 0) : axis(layoutAxis), spacing(gap) {}

  Axis axis;
  float spacing;
  // Children take the full height of a row, or the full width of a column.
  bool stretchAcross = false;
  // Children share the length equally.
  bool shareLength = false;

 private:
  [[nodiscard]] std::vector<Rect> Arrange(const std::vector<Vec2>& sizes, Vec2 room) const override;
  void CloneOnto(GameObject& copy) const override { copy.Add<LinearLayout>(*this); }
};

// Cells of one size, filled from the top left.
class GridLayout final : public LayoutGroup {
 public:
  GridLayout(Vec2 cell, Vec2 gap = {}, int perLine = 0) : cellSize(cell), spacing(gap), cellsPerLine(perLine) {}

  Vec2 cellSize;
  Vec2 spacing;
  // 0 takes as many as fit.
  int cellsPerLine;
  // Horizontal fills row after row; vertical, column after column.
  Axis startAxis = Axis::Horizontal;

 private:
  [[nodiscard]] std::vector<Rect> Arrange(const std::vector<Vec2>& sizes, Vec2 room) const override;
  void CloneOnto(GameObject& copy) const override { copy.Add<GridLayout>(*this); }
};

}  // namespace plumfall

/*
 * Fills a list with numbered levels, sizes a one-line grid to its children and draws a picture
 * that wraps round as it scrolls. The scroll keeps one offset, which the update moves and the
 * drawing reads.
 */
#include "game/ui/components/small_components.h"

#include "engine/render/draw_list.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "kit/language/text_mutil.h"

namespace plumfall {
namespace {

constexpr float kRowAllowance = 30;
// Widths of the picture a second.
constexpr float kScrollSpeed = -0.3f;

}  // namespace

void LevelScrollView::OnStart() {
  Object().Require<RecyclingList>().Initialize(totalLevels, [](GameObject& row, int index) {
    if (Text* label = row.GetInChildren<Text>()) Localise(*label, "level_x", index + 1);
  });
}

void AutoAdjustGridLayout::AdjustGridLayoutSize() const {
  const auto* grid = Object().Get<GridLayout>();
  if (!grid) return;
  const auto count = static_cast<float>(Object().ChildCount());
  // There is one gap fewer than there are cells. Four cells of 100 with a spacing of 10 give 430,
  // and a row then becomes 460 wide with its allowance; a column gets no allowance, and the other
  // dimension is kept.
  const Vec2 length = grid->spacing * (count - 1) + grid->cellSize * count;
  const Vec2 size = Object().Size();
  Object().SetSize(grid->startAxis == Axis::Vertical ? Vec2{size.x, length.y} : Vec2{length.x + kRowAllowance, size.y});
}

void TextureTiling::OnUpdate() {
  x_ += kScrollSpeed * Time::Delta();
  // A shift of a whole width looks the same as none, so the jump back to 0 does not show. One
  // round takes about 3.3 seconds.
  if (x_ <= -1) x_ = 0;
}

// The picture is drawn shifted, and the part that leaves on the right enters on the left.
void TextureTiling::Draw(DrawList& list) const {
  const Rect rect = Object().LocalRect();
  const auto shifted = [&](float widths) { return Rect::Around(rect.At({0.5f + widths, 0.5f}), rect.Size()); };
  // At an x_ of -0.25 the seam is 0.75. The first sprite moves right by 0.25 and shows its left
  // three quarters, the second moves left by 0.75 and shows the last quarter, and together they
  // fill the rectangle.
  const float seam = 1 + x_;
  list.AddSprite(sprite, shifted(-x_), color, {{0, 0}, {seam, 1}});
  list.AddSprite(sprite, shifted(-seam), color, {{seam, 0}, {1, 1}});
}

}  // namespace plumfall

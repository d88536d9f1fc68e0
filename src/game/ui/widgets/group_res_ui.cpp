/*
 * Fills the tooltip's list, places it, then scales it open. The scale doubles as state: zero marks
 * a tooltip that has only just opened, which OnUpdate must not close yet.
 */
#include "game/ui/widgets/group_res_ui.h"

#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"

namespace plumfall {
namespace {

constexpr float kOpenSeconds = 0.2f;

}  // namespace

void GroupResUI2::Initialized(std::vector<DataResource> lines) {
  items = std::move(lines);
  Object().SetActive(true);
  ClickPreview();
}

void GroupResUI2::ClickPreview() {
  listResUI->Init(items);
  twScale_.Kill();
  // Place measures the row in world units, so the holder must be active and at full scale by then;
  // the tween sets it to 0 only afterwards.
  holder->SetLocalScale(1);
  holder->SetActive(true);
  Place();
  twScale_ = TweenScale(*holder, 1, kOpenSeconds).From(0).SetEase(Ease::OutBack).SetId(this);
}

void GroupResUI2::SetAnchorPreview(GameObject& anchor) {
  anchorPreview = anchor;
  Object().SetPosition(anchor.Position());
}

void GroupResUI2::OnUpdate() {
  // A quick tap is down and up in one frame, and may be the very tap that opened the tooltip.
  const bool justOpened = holder->LocalScale().x == 0;
  if (Input::PointerHeld() && !justOpened) holder->SetActive(false);
}

void GroupResUI::Place() {
  const Vec2 tip = (anchorPreview ? *anchorPreview : Object()).Position() + offsetPreview;
  holder->SetPosition(tip);
  arrow->SetAnchoredPosition(offsetArrow);

  GameObject& row = listResUI->Object();
  // The lines have just changed, and the width read below must be that of the new row.
  RebuildLayout(row);
  const Rect view = rectView ? rectView->WorldRect() : Rect::Around({}, Screen::CanvasSize());
  const float halfWidth = row.WorldRect().Width() / 2;
  // With a view from 0 to 1000 and a row 400 wide, a tip at 900 gives 800. If the row is wider
  // than the view, the right edge wins and the left sticks out.
  const float middle = std::min(std::max(tip.x, view.min.x + halfWidth), view.max.x - halfWidth);
  row.SetPosition({middle, row.Position().y});
}

}  // namespace plumfall

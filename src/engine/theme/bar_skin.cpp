#include "engine/theme/bar_skin.h"

#include "engine/render/draw_list.h"
#include "engine/scene/templates.h"

namespace plumfall::ui {

float ShapeKeepingBorderScale(const Sprite& sprite, Vec2 size) {
  // Nothing is drawn yet, and a size taken from the picture's borders must not shrink them to nothing.
  if (size.x <= 0 || size.y <= 0) return 1;
  const Vec2 fit = FittedBorderScale(sprite.Border(), size, 1);
  return std::min(fit.x, fit.y);
}

bool BarSkin::ApplyLayout(bool force) {
  const Vec2 size = Object().Size();
  if (!force && size == applied_) return false;
  applied_ = size;
  Image& track = Object().Require<Image>();
  track.borderScale = ShapeKeepingBorderScale(track.ActiveSprite(), size);
  if (fill_) fill_->borderScale = ShapeKeepingBorderScale(fill_->ActiveSprite(), fill_->Object().Size());
  return true;
}

void BarSkin::Relink(const CloneMap& map) { map.Relink(fill_); }

}  // namespace plumfall::ui

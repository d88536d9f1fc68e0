#pragma once
// Internal to the theme: keeps the round ends of a progress bar round however thin the bar is drawn.

#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace plumfall::ui {

// The border scale, at most 1, at which a sliced picture's borders fit that size on both axes at once. Without it a
// picture drawn thinner than its borders would have them squeezed across and kept along: oval ends.
[[nodiscard]] float ShapeKeepingBorderScale(const Sprite& sprite, Vec2 size);

// On the track, which is an Image with the fill inside it.
class BarSkin final : public LayoutDriver {
 public:
  explicit BarSkin(Image& fill) : fill_(fill) {}

  bool ApplyLayout(bool force) override;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<BarSkin>(*this); }
  void Relink(const CloneMap& map) override;

  Handle<Image> fill_;
  Vec2 applied_;
};

}  // namespace plumfall::ui

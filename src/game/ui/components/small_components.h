#pragma once
// Small parts for templates: a list of levels, a grid sizer and two kinds of picture.

#include "engine/scene/component.h"
#include "game/ui/widgets/ui_image.h"

namespace plumfall {

// Fills the RecyclingList on its object with the rows "Level 1" and up, each in its row's first text.
class LevelScrollView : public Component {
 public:
  int totalLevels = 1000;

 private:
  void OnStart() override;
};

// Gives the one-line GridLayout on its object the length of all its children, hidden ones included.
class AutoAdjustGridLayout : public Component {
 public:
  void AdjustGridLayoutSize() const;

 private:
  void OnEnable() override { AdjustGridLayoutSize(); }
  void OnStart() override { AdjustGridLayoutSize(); }
};

// An image that can take the size of whichever of its two sprites it shows (SetNativeSize).
class ImageCustomer final : public Image {
 public:
  using Image::Image;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<ImageCustomer>(*this); }
};

// A picture that scrolls to the right for ever, wrapping round.
class TextureTiling final : public Graphic {
 public:
  explicit TextureTiling(Sprite picture = {}) : sprite(std::move(picture)) {}

  void Draw(DrawList& list) const override;
  // In widths of the picture, from 0 down to -1.
  [[nodiscard]] float Offset() const { return x_; }

  Sprite sprite;

 private:
  void OnUpdate() override;

  float x_ = 0;
};

}  // namespace plumfall

#pragma once
// A sprite or a plain colour in an object's rectangle.

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace plumfall {

enum class ImageMode {
  // Fills the rectangle: sliced when the sprite has borders, and with plain colour when there is no sprite.
  Stretch,
  // As large as fits with its proportions kept. Without a sprite it draws nothing.
  Fit,
  // Fills the whole window wherever the object is, cropped about its pivot: backdrops and veils.
  Cover,
};

// The way in which an image grows with its fill amount. The round ones start at the top.
enum class ImageFill { Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise };

class Image : public Graphic {
 public:
  explicit Image(Sprite picture = {}, ImageMode imageMode = ImageMode::Stretch)
      : sprite(std::move(picture)), mode(imageMode) {}

  void Draw(DrawList& list) const override;
  [[nodiscard]] bool IsHit(Vec2 localPoint) const override;
  void SetNativeSize() const { Object().SetSize(ActiveSprite().Size()); }

  // The override when there is one.
  [[nodiscard]] const Sprite& ActiveSprite() const { return overrideSprite ? overrideSprite : sprite; }
  // The least size at which a sliced sprite's borders keep their drawn thickness; zero without borders.
  [[nodiscard]] Vec2 PreferredSize() const;

  Sprite sprite;
  // Drawn in place of the sprite while it is set.
  Sprite overrideSprite;
  ImageMode mode;
  // The drawn size of one unit of a sliced sprite's border.
  float borderScale = 1;
  // Carries a backdrop that is not in mode Cover on to the window's edges with its side picture, if it has one.
  bool continuesAtSides = false;
  // Whether a sliced sprite's middle cell is drawn: off for a frame.
  bool fillCenter = true;
  // Above 0, only the drawn part and pixels at least that opaque take the pointer; above 1, nothing does.
  float alphaHitTestMinimumThreshold = 0;

  // From 0 to 1; below a thousandth nothing is drawn.
  float fillAmount = 1;
  ImageFill fill = ImageFill::Rightward;
  // A sliced bar is drawn shorter instead of being cut off, and so keeps its rounded end.
  bool fillKeepsEnds = false;

  // Shows the disabled sprite or, without one, the sprite in shadow. A button sets this on its image.
  bool disabled = false;
  Sprite disabledSprite;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<Image>(*this); }
};

}  // namespace plumfall

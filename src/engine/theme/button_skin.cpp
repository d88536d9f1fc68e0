/*
 * Dresses a button to fit its current size: a plate picture from the tone and shape, then an icon
 * and a label scaled to the height. ApplyLayout compares a record of size, text and visibility
 * with the last one and returns early when nothing differs. PlaceContent reads that record, so it
 * must be stored first.
 */
#include "engine/theme/button_skin.h"

#include "engine/scene/templates.h"
#include "engine/theme/bar_skin.h"
#include "engine/theme/basics.h"

namespace plumfall::ui {
namespace {

// Below this height the plate with the thinner lip is used.
constexpr float kSmallPlateHeight = 115;
// The content of a taller button grows no further.
constexpr float kTallestPlate = 200;
// These are fractions of the button's height.
constexpr float kLift = 0.06f;
constexpr float kFontSize = 0.46f;
constexpr float kLabelHeight = 0.7f;
constexpr float kSideMargin = 0.22f;
constexpr float kIconSize = 0.62f;
constexpr float kIconGap = 0.1f;

}  // namespace

bool ButtonSkin::ApplyLayout(bool) {
  Inputs inputs{Object().Size(), label ? label->text : "", icon && icon->Object().ActiveSelf(),
                label && label->Object().ActiveSelf()};
  if (inputs == applied_) return false;
  const bool resized = inputs.size != applied_.size;
  applied_ = std::move(inputs);
  if (resized) ChoosePlate();
  PlaceContent();
  return true;
}

// The tone is no part of the inputs that ApplyLayout compares, so the plate is changed here at
// once.
void ButtonSkin::SetTone(Tone tone) {
  tone_ = tone;
  ChoosePlate();
}

void ButtonSkin::Relink(const CloneMap& map) {
  map.Relink(icon);
  map.Relink(label);
}

void ButtonSkin::ChoosePlate() const {
  const bool isSmall = std::min(Object().Size().x, Object().Size().y) < kSmallPlateHeight;
  const char* family = shape_ == Shape::Round ? "round_button" : isSmall ? "button_small" : "button";
  Image& plate = Object().Require<Image>();
  plate.sprite = ToneSprite(family, tone_);
  plate.disabledSprite = ToneSprite(family, Tone::Grey);
  plate.borderScale = ShapeKeepingBorderScale(plate.sprite, Object().Size());
}

void ButtonSkin::PlaceContent() const {
  const Vec2 size = applied_.size;
  const float height = std::min(size.y, kTallestPlate);
  const float lift = height * kLift;
  if (!applied_.showsLabel) {
    if (icon) Place(icon->Object()).At(0, lift).Size(std::min(size.x, size.y) * kIconSize);
    return;
  }

  // Styled before it is measured below, with its own colour kept.
  ApplyStyle(*label, kHeading.Sized(height * kFontSize).Colored(label->color));
  // A 580 by 144 button gives an icon of 89.28 and a gap of 14.4. A label box 300 wide then runs
  // from -98.16 to 201.84 and the icon from -201.84 to -112.56, so the pair is centred as one.
  const float iconSize = height * kIconSize;
  const float iconRoom = applied_.showsIcon ? iconSize + height * kIconGap : 0;
  const float room = std::max(size.x - 2 * height * kSideMargin - iconRoom, 1.0f);
  const float width = applied_.showsIcon ? std::min(label->PreferredSize().x + 1, room) : room;
  Place(label->Object()).At(iconRoom / 2, lift).Size(width, height * kLabelHeight);
  if (applied_.showsIcon) Place(icon->Object()).At((iconSize - iconRoom - width) / 2, lift).Size(iconSize);
}

}  // namespace plumfall::ui

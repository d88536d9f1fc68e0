/*
 * Builds the shared parts of the test ads under a parent that the caller supplies; where a widget
 * is returned, the caller goes on to place it. Clicks and impressions travel out through the
 * listener of the ad's request.
 */
#include "desktop/ads/views/ad_pieces.h"

#include "engine/scene/time_hold.h"

namespace plumfall {
namespace {

class Turning : public Component {
  static constexpr float kDegreesPerSecond = 8;

  void OnUpdate() override {
    // Wrapping at 360 keeps the angle small, so a long-lived ad loses no float precision. A full
    // turn takes 360 / 8 = 45 seconds.
    degrees_ = std::fmod(degrees_ + kDegreesPerSecond * TimeHold::RealDelta(), 360.0f);
    Object().SetLocalRotation(degrees_);
  }

  float degrees_ = 0;
};

}  // namespace

void AddRays(GameObject& parent, float size) {
  ui::Icon(parent, "rays", "fx/rays", size).Tint(kWhite.WithAlpha(0.45f)).Object().Add<Turning>();
}

ui::Widget<Image> AddProductTile(GameObject& parent, const TestAdCreative& creative, Vec2 size) {
  const auto tile = ui::Art(parent, "product", "theme/rounded").Size(size.x, size.y).Tint(creative.color);
  const float side = std::min(size.x, size.y);
  // Tiles with a shorter side under 200 get a thinner border: 150 by 106 gives 106 / 200 = 0.53.
  tile->borderScale = std::min(side / 200, 1.0f);
  // Clips the rays, which are sized at 1.1 times the longer side and so reach past the tile.
  tile.Object().Add<RectMask>();
  AddRays(tile, std::max(size.x, size.y) * 1.1f);
  ui::Icon(tile, "picture", creative.picture, side * 0.92f);
  return tile;
}

ui::Widget<Image> AddTestMark(GameObject& parent, AdFormat format, float height) {
  const std::string caption = CaptionOf(format);
  // Estimated from the caption's length, not measured: 8 characters at height 40 give 40 * (0.8 +
  // 2.4) = 128.
  const float width = height * (0.8f + 0.3f * static_cast<float>(caption.size()));
  const auto mark = ui::Art(parent, "testMark", "theme/rounded").Size(width, height).Tint(ui::kGold);
  mark->borderScale = height / 72;
  ui::Label(mark, "caption", caption, ui::kStrong.Sized(height * 0.66f)).Stretch({height * 0.3f, 0});
  return mark;
}

ui::Widget<Button> AddCallToAction(GameObject& parent, const TestAdListener& listener) {
  const auto button = ui::TextButton(parent, "callToAction", kTestAdCallToAction, ui::Tone::Green);
  Text* label = &*button.Part<Text>("label");
  // The listener is captured by value, because a click comes after the reference parameter may
  // have gone.
  button->onClick.Connect(label, [label, listener] {
    label->text = "Only a test!";
    listener(TestAdEvent::Clicked);
  });
  return button;
}

ui::Widget<Button> AddCloseAdButton(GameObject& parent) { return ui::CloseButton(parent, "closeAdButton"); }

void AnnounceImpression(const TestAdListener& listener) {
  listener(TestAdEvent::Impression);
  listener(TestAdEvent::Paid);
}

}  // namespace plumfall

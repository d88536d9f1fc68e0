/*
 * Assembles the flying icons, the star row, the butterfly and the press sparkle from plain
 * widgets, and hands their parts to the components that drive them. Nothing is played here except
 * the butterfly's flapping: the sparkles wait for their owner to call Play, and the stars begin
 * empty. The sizes and child objects chosen here must fit what those components move, scale and
 * hide.
 */
#include "game/ui/effects/effects_template.h"

#include "engine/animation/figure.h"
#include "engine/render/effects/particle_presets.h"
#include "game/ui/effects/touch_particle.h"
#include "game/ui/sort_orders.h"

namespace plumfall {
namespace {

// Owners move the effect to a new spot before each Play, so sparkles already in the air are kept
// from following the object. Unscaled time lets them run on while game time is slowed or stopped.
ui::Widget<ParticleSystem> AddSparkles(GameObject& parent, std::string name, float scale) {
  ParticleSettings settings = particles::Sparkles();
  settings.followsObject = false;
  settings.timeMode = TimeMode::Unscaled;
  const auto sparkles = ui::Make<ParticleSystem>(parent, std::move(name), std::move(settings)).Scale(scale);
  sparkles->playOnEnable = false;
  return sparkles;
}

// The empty star is as large as a filled one comes to rest.
Handle<Image> AddStar(GameObject& row, std::string name, Vec2 position, float size, float degrees) {
  const auto slot = ui::Icon(row, name + "Slot", "icons/star_off", size).At(position.x, position.y).Rotate(degrees);
  // The star is a child of its slot, so it shares the slot's place and tilt and needs neither of
  // its own.
  const auto star = ui::Icon(slot, std::move(name), "icons/star", size / Starfiller::kFilledScale);
  star->fillAmount = 0;
  return star;
}

}  // namespace

namespace ui {

Widget<ItemFlyUI> ItemFly(GameObject& parent, std::string name, std::string_view picture, float iconSize) {
  const auto fly = Make<ItemFlyUI>(parent, std::move(name)).Floating();
  fly.Object().Add<Canvas>(kFlightOrder);
  // Captures the sprite and the size by value, because the template runs later, when a flight
  // first needs an icon.
  fly->icon = [sprite = Sprite(picture), iconSize](GameObject& root) {
    Place(root).Size(iconSize);
    root.Add<Image>(sprite, ImageMode::Fit);
  };
  fly->fx = AddSparkles(fly, "fx", 0.6f);
  // The icons spread to between one and two radii, so the default size of 110 gives 77 to 154
  // units from the centre.
  fly->radius = iconSize * 0.7f;
  return fly;
}

Widget<Starfiller> StarRow(GameObject& parent, std::string name) {
  const auto row = Make<Starfiller>(parent, std::move(name)).Size(700, 280);
  row->star1 = AddStar(row, "star1", {-230, -34}, 210, 14);
  row->star3 = AddStar(row, "star3", {230, -34}, 210, -14);
  // Added last, out of number order, so that it follows both side stars among the children. It
  // reaches from -128 to 128, while their inner edges lie at -125 and 125 before the tilt, so they
  // overlap slightly.
  row->star2 = AddStar(row, "star2", {0, 14}, 256, 0);
  return row;
}

}  // namespace ui

void BuildButterfly(GameObject& root) {
  constexpr float kFlapSeconds = 0.16f;
  auto& butterfly = root.Add<Butterfly>();
  butterfly.speed = 1500;
  const auto display = ui::Box(root, "display");
  // The tilt sits on a child of the display, since the butterfly overwrites the display's scale to
  // mirror it; the tilt is then mirrored too.
  const auto body = ui::Box(display, "body").Rotate(-25);
  ui::Icon(body, "wingsOpen", "fx/butterfly", 128);
  ui::Icon(body, "wingsShut", "fx/butterfly_flap", 128);
  auto& figure = display.Object().Add<Figure>();
  // The wings swap at 0.08 seconds, halfway through the clip. The names given to Show are those of
  // the two icons above and must change with them.
  figure.AddClip("Fly", kFlapSeconds)
      .Show("wingsOpen", {{0, 1}, {kFlapSeconds / 2, 0}})
      .Show("wingsShut", {{0, 0}, {kFlapSeconds / 2, 1}});
  figure.Play("Fly", Repeat::Loop);
  butterfly.display = display;
  // Placed on the root and not under the display, which would mirror the digits on a flight to the
  // left and hide them on arrival.
  butterfly.scoreText = ui::Label(root, "scoreText", {}, ui::kHeading.Colored(ui::kGold)).Width(300).At(0, -96);
}

void BuildTouchParticle(GameObject& root) {
  root.Add<TouchParticle>().clickParticle = AddSparkles(root, "clickParticle", 0.4f);
}

}  // namespace plumfall

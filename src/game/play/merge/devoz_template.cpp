/*
 * Assembles a fruit from its type, with the body, circle and pictures sized from one radius.
 * RegisterDevozTemplates stores a builder for each defined type, and BuildDevoz does the work on a
 * component that is already attached. The order inside it matters: the body must exist before
 * FallingObject takes its handle, and the look before the resting and falling states are added
 * beneath it. The handles filled here are the ones that Devoz later switches, scales and tints.
 */
#include "game/play/merge/devoz_template.h"

#include <array>

#include "base/random.h"
#include "core/scene/animation_handle.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/particle_presets.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/item_objects.h"
#include "game/play/merge/board_contacts.h"
#include "game/play/merge/devoz.h"
#include "game/play/merge/draw_order.h"

namespace plumfall {
namespace {

// Indexed by the value of DevozType, so the entries must keep the order of that enum.
constexpr std::array<float, kDevozTypeCount> kRadii = {0.24f, 0.32f, 0.41f, 0.5f, 0.61f, 0.75f,
                                                       0.9f,  1.08f, 1.28f, 1.5f, 1.78f};
// A picture is 320 across, of which the round body takes 256.
constexpr float kPictureToRadius = 320.0f / 128;
constexpr float kGravityScale = 2.2f;
constexpr float kAngularDrag = 1;
constexpr float kFriction = 0.15f;
constexpr float kBounciness = 0.12f;
constexpr float kWaterMassShare = 0.5f;
constexpr float kBlinkSeconds = 0.14f;

SpriteRenderer& AddPicture(GameObject& object, Sprite picture, float radius, int order = draw_order::kFruit) {
  auto& renderer = object.Add<SpriteRenderer>(std::move(picture), order);
  // The factor is 2.5: a radius of 0.5 gives a picture 1.25 across, whose round body takes 256/320
  // of that, or 1, matching the collider's diameter.
  renderer.size = Vec2{radius, radius} * kPictureToRadius;
  return renderer;
}

void BuildRestingLook(Devoz& fruit, const std::string& picture, float radius) {
  GameObject& state = fruit.look->AddChild("neutralState");
  fruit.spriteRenderer = AddPicture(state.AddChild("face"), Sprite(picture), radius);
  fruit.blinkRenderer = AddPicture(state.AddChild("blink"), Sprite(picture + "_happy"), radius);
  fruit.blinkRenderer->Object().SetActive(false);

  // Each fruit blinks at its own pace.
  const float period = SharedRandom().Range(3.0f, 8.0f);
  const float shut = period - kBlinkSeconds;
  auto& figure = state.Add<Figure>();
  // The tracks find their pictures by child name, so "face" and "blink" must match the names given
  // above. With a period of 5 seconds, the face shows until 4.86 and the shut eyes for the last
  // 0.14.
  figure.AddClip("Idle", period).Show("face", {{0, 1}, {shut, 0}}).Show("blink", {{0, 0}, {shut, 1}});
  figure.Play("Idle", Repeat::Loop);
  fruit.neutralState = state.Add<AnimationHandle>();
}

void BuildFallingLook(Devoz& fruit, const std::string& picture, float radius) {
  GameObject& state = fruit.look->AddChild("fallingState");
  AddPicture(state.AddChild("face"), Sprite(picture + "_falling"), radius);
  auto& figure = state.Add<Figure>();
  // Over 0.4 seconds the face narrows to 0.95 and stretches to 1.06.
  figure.AddClip("Fall", 0.4f).Scale("face", {{0, 1}, {0.4f, {0.95f, 1.06f}}});
  figure.Play("Fall");
  fruit.fallingState = state.Add<AnimationHandle>();
  // Starts hidden, as the resting state is the one shown until ShowFalling swaps them.
  state.SetActive(false);
}

void BuildHighlight(Devoz& fruit, float radius) {
  // Hangs from the root and not from the look, so squashes, pops and tints leave the glow
  // unchanged.
  GameObject& highlight = fruit.Object().AddChild("highlightObj");
  AddPicture(highlight.AddChild("glow"), Sprite("fruits/highlight"), radius, draw_order::kHighlight);
  auto& figure = highlight.Add<Figure>();
  figure.AddClip("Pulse", 0.8f).Fade("glow", {{0, 1}, {0.4f, 0.45f}, {0.8f, 1}});
  figure.Play("Pulse", Repeat::Loop);
  highlight.SetActive(false);
  fruit.highlightObj = highlight;
}

}  // namespace

// A type outside the table makes at() throw instead of reading past its end.
float DevozRadius(DevozType type) { return kRadii.at(static_cast<size_t>(type)); }

// The type must have a definition, because its icon is read without a check;
// RegisterDevozTemplates skips the types that have none.
void BuildDevoz(Devoz& fruit, DevozType type) {
  GameObject& root = fruit.Object();
  const float radius = DevozRadius(type);
  root.tag = Devoz::kTag;
  fruit.devozType = type;
  fruit.devozItem = ItemObjectContainerSO::Fruits().GetDevoz(type);

  // A mass that grows with the radius, not the area, keeps the largest fruit from crushing the smallest.
  fruit.rb2d =
      root.Add<Rigidbody>(BodySettings{.mass = radius, .gravityScale = kGravityScale, .angularDrag = kAngularDrag});
  // Half the dry mass: the largest fruit goes from 1.78 to 0.89 when it enters water.
  fruit.waterMass = radius * kWaterMassShare;
  root.Add<CircleCollider>(radius).SetFriction(kFriction).SetBounciness(kBounciness);
  root.Add<DevozCollisionHandle>();
  root.Add<FallingObject>().body2D = fruit.rb2d;

  // The icon's name is the stem of the other pictures, which add "_happy" and "_falling" to it.
  const std::string picture = fruit.devozItem->icon.Name();
  fruit.look = root.AddChild("look");
  BuildRestingLook(fruit, picture, radius);
  BuildFallingLook(fruit, picture, radius);
  BuildHighlight(fruit, radius);

  fruit.bubbleTrail = root.AddChild("bubbleTrail");
  // For the dive only: a fruit that floats would blow them into the air.
  ParticleSettings bubbles = particles::Bubbles();
  bubbles.loop = false;
  bubbles.duration = 0.5f;
  bubbles.rate = 12;
  fruit.bubbleTrail->Add<ParticleSystem>(std::move(bubbles)).sortingOrder = draw_order::kEffect;
  // Stays off until the fruit first enters water, when Devoz::OnTrigger activates it.
  fruit.bubbleTrail->SetActive(false);
}

void RegisterDevozTemplates() {
  for (int size = 0; size < kDevozTypeCount; ++size) {
    const auto type = static_cast<DevozType>(size);
    // The missing table has been reported; without it no fruit can be made.
    const DevozItemObjectSO* definition = ItemObjectContainerSO::Fruits().GetDevoz(type);
    if (!definition) continue;
    // The type is captured by value because the builder outlives this turn of the loop.
    Templates::Register(definition->assetPath, [type](GameObject& root) { BuildDevoz(root.Add<Devoz>(), type); });
  }
}

}  // namespace plumfall

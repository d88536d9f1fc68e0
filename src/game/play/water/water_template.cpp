/*
 * Assembles the water from three children of one root: a trigger area with buoyancy, the springy
 * drawn surface, and bubbles that rise from near the bed. All three take their measures from
 * kPool, which spans the board's width from its floor up to kWaterLevel, so a change to the board
 * or the level moves them together.
 */
#include "game/play/water/water_template.h"

#include "engine/physics/buoyancy_effector.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_presets.h"
#include "engine/render/effects/spline_renderer.h"
#include "game/play/merge/draw_order.h"
#include "game/play/merge/merge_board_template.h"
#include "game/play/water/water_controller.h"
#include "game/play/water/water_shape_controller.h"

namespace plumfall {
namespace {

constexpr BoardLayout kBoard;
constexpr Rect kPool{{-kBoard.width / 2, kBoard.floor}, {kBoard.width / 2, kWaterLevel}};
// Used both for the trigger's extra height and for the controller's effect, which therefore change
// together.
constexpr float kSurge = 0.15f;

void BuildWavePoint(GameObject& root) {
  root.Add<CircleCollider>(0.12f).SetTrigger();
  // Stiffer than the default of 40: a fruit falling at 11 changes the velocity by 0.1 here, not by
  // 0.275.
  root.Add<WaterSpring>().resistance = 110;
}

void BuildBuoyancy(GameObject& area) {
  // Taller than the pool by kSurge and shifted up by half of it, so the bottom stays on the floor
  // and the top reaches -1.4 + 0.15 = -1.25.
  area.Add<BoxCollider>(kPool.Size() + Vec2{0, kSurge}).SetOffset(kPool.Center() + Vec2{0, kSurge / 2}).SetTrigger();
  auto& water = area.Add<WaterController>();
  water.buoyancyEffector = area.Add<BuoyancyEffector>();
  // The smallest fruit just floats.
  water.buoyancyEffector->density = 0.75f;
  water.buoyancyEffector->linearDrag = 5;
  water.constSurfaceLevel = kWaterLevel;
  water.idleEffect = 0.07f;
  water.effect = kSurge;
}

void BuildSurface(GameObject& surface) {
  auto& outline = surface.Add<SplineRenderer>();
  // SetWaves keeps the first two and the last two points as corners, so it depends on this order.
  outline.points = {{kPool.min}, {kPool.At({0, 1})}, {kPool.max}, {kPool.At({1, 0})}};
  outline.topColor = Color::FromHex(0x5cd2ff, 0.32f);
  outline.bottomColor = Color::FromHex(0x1673d6, 0.6f);
  outline.surfaceWidth = 0.08f;
  outline.surfaceColor = Color::FromHex(0xeafaff);
  outline.sortingOrder = draw_order::kWater;

  auto& shape = surface.Add<WaterShapeController>();
  shape.spriteShapeController = outline;
  shape.wavePoints = surface.AddChild("wavePoints");
  shape.wavePointPref = BuildWavePoint;
  // With the two upper corners this makes 22 springs, 21 gaps apart.
  shape.WavesCount = 20;
  shape.springStiffness = 0.04f;
  shape.dampening = 0.075f;
  // Just under the limit for this dampening, 0.075 / 4 = 0.01875; raise the two together.
  shape.spread = 0.016f;
}

void BuildRisingBubbles(GameObject& bed) {
  ParticleSettings bubbles = particles::Bubbles();
  bubbles.rate = 3;
  bubbles.area = {(kPool.Width() - 1) * kSpriteUnitsPerWorldUnit, 20};
  bubbles.speed = {40, 80};
  bed.SetLocalPosition(kPool.At({0.5f, 0.15f}));
  bed.Add<ParticleSystem>(std::move(bubbles)).sortingOrder = draw_order::kWater;
}

}  // namespace

void BuildWater(GameObject& root) {
  BuildBuoyancy(root.AddChild("buoyancy"));
  BuildSurface(root.AddChild("surface"));
  BuildRisingBubbles(root.AddChild("bubbles"));
}

}  // namespace plumfall

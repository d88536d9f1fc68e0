/*
 * Turns the top edge of an outline into a row of springs and moves them once per physics step.
 * CreateWaves clears the old row and, a frame later, SetWaves puts new points between the upper
 * corners and hangs a spring on each upper point. In a step the springs first move and write their
 * heights into the outline, then neighbours trade velocity, which shows in the next step.
 */
#include "game/play/water/water_shape_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/spline_renderer.h"
#include "game/play/merge/board_contacts.h"
#include "game/play/merge/devoz.h"

namespace plumfall {
namespace {

// At either end of the outline.
constexpr int kCornersCount = 2;
constexpr float kTangentReach = 0.33f;

}  // namespace

void WaterSpring::OnCreate() {
  if (auto* trigger = Object().Get<Collider>()) trigger->OnTriggerEnter.Connect(this, &WaterSpring::OnTouched);
}

void WaterSpring::Init(SplineRenderer& outline) {
  // Point 0 is the lower left corner and has no spring, so sibling 0 drives point 1.
  waveIndex_ = static_cast<size_t>(Object().SiblingIndex()) + 1;
  spriteShapeController_ = outline;
  velocity = 0;
  height = targetHeight_ = Object().LocalPosition().y;
}

void WaterSpring::WaveSpringUpdate(float stiffness, float damping) {
  const Vec2 place = Object().LocalPosition();
  height = place.y;
  // Velocity changes before the move, so a push shows in the same step. At rest height with
  // velocity -0.1 and damping 0.075 it becomes -0.0925, and the point sinks by that much.
  velocity -= stiffness * (height - targetHeight_) + damping * velocity;
  Object().SetLocalPosition({place.x, height + velocity});
}

void WaterSpring::WavePointUpdate() const {
  if (spriteShapeController_) spriteShapeController_->points.at(waveIndex_).position.y = Object().LocalPosition().y;
}

void WaterSpring::OnTouched(const Contact& contact) {
  const GameObject& other = contact.other.Object();
  const auto* falling = other.tag == Devoz::kTag ? other.Get<FallingObject>() : nullptr;
  if (falling) velocity += falling->body2D->Velocity().y / resistance;
}

Routine WaterShapeController::CreateWaves() {
  // Emptied before the wait, so that a step or a Splash in between finds no spring.
  springs.clear();
  for (GameObject* point : wavePoints->Children()) {
    // Out of the holder at once, because the new springs take their numbers from their places in it.
    point->SetParent(nullptr);
    point->Destroy();
  }
  co_await NextFrame();
  SetWaves();
}

void WaterShapeController::SetWaves() {
  std::vector<SplinePoint>& points = spriteShapeController->points;
  points.erase(points.begin() + kCornersCount, points.end() - kCornersCount);
  const Vec2 left = points[1].position;
  const float spacing = (points[2].position.x - left.x) / static_cast<float>(WavesCount + 1);
  const Vec2 tangent{kTangentReach * spacing, 0};
  // Inserting at one fixed index, the rightmost point first, leaves them in order from left to
  // right.
  for (int n = WavesCount; n >= 1; --n) {
    points.insert(points.begin() + kCornersCount, {left + Vec2{spacing * static_cast<float>(n), 0}, -tangent, tangent});
  }

  for (size_t i = 1; i + 1 < points.size(); ++i) {
    auto& spring = Instantiate<WaterSpring>(wavePointPref, wavePoints.Get(), "wavePoint");
    // Init takes the rest height from this position, so it has to be set first.
    spring.Object().SetLocalPosition(points[i].position);
    spring.Init(*spriteShapeController);
    springs.emplace_back(spring);
  }
}

void WaterShapeController::OnFixedUpdate() {
  for (const Handle<WaterSpring>& spring : springs) {
    spring->WaveSpringUpdate(springStiffness, dampening);
    spring->WavePointUpdate();
  }
  // A pass of its own after the moves: heights stay fixed here, so the order of the pairs does not
  // matter.
  for (size_t i = 1; i < springs.size(); ++i) {
    // Each of the two draws the other towards itself, and is drawn back by as much.
    const float pull = spread * (springs[i]->height - springs[i - 1]->height);
    springs[i - 1]->velocity += pull;
    springs[i]->velocity -= pull;
  }
}

void WaterShapeController::Splash(int index, float speed) const {
  if (index >= 0 && index < std::ssize(springs)) springs[static_cast<size_t>(index)]->velocity += speed;
}

}  // namespace plumfall

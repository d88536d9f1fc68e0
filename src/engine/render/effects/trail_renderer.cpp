/*
 * Marks the object's path as it moves, ages the marks in each late update and draws those still
 * young enough as one stroke.
 */
#include "engine/render/effects/trail_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/effects/stroke.h"

namespace plumfall {
namespace {

// In widths. Marks closer than this would fold the ribbon over itself at every wobble.
constexpr float kShortestStep = 0.25f;

}  // namespace

void TrailRenderer::OnLateUpdate() {
  for (Mark& mark : marks_) mark.age += Time::Delta(timeMode);
  std::erase_if(marks_, [this](const Mark& mark) { return mark.age >= seconds; });
  const Vec2 position = Object().Position();
  // At the default width of 0.3 a new mark needs a move of more than 0.075.
  if (emitting && (marks_.empty() || Distance(marks_.back().position, position) > width * kShortestStep)) {
    marks_.push_back({position});
  }
}

void TrailRenderer::Draw(DrawList& list) const {
  std::vector<StrokePoint> stroke;
  for (const Mark& mark : marks_) {
    const float spent = InverseLerp(0, seconds, mark.age);
    stroke.push_back({mark.position, width * (1 - spent), colors.At(spent)});
  }
  // The marks hold past positions of the object, so its present transform must not move them
  // again.
  list.SetTransform({});
  DrawStroke(list, std::move(stroke));
}

}  // namespace plumfall

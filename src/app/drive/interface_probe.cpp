/*
 * Answers what is visible and what a tap would reach, by walking the stage's tree afresh on each
 * call and keeping nothing between calls. FindOnView turns a query into objects by testing names
 * first and visibility second. The centre of an object's visible part then serves both as the
 * point to tap and as the point where CoverOf looks for something in the way.
 */
#include "app/drive/interface_probe.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace plumfall {
namespace {

constexpr float kFaintestAlpha = 0.01f;

// Takes the state by value, so narrowing the clip to the screen leaves the caller's state alone.
// ClipTo must come first, as the clip is read right after it.
Rect VisiblePart(const GameObject& object, DrawState state) {
  state.ClipTo(VisibleRect(Space::Interface));
  return object.WorldRect().Intersection(*state.clip);
}

const Text* ShownText(const GameObject& object) {
  const Text* label = object.Get<Text>();
  return label && label->IsEnabled() ? label : nullptr;
}

// Matches from the end of the query upwards. For "A/C" on C below B below A, C fits the last name,
// B is passed over, and A uses up the rest. The names must not be empty.
bool Matches(const GameObject& object, std::span<const std::string> names) {
  if (object.name != names.back()) return false;
  names = names.first(names.size() - 1);
  for (const GameObject* above = object.Parent(); above && !names.empty(); above = above->Parent()) {
    if (above->name == names.back()) names = names.first(names.size() - 1);
  }
  return names.empty();
}

// Visits parents before children, and an inactive child hides its whole subtree. The starting
// object itself is not visited; its children have depth 0.
void VisitActive(const GameObject& parent, const std::function<void(GameObject&, int depth)>& visit, int depth = 0) {
  for (const auto& child : parent.ChildSpan()) {
    if (!child->ActiveSelf()) continue;
    visit(*child, depth);
    VisitActive(*child, visit, depth + 1);
  }
}

}  // namespace

bool IsOnView(const GameObject& object) {
  // A transform with a zero scale cannot be inverted, which rules out objects shrunk to nothing.
  if (!object.ActiveInHierarchy() || !object.LocalToWorld().IsInvertible()) return false;
  const DrawState state = DrawStateOf(object);
  if (state.space != Space::Interface || state.alpha < kFaintestAlpha) return false;
  // Not IsEmpty: an object without a size counts where its pivot is.
  const Rect part = VisiblePart(object, state);
  return part.Width() >= 0 && part.Height() >= 0;
}

std::vector<GameObject*> FindOnView(std::string_view query) {
  const size_t mark = query.rfind('#');
  // "Row#2" asks for the second "Row". When no number follows the mark, the mark stays part of the
  // name.
  const std::optional<int> ordinal = mark == query.npos ? std::nullopt : ParseInt(query.substr(mark + 1));
  const std::vector<std::string> names = Split(ordinal ? query.substr(0, mark) : query, '/');
  if (names.empty()) return {};

  std::vector<GameObject*> matches;
  VisitActive(Stage::Get().Root(), [&](GameObject& object, int) {
    if (Matches(object, names) && IsOnView(object)) matches.push_back(&object);
  });
  if (!ordinal) return matches;
  // With three matches, "#3" gives the last, while "#0" and "#4" give an empty list, just as a
  // name not found does.
  if (*ordinal < 1 || *ordinal > std::ssize(matches)) return {};
  return {matches[*ordinal - 1]};
}

// For a button half off the screen this is still a point on the screen, unlike the middle of its
// full rectangle.
Vec2 VisibleCenter(const GameObject& object) { return VisiblePart(object, DrawStateOf(object)).Center(); }

GameObject* CoverOf(const GameObject& object) {
  GameObject* hit = Raycast(VisibleCenter(object));
  // A hit on the object itself or on something below it counts as reaching it.
  if (!hit || hit == &object || hit->IsUnder(object)) return nullptr;
  // A label is reached through the button that holds it; a button that lets the tap fall through is not reached.
  return object.IsUnder(*hit) && !object.Get<PressHandler>() ? nullptr : hit;
}

std::string VisibleText(const GameObject& object) {
  std::vector<std::string> texts;
  for (const Text* label : object.GetAllInChildren<Text>()) {
    // Each label is tested by itself, since it can be faded or masked while the object above it
    // shows.
    if (label->IsEnabled() && !label->text.empty() && IsOnView(label->Object())) texts.push_back(label->text);
  }
  return Join(texts, " ");
}

std::string DescribeInterface() {
  std::string lines;
  VisitActive(Stage::Get().Root(), [&](const GameObject& object, int depth) {
    // Only this object's line is left out; its children are still visited at their own depth, so
    // the indent can jump by more than one.
    if (!IsOnView(object)) return;
    const Rect rect = object.WorldRect();
    // Canvas y grows upwards, so the top edge is max.y.
    const Vec2 corner = CanvasToTopLeft({rect.min.x, rect.max.y});
    lines += Format("{:{}}{} [{} {} {} {}]", "", depth, object.name, std::lround(corner.x), std::lround(corner.y),
                    std::lround(rect.Width()), std::lround(rect.Height()));
    // Line breaks are escaped to keep each object on one line.
    if (const Text* label = ShownText(object)) lines += Format(" \"{}\"", ReplaceAll(label->text, "\n", "\\n"));
    lines += '\n';
  });
  return lines;
}

// On a 540 by 960 canvas the centre (0, 0) becomes (270, 480), and (-270, 480) becomes (0, 0).
Vec2 CanvasToTopLeft(Vec2 point) { return Screen::CanvasSize() / 2 + Vec2{point.x, -point.y}; }

// Undoes CanvasToTopLeft, so the two must change together.
Vec2 TopLeftToCanvas(Vec2 point) { return (point - Screen::CanvasSize() / 2) * Vec2{1, -1}; }

}  // namespace plumfall

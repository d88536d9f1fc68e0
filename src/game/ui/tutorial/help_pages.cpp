/*
 * Builds the looping scenes that show how an element of the board is cleared. A level picks a row
 * of kHelpPages; AddHelpScene lays out its pictures under one Figure and fills a single clip with
 * tracks that find them by name, so a renamed picture needs its tracks renamed too. The tracks
 * share the moments kRelease, kHit and kFade, which makes the fall, the change and the debris
 * meet.
 */
#include "game/ui/tutorial/help_pages.h"

#include <array>

#include "base/format.h"
#include "engine/animation/figure.h"
#include "game/data/find_by.h"
#include "game/ui/ui_template.h"

namespace plumfall {
namespace {

// What the hit does to the item: it is replaced on the spot, it flies off up and to the right, or
// it catches a falling fruit.
enum class Outcome { Changes, FliesOff, TakesFruit };

// Drawn in this order, the first at the back.
using Stack = std::array<const char*, 3>;

struct HelpPage {
  int level;
  const char* name;
  Stack before;
  Stack after;
  // Thrown out as it changes. May be null.
  const char* debris = nullptr;
  Outcome outcome = Outcome::Changes;
  // How far below its middle it shows the fruit that it wants.
  std::optional<float> wishOffset = {};
};

constexpr std::array<HelpPage, 7> kHelpPages = {{
    {3, "box", {"items/box"}, {}, "items/plank_debris"},
    {11, "chain", {"items/chain_lock"}, {"items/lock_open"}, "items/chain_link", Outcome::Changes, -33},
    {18, "ice", {"items/ice_goal", "fruits/orchard/kiwi"}, {"fruits/orchard/kiwi_happy"}, "items/ice_shard"},
    {25, "rock", {"items/rock"}, {"items/rock_halves"}, "items/rock_shard"},
    {32, "cup", {"items/cup_goal"}, {"icons/tick"}, "icons/star", Outcome::TakesFruit, -8},
    {40, "bugs", {"items/bug_ladybird"}, {"icons/tick"}, nullptr, Outcome::FliesOff},
    {46,
     "circleBox",
     {"items/layered_box_goal"},
     {"items/layered_box", "items/layered_box_layer_1"},
     "items/plank_debris"},
}};

// Seconds into the loop: the fruit lets go and arrives, and the scene is taken down.
constexpr float kRelease = 0.7f;
constexpr float kHit = 1.2f;
constexpr float kFade = 2.7f;
constexpr float kLength = 3;
constexpr float kItemSize = 230;
constexpr float kFloorY = -170;

// Grows in by 0.25 s, holds its full size until 1.2 s and is gone by 1.28 s.
Keyframes ShownUntilHit() { return {{0, 0}, {0.25f, 1, Ease::OutBack}, {kHit, 1}, {kHit + 0.08f, 0}}; }

// Appears between 1.2 and 1.5 s, then shrinks from 2.7 s to nothing at 3 s, so the loop restarts
// without a jump.
Keyframes ShownAfterHit() {
  return {{kHit, 0}, {kHit + 0.3f, 1, Ease::OutBack}, {kFade, 1}, {kLength, 0, Ease::InBack}};
}

ui::Widget<GameObject> AddStack(GameObject& parent, std::string name, const Stack& pictures) {
  const auto stack = ui::Box(parent, std::move(name));
  for (const char* picture : pictures) {
    // A page with fewer than three pictures leaves the last entries null.
    if (!picture) continue;
    ui::Icon(stack, "picture", picture, std::string_view(picture).starts_with("items/") ? kItemSize : 190);
  }
  return stack;
}

// One cherry falls on another, close beside the item, and they become a lemon.
void AddMerge(GameObject& scene, FigureClip& clip, float x) {
  constexpr float kCherry = 120;
  ui::Icon(scene, "lying", "fruits/orchard/cherry", 150).At(x, kFloorY + kCherry / 2);
  ui::Icon(scene, "falling", "fruits/orchard/cherry_falling", 150).At(x - 10, kFloorY + 1.45f * kCherry);
  const auto merged = ui::Box(scene, "merged").At(x - 14, kFloorY + 76);
  ui::Shine(merged, "shine", 260);
  ui::Icon(merged, "lemon", "fruits/orchard/lemon_happy", 190);
  clip.Scale("lying", ShownUntilHit())
      .Scale("falling", ShownUntilHit())
      .Move("falling", {{kRelease, {0, 130}}, {kHit, 0, Ease::InQuad}})
      .Scale("merged", ShownAfterHit());
}

void AddCatch(GameObject& scene, FigureClip& clip, Vec2 cup) {
  // Moved behind its siblings, so that the fruit sinks behind the cup and not in front of it.
  ui::Icon(scene, "falling", "fruits/orchard/lemon_falling", 170).At(cup.x, cup.y).Object().SetAsFirstSibling();
  clip.Scale("falling", ShownUntilHit()).Move("falling", {{kRelease, {0, 190}}, {kHit, 0, Ease::InQuad}});
}

void AddDebris(GameObject& scene, FigureClip& clip, const char* picture, Vec2 from) {
  constexpr int kPieces = 6;
  for (int i = 0; i < kPieces; ++i) {
    const std::string name = Format("debris{}", i);
    // Spreads the six pieces evenly from -15 to 195 degrees, 42 apart: mostly upwards, and a
    // little below level on both sides.
    const float angle = -15 + 210.0f * static_cast<float>(i) / (kPieces - 1);
    ui::Icon(scene, name, picture, 76).At(from.x, from.y).Rotate(angle);
    clip.Move(name, {{kHit, 0}, {kHit + 0.6f, DirectionOf(angle) * 175, Ease::OutCubic}})
        .Rotate(name, {{kHit, 0}, {kHit + 0.9f, 140, Ease::OutQuad}})
        .Scale(name, {{kHit, 0}, {kHit + 0.1f, 1}, {kHit + 0.6f, 1}, {kHit + 0.9f, 0}});
  }
}

}  // namespace

std::optional<std::string_view> HelpPageName(int level) {
  const HelpPage* page = FindBy(kHelpPages, &HelpPage::level, level);
  return page ? std::optional<std::string_view>(page->name) : std::nullopt;
}

void AddHelpScene(GameObject& panel, int level) {
  const HelpPage* page = FindBy(kHelpPages, &HelpPage::level, level);
  // A level without a page leaves the panel as it was.
  if (!page) return;
  const auto well = ui::Well(panel, page->name).Size(740, 460);
  ui::Art(well, "floor", "play/plank").Size(620, 40).At(0, kFloorY - 16);
  const auto scene = ui::Group(well, "scene");
  auto& figure = scene.Object().Add<Figure>();
  FigureClip& clip = figure.AddClip("Clear", kLength);

  const bool takesFruit = page->outcome == Outcome::TakesFruit;
  // The item sits in the middle for a catch, but 70 to the right for a merge, which then plays at
  // 70 - 165 = -95.
  const Vec2 place{takesFruit ? 0.0f : 70.0f, kFloorY + kItemSize / 2 - 6};
  AddStack(scene, "after", page->after).At(place.x, place.y);
  // Added later than its counterpart, so it lies in front while both are visible.
  const auto before = AddStack(scene, "before", page->before).At(place.x, place.y);
  if (page->wishOffset) ui::Icon(before, "wish", "fruits/orchard/lemon", 118).At(0, *page->wishOffset);
  takesFruit ? AddCatch(scene, clip, place) : AddMerge(scene, clip, place.x - 165);
  if (page->debris) AddDebris(scene, clip, page->debris, place);

  clip.Scale("after", ShownAfterHit());
  if (page->outcome == Outcome::FliesOff) {
    // Unlike the other outcomes, the item outlasts the hit: it shrinks until 2.3 s as it flies,
    // while its replacement is already growing.
    clip.Move("before", {{kHit, 0}, {kHit + 1, {220, 220}}})
        .Rotate("before", {{kHit, 0}, {kHit + 0.3f, -40}})
        .Scale("before", {{0, 0}, {0.25f, 1, Ease::OutBack}, {kHit, 1}, {kHit + 1.1f, 0, Ease::InQuad}});
  } else {
    clip.Scale("before", ShownUntilHit());
  }
  figure.Play("Clear", Repeat::Loop);
}

}  // namespace plumfall

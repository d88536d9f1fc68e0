/*
 * Builds the sorting mode's board in code, from the outside in: the mode's root gets a canvas, the
 * canvas four branches, and each branch its slots, effects and the template for its fruits. The
 * fruits themselves are not made here; a Branch makes them from BuildSortFruit when it starts.
 * Skins, pictures and colour numbers are tied together by their index alone.
 */
#include "game/prototypes/devoz_sort/devoz_sort_templates.h"

#include <array>

#include "engine/animation/figure.h"
#include "engine/render/effects/particle_presets.h"
#include "engine/theme/theme.h"
#include "game/prototypes/devoz_sort/branch.h"
#include "game/prototypes/devoz_sort/devoz_sort.h"
#include "game/prototypes/devoz_sort/devoz_sort_mode.h"
#include "game/ui/sort_orders.h"

namespace plumfall::devoz_sort {
namespace {

constexpr float kFruitSize = 150;
// Branch lays out four colours at its start and needs a slot for each; with fewer slots its lookup
// would throw.
constexpr int kSlots = 4;
// Equal to the fruit size, so neighbouring slots touch without overlapping.
constexpr float kSlotSpacing = 150;
// Four slots take 600 of the width, which leaves 20 at either end.
constexpr Vec2 kBranchSize{640, 220};
// The board lies over the screens and under the popups.
constexpr int kBoardOrder = kPopupOrder - 1;

// By colour number, as the skins are.
constexpr std::array<const char*, DevozSort::kSkins.size()> kSkinPictures = {
    "fruits/orchard/lemon", "fruits/orchard/blueberry", "fruits/orchard/kiwi",   "fruits/orchard/tangerine",
    "fruits/orchard/peach", "fruits/orchard/plum",      "fruits/orchard/cherry", "sort/snowberry",
    "sort/blackcurrant",    "fruits/orchard/coconut"};

struct BranchPlace {
  bool growsFromLeft;
  float height;
};

// From top to bottom on alternating sides, 240 apart, which leaves 20 between the heights of two
// branches.
constexpr std::array kBranches = {BranchPlace{true, 260}, BranchPlace{false, 20}, BranchPlace{true, -220},
                                  BranchPlace{false, -460}};

}  // namespace

void BuildSortFruit(GameObject& root) {
  auto& fruit = root.Add<DevozSort>();
  ui::Place(root).Size(kFruitSize);
  const auto figure = ui::Make<Figure>(root, "skeleton").Stretch();
  ui::Icon(figure, "shadow", "card_sort/slot_shadow", 120).At(0, -kFruitSize / 2 + 6);
  // The pivot lies close to the bottom edge, so the clips squash and stretch the body from its
  // foot and not from its middle.
  const auto body = ui::Box(figure, "body", kFruitSize, kFruitSize).Pivot({0.5f, 0.08f}).At(kBottom, 0, 12);
  // The skins find this child by its name, so the two names have to stay the same.
  ui::Icon(body, "picture", "", kFruitSize);
  // Pairs name and picture by index: colour 0 is "Yellow" with the lemon, colour 7 "White" with
  // the snowberry.
  for (size_t colour = 0; colour < kSkinPictures.size(); ++colour) {
    figure->AddSkin(std::string(DevozSort::kSkins[colour]), [picture = kSkinPictures[colour]](GameObject& dressed) {
      dressed.Find("picture")->Require<Image>().sprite = Sprite(picture);
    });
  }
  figure->AddClip("Idle", 2.4f).Pulse("body", {1.03f, 0.97f});
  // Squashed to 1.18 by 0.8 at 0.12 seconds, stretched a little past its shape at 0.3, and back to
  // normal as the clip ends.
  figure->AddClip("Fall", 0.45f).Scale("body", {{0, 1}, {0.12f, {1.18f, 0.8f}}, {0.3f, {0.94f, 1.06f}}, {0.45f, 1}});
  figure->Play("Idle", Repeat::Loop);
  fruit._animation = figure;
}

void BuildBranch(GameObject& root, bool growsFromLeft) {
  auto& branch = root.Add<Branch>();
  ui::Place(root).Size(kBranchSize.x, kBranchSize.y);
  ui::Make<HitArea>(root, "hitArea").Stretch();
  const float outward = growsFromLeft ? 1 : -1;
  const auto slotX = [outward](int slot) {
    // Centred on the branch: slots 0 to 3 stand at -225, -75, 75 and 225 on a left branch, and
    // mirrored on a right one, so slot 0 is the nearest to the edge.
    return outward * (static_cast<float>(slot) - (kSlots - 1) / 2.0f) * kSlotSpacing;
  };
  branch.sprite = ui::Art(root, "sprite", "card_sort/perch").Size(kBranchSize.x, 78).At(kBottom, 0, 40);
  // Branch fills its targets by index, so they have to be added in slot order.
  for (int i = 0; i < kSlots; ++i) {
    branch.targets.emplace_back(
        ui::Box(root, "slot" + std::to_string(i), kFruitSize, kFruitSize).At(kBottom, slotX(i), 150));
  }
  branch._imposter = BuildSortFruit;

  // Over the top fruit, which stands on the last slot.
  const float topX = slotX(kSlots - 1);
  const auto chosen = ui::Box(root, "choseEffect", 200, 260).At(kBottom, topX, 170).Hidden();
  ui::Icon(chosen, "glow", "fx/glow", 260).Tint(ui::kGold.WithAlpha(0.7f));
  const auto arrow = ui::Make<Figure>(chosen, "arrow").Size(90).At(kTop, 0, -30);
  ui::Icon(arrow, "picture", "icons/arrow_down", 90);
  arrow->AddClip("Bob", 0.8f).Bob("picture", {0, 16});
  arrow->Play("Bob", Repeat::Loop);
  chosen.Object().SetAsFirstSibling();
  branch.choseEffect = chosen;
  branch.wrongEffect = ui::Icon(root, "wrongEffect", "icons/close", 110).At(kBottom, topX, 300).Hidden();

  const auto sparkles = ui::Make<ParticleSystem>(root, "particleSystem", particles::Sparkles()).At(kBottom, topX, 150);
  sparkles->playOnEnable = false;
  branch.particleSystem = sparkles;
}

void BuildDevozSortMode(GameObject& root) {
  root.Add<DevozSortMode>();
  const auto canvas = ui::Make<Canvas>(root, "board", kBoardOrder);
  // Catches the presses that miss the branches.
  ui::Backdrop(canvas, "backdrop", "backdrops/autumn")->raycastTarget = true;
  ui::TitlePlate(canvas, "title", "Fruit sort").At(kTop, 0, -150);
  for (size_t i = 0; i < kBranches.size(); ++i) {
    const BranchPlace& place = kBranches[i];
    GameObject& branch = ui::Box(canvas, "branch" + std::to_string(i));
    // Adds the Branch component that the next line requires, and sets the size before the place is
    // given.
    BuildBranch(branch, place.growsFromLeft);
    branch.Require<Branch>().id = static_cast<int>(i);
    const Vec2 edge = place.growsFromLeft ? kLeft : kRight;
    ui::Place(branch).In(edge, 0, place.height);
  }
}

}  // namespace plumfall::devoz_sort

/*
 * Builds the fixed objects of a merge board and wires them together. BuildMergeBoard is the entry:
 * it derives the main positions from one BoardLayout, adds components to the mode's root and
 * stores their handles first in the mode, then in the booster handler, which shares the same board
 * and dropper. BuildBox, BuildDropper and BuildLoseLine return what they made for it to link.
 * InstallBackGround works on the finished result and finds its two pictures by the names given
 * here.
 */
#include "game/play/merge/merge_board_template.h"

#include "engine/animation/figure.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/config_assets.h"
#include "game/data/record_fields.h"
#include "game/play/boosters/booster_handler.h"
#include "game/play/boosters/wall_shake.h"
#include "game/play/merge/board_framing.h"
#include "game/play/merge/draw_order.h"
#include "game/play/merge/dropper.h"
#include "game/play/merge/fruit_board.h"
#include "game/play/merge/lose_line.h"
#include "game/play/merge/merge_effects.h"
#include "game/play/merge/merge_mode.h"

namespace plumfall {
namespace {

// Far thicker and higher than the box looks, so that no fruit passes through or is shaken over.
constexpr float kWallThickness = 2;
constexpr float kWallHeight = 30;
constexpr float kWallFriction = 0.2f;
constexpr float kBoxBorderScale = 0.75f;
// From the edge of the box's picture to its inner face.
constexpr float kBoxInset = 0.56f * kBoxBorderScale;
constexpr float kRimAboveLine = 0.4f;
constexpr float kGlassOverlap = 0.15f;
constexpr Vec2 kBirdSize{1.6f, 1.1f};
constexpr float kBirdAboveGrip = 0.42f;
// From the grip to the top of the waiting fruit.
constexpr float kDropperHeight = 1.35f;
constexpr float kSideMargin = 0.12f;

// The rectangle's centre places the object, and its size goes to the renderer rather than to the
// object's scale, so the sliced borders are not stretched.
SpriteRenderer& AddSliced(GameObject& parent, std::string name, std::string_view picture, Rect rect, int order) {
  GameObject& object = parent.AddChild(std::move(name));
  object.SetPosition(rect.Center());
  auto& renderer = object.Add<SpriteRenderer>(Sprite(picture), order);
  renderer.mode = SpriteMode::Sliced;
  renderer.size = rect.Size();
  return renderer;
}

void AddWall(GameObject& walls, std::string name, Rect rect) {
  GameObject& wall = walls.AddChild(std::move(name));
  wall.SetPosition(rect.Center());
  wall.Add<BoxCollider>(rect.Size()).SetFriction(kWallFriction);
}

void BuildBird(GameObject& bird) {
  bird.SetLocalPosition({0, kBirdAboveGrip});
  bird.AddChild("glide").Add<SpriteRenderer>(Sprite("play/dropper"), draw_order::kDropper).size = kBirdSize;
  bird.AddChild("flap").Add<SpriteRenderer>(Sprite("play/dropper_flap"), draw_order::kDropper).size = kBirdSize;
  auto& figure = bird.Add<Figure>();
  // The two pictures take turns, swapping at 0.22 of the 0.44 seconds, so that one of them is in
  // view at each moment.
  figure.AddClip("Fly", 0.44f).Show("glide", {{0, 1}, {0.22f, 0}}).Show("flap", {{0, 0}, {0.22f, 1}});
  figure.Play("Fly", Repeat::Loop);
}

Dropper& BuildDropper(GameObject& root, const BoardLayout& layout) {
  auto& dropper = root.Add<Dropper>();
  // The layout is centred on x = 0, so half the width reaches either wall.
  dropper.halfWidth = layout.width / 2;
  dropper.floorHeight = layout.floor;
  // The released fruit counts as the highest, so in play only the last entry is ever reached.
  dropper.heightWeightConfigs = {{layout.ySpawnPos, {26, 24, 21, 17, 12}}};

  dropper.stick = root.AddChild("stick");
  dropper.stick->SetPosition({0, layout.ySpawnPos});
  dropper.bird = dropper.stick->AddChild("bird");
  BuildBird(*dropper.bird);
  dropper.holderPoint = dropper.stick->AddChild("holderPoint");
  dropper.spawnPoint = dropper.stick->AddChild("spawnPoint");
  dropper.spawnPoint->SetLocalPosition({0, 1.05f});

  auto& line = root.AddChild("lineRenderer").Add<LineRenderer>();
  line.sortingOrder = draw_order::kAimLine;
  line.width = 0.09f;
  line.dashLength = 0.11f;
  line.gapLength = 0.22f;
  dropper.lineRenderer = line;
  return dropper;
}

LoseLine& BuildLoseLine(GameObject& root, const BoardLayout& layout) {
  GameObject& line = root.AddChild("deadLine");
  // LoseLine::Height reads this object's position, so moving it moves the rule as well as the
  // picture.
  line.SetPosition({0, layout.loseLine});
  line.AddChild("dashes").Add<SpriteRenderer>(Sprite("play/lose_line"), draw_order::kLoseLine).size = {layout.width,
                                                                                                       0.13f};
  auto& figure = line.Add<Figure>();
  figure.AddClip("Warn", 0.7f).Fade("dashes", {{0, 1}, {0.35f, 0.35f}, {0.7f, 1}});
  figure.Play("Warn", Repeat::Loop);
  // Starts hidden; LoseLine::CheckLose switches it on when a fruit comes near.
  line.SetActive(false);

  auto& loseLine = root.Add<LoseLine>();
  loseLine.deadLine = line;
  return loseLine;
}

}  // namespace

Rect BoxRect(const BoardLayout& layout) {
  const float half = layout.width / 2;
  // With the default layout the inset is 0.42, so the picture spans x from -3.92 to 3.92 and y
  // from -3.8 to 4.1.
  return {{-half - kBoxInset, layout.floor - kBoxInset}, {half + kBoxInset, layout.loseLine + kRimAboveLine}};
}

GameObject& BuildBox(GameObject& root, const BoardLayout& layout) {
  const float half = layout.width / 2;
  const float outer = half + kWallThickness;
  const float underside = layout.floor - kWallThickness;
  GameObject& walls = root.AddChild("wallObject");
  // One kinematic body carries all three colliders, so the box moves as a whole and fruits cannot
  // push it.
  walls.Add<Rigidbody>(BodySettings{.type = BodyType::Kinematic});
  AddWall(walls, "Bottom", {{-outer, underside}, {outer, layout.floor}});
  // The side walls start at the underside of the floor, so they overlap its ends and leave no gap
  // in the corners.
  AddWall(walls, "Left", {{-outer, underside}, {-half, kWallHeight}});
  AddWall(walls, "Right", {{half, underside}, {outer, kWallHeight}});

  // The glass ends at the lose line, which tells the player where it is before the warning does.
  AddSliced(walls, "glass", "play/box_glass",
            {{-half - kGlassOverlap, layout.floor - kGlassOverlap}, {half + kGlassOverlap, layout.loseLine}},
            draw_order::kGlass);
  AddSliced(walls, "box", "play/box_orchard", BoxRect(layout), draw_order::kWalls).borderScale = kBoxBorderScale;
  return walls;
}

void BuildMergeBoard(MergeMode& mode, BoosterHandler& boosters, const BoardLayout& layout) {
  GameObject& root = mode.Object();
  const float top = layout.loseLine + kRimAboveLine;
  // By default 7 wide and 7.48 high, from the floor at -3.38 to the rim at 4.1, with the centre at
  // y = 0.36.
  mode.mapSize = {layout.width, top - layout.floor};
  mode.center = {0, (top + layout.floor) / 2};

  root.AddChild("background").Add<SpriteRenderer>(Sprite("backdrops/orchard"), draw_order::kBackdrop).mode =
      SpriteMode::Cover;
  mode.framing = root.Add<BoardFraming>();
  const float reach = layout.width / 2 + kBoxInset + kSideMargin;
  // The view must hold the box picture plus a margin at each side, and the bird above the waiting
  // fruit: by default x to 4.04 either way and y from -3.8 to 6.6.
  mode.framing->content = {{-reach, layout.floor - kBoxInset}, {reach, layout.ySpawnPos + kDropperHeight}};
  auto& shake = root.Add<WallShake>();
  shake.framing = mode.framing;
  shake.wallObject = BuildBox(root, layout);

  mode.board = root.Add<FruitBoard>();
  mode.board->itemContainer = root.AddChild("itemContainer");
  mode.board->fxMergeTemplate = BuildMergeEffect;
  mode.dropper = BuildDropper(root, layout);
  mode.dropper->board = mode.board;
  mode.loseLine = BuildLoseLine(root, layout);

  // From here on the handles come from the mode, so its board and dropper must be set already.
  mode.boosters = boosters;
  boosters.board = mode.board;
  boosters.dropper = mode.dropper;
  boosters.wallShake = shake;
  boosters.fxBombTemplate = BuildBombEffect;
}

void InstallBackGround(const MergeMode& mode, int theme) {
  const std::vector<BackGroundData>& themes = PackagedTable<BackgroundSO>(BackgroundSO::kPath).backGroundDatas;
  // Checked before the cast, since a negative number would turn into a huge index.
  if (theme < 0 || theme >= std::ssize(themes)) return;
  const BackGroundData& pictures = themes[static_cast<size_t>(theme)];
  // The names must match those in BuildMergeBoard and BuildBox.
  mode.Object().Find("background")->Require<SpriteRenderer>().sprite = pictures.bg;
  mode.boosters->wallShake->wallObject->Find("box")->Require<SpriteRenderer>().sprite = pictures.box;
}

}  // namespace plumfall

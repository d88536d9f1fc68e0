/*
 * Builds the board items in code: bodies, colliders, pictures, joints and figures.
 * RegisterItemTemplates stores a builder for each id at its definition's asset path, and SpawnItem
 * looks up the same definition and runs its template at the wanted position. The registered
 * wrapper sets the layer and the id, so the builders leave both alone. Items come out with their
 * hit points and parts but not initialised, which is left to the caller. Body sizes come from
 * item_size, and pictures are drawn a little larger than the bodies.
 */
#include "game/play/items/item_templates.h"

#include "base/format.h"
#include "engine/animation/figure.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/effects/particle_presets.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/item_objects.h"
#include "game/play/items/breakables.h"
#include "game/play/items/chain_mission.h"
#include "game/play/items/cup.h"
#include "game/play/items/ice.h"
#include "game/play/items/item_effects_template.h"
#include "game/play/items/item_ids.h"
#include "game/play/items/item_sizes.h"
#include "game/play/items/moving_items.h"
#include "game/play/items/props.h"
#include "game/play/merge/draw_order.h"
#include "game/play/merge/merge_board_template.h"

namespace plumfall {
namespace {

// For items that take merge damage but must not break of it.
constexpr int kUnbreakable = 1'000'000'000;
constexpr int kBoxLayers = 2;
constexpr float kGravityScale = 2.2f;
constexpr float kFriction = 0.25f;
// A picture has a margin round what it shows.
constexpr float kPictureToBody = 1.05f;

// A kinematic body is not moved by gravity or by a pile, so the gravity scale counts only if the
// body is made dynamic later.
constexpr BodySettings kFixedBody{.type = BodyType::Kinematic, .gravityScale = kGravityScale};
constexpr BodySettings kLooseBody{.mass = 1.2f, .gravityScale = kGravityScale, .angularDrag = 2};

// For items whose root is itself a body. The chain and the mover have their bodies on child
// objects and add their components themselves.
template <class Item>
Item& AddItem(GameObject& root, int healthPoint, const BodySettings& body) {
  auto& item = root.Add<Item>();
  item.healthPoint = healthPoint;
  root.Add<Rigidbody>(body);
  return item;
}

SpriteRenderer& Show(GameObject& object, std::string_view picture, Vec2 size, int order = draw_order::kItem) {
  auto& renderer = object.Add<SpriteRenderer>(Sprite(Format("items/{}", picture)), order);
  renderer.size = size;
  return renderer;
}

// Its ends keep the proportions that they have at this height.
SpriteRenderer& ShowBar(GameObject& object, std::string_view picture, Vec2 size, int order = draw_order::kItem) {
  SpriteRenderer& bar = Show(object, picture, size, order);
  bar.mode = SpriteMode::Sliced;
  // A picture drawn at half its natural height gets a border scale of 0.5, so its ends shrink with
  // it and only the middle stretches.
  bar.borderScale = size.y * kSpriteUnitsPerWorldUnit / bar.sprite.Size().y;
  return bar;
}

// A rectangle with its corners cut off, so that it is no larger than its rounded picture.
void AddBlockCollider(GameObject& object, Vec2 size, float corner) {
  object.Add<PolygonCollider>(item_size::BlockOutline(size, corner)).SetFriction(kFriction);
}

// Gives one hit point more than there are layers: 1 for the plain box, 3 for a box with two
// layers. Two layers use pictures 3 and 1, three would use 3, 2 and 1, and the outermost is added
// first and drawn on top.
void BuildCrate(GameObject& root, std::string_view picture, int layers) {
  constexpr Vec2 kSize = item_size::kBox;
  AddItem<BoxItem>(root, layers + 1, kFixedBody).particleSystem = DebrisEffect("items/plank_debris");
  root.Add<BoxCollider>(kSize).SetFriction(kFriction);
  GameObject& look = root.AddChild("layers");
  Show(look, picture, kSize * kPictureToBody);
  for (int layer = layers; layer > 0; --layer) {
    // The gold goes on last, however many layers there are.
    Show(look.AddChild("layer"), Format("layered_box_layer_{}", layer == layers ? 3 : layer), kSize * kPictureToBody,
         draw_order::kItem + layer);
  }
}

void BuildBox(GameObject& root) { BuildCrate(root, "box", 0); }

void BuildLayeredBox(GameObject& root) { BuildCrate(root, "layered_box", kBoxLayers); }

void BuildRock(GameObject& root) {
  constexpr float kRadius = item_size::kRockRadius;
  auto& rock = AddItem<Rock>(root, 1, kLooseBody);
  rock.particleSystem = DebrisEffect("items/rock_shard");
  rock.looks = {Sprite("items/rock"), Sprite("items/rock"), Sprite("items/rock_crack_1"), Sprite("items/rock_crack_2")};
  root.Add<CircleCollider>(kRadius).SetFriction(2 * kFriction);
  // The picture is about 1.18 across, on a body of 1.1.
  Show(root, "rock", Vec2{2.15f, 2.15f} * kRadius);
}

// The root is a fixed hub, and the bar is a loose body that a motorised hinge turns about it. The
// bar has no gravity, so its weight does not pull on the motor.
void BuildRotator(GameObject& root) {
  constexpr Vec2 kBar = item_size::kRotatorBar;
  constexpr float kHub = item_size::kRotatorHub;
  AddItem<RotatingObject>(root, kUnbreakable, kFixedBody);
  root.Add<CircleCollider>(item_size::kRotatorHubRadius);
  GameObject& bar = root.AddChild("bar");
  bar.Add<Rigidbody>(BodySettings{.mass = 3, .gravityScale = 0});
  AddBlockCollider(bar, kBar, item_size::kRotatorBarCorner);
  Show(bar, "rotator", {kBar.x * 1.02f, kBar.y * 72 / 52});
  Show(bar, "rotator_hub", {kHub, kHub});
  // A motor of limited strength stalls in a pile, where a kinematic bar would squeeze fruits through the walls.
  auto& motor = bar.Add<HingeJoint>();
  // The hub's body is kinematic, so the bar's push against a pile cannot shift the axle.
  motor.connectedBody = root.Require<Rigidbody>();
  motor.motorSpeed = -70;
  motor.maxMotorTorque = 70;
}

void BuildIce(GameObject& root) {
  constexpr Vec2 kSize = item_size::kIceBlock;
  constexpr float kScale = item_size::kIceScale;
  auto& ice = AddItem<Ice>(root, 3, kLooseBody);
  ice.iceBreak = DebrisEffect("items/ice_shard");
  // The parts are sized in the block's own space, where it is 6 across, which makes 1.5 in the
  // world. Enclose sets another scale when the content is a fruit.
  root.SetLocalScale(kScale);
  AddBlockCollider(root, kSize, item_size::kIceCorner);
  // The block is drawn twice, behind and thinly in front, so that it looks solid and its content still shows.
  Show(root.AddChild("back"), "ice_goal", kSize * kPictureToBody, draw_order::kBehindFruit);
  Show(root.AddChild("front"), "ice", kSize * kPictureToBody, draw_order::kIce).color.a = 0.4f;
  ice.crack = root.AddChild("crack");
  Show(*ice.crack, "ice_cracks", kSize * kPictureToBody, draw_order::kIce);
  ice.crack->SetActive(false);

  ParticleSettings glints = particles::Twinkles({480, 480});
  glints.rate = 1;
  glints.size = {80, 130};
  // This is the fourth child, after back, front and crack, so the content that Enclose adds
  // becomes the fifth. Another child added here would shift that place.
  root.AddChild("glints").Add<ParticleSystem>(std::move(glints)).sortingOrder = draw_order::kIce;
}

void BuildCup(GameObject& root) {
  constexpr Vec2 kPicture{1.4f, 1.4f};
  // With its rotation frozen the cup stays upright however the pile leans on it.
  auto& cup = AddItem<Cup>(root, kUnbreakable, {.mass = 3, .gravityScale = kGravityScale, .freezeRotation = true});
  cup.fxMergeTemplate = BuildStarBurst;
  root.tag = Cup::kTag;
  // Solid to the brim: a wrong fruit that fell in would block the cup for good.
  root.Add<PolygonCollider>(std::vector<Vec2>(item_size::kCupOutline.begin(), item_size::kCupOutline.end()))
      .SetFriction(kFriction);
  Show(root.AddChild("back"), "cup_back", kPicture, draw_order::kBehindFruit);
  Show(root.AddChild("front"), "cup_front", kPicture, draw_order::kCupFront);

  GameObject& wanted = root.AddChild("devozSprite");
  wanted.SetLocalPosition({0, -0.06f});
  cup.devozSprite = wanted.Add<SpriteRenderer>(Sprite(), draw_order::kCupFront);
  cup.devozSprite->size = {0.82f, 0.82f};
  // This also shows the fruit, so devozSprite has to be set by now.
  cup.SetDevozType(DevozType::Size1);
  auto& figure = root.Add<Figure>();
  // The clip names the child that it moves, so this name has to match the one given to AddChild.
  figure.AddClip("Wish", 1.6f).Pulse("devozSprite", {1.1f, 1.1f});
  figure.Play("Wish", Repeat::Loop);
}

void BuildBug(GameObject& root, int id, int healthPoint) {
  AddItem<BugItems>(root, healthPoint, kFixedBody);
  root.Add<CircleCollider>(item_size::kBugRadius).SetFriction(kFriction);
  GameObject& look = root.AddChild("look");
  // The feelers take the top of the picture.
  look.SetLocalPosition({0, 0.1f});
  // The figure's pictures both have order 0. The group places the bug as a whole among the other
  // pieces.
  look.Add<SortingGroup>(draw_order::kBug);
  BuildBugFigure(look, id, 1.1f);
}

void BuildLadybird(GameObject& root) { BuildBug(root, item_id::kLadybird, 2); }

void BuildBee(GameObject& root) { BuildBug(root, item_id::kBee, 3); }

Rigidbody& AddChainBody(GameObject& link, bool upright) {
  // Far heavier than a fruit, or a pile would stretch the joints apart.
  return link.Add<Rigidbody>(BodySettings{.mass = 6, .linearDrag = 2, .angularDrag = 4, .freezeRotation = upright});
}

// Lays a link between two points given in the root's space; the caller has already put it at their
// middle.
Rigidbody& BuildLink(GameObject& link, Vec2 from, Vec2 to, bool edgeOn) {
  const float length = Distance(from, to);
  link.SetLocalRotation(AngleOf(to - from));
  link.Add<BoxCollider>(Vec2{length, 0.2f}).SetFriction(kFriction);
  link.Add<Chain>().particleTemplate = BuildDustPuff;
  // The picture is 1.5 times as long as the body, so neighbouring links overlap: a body of 0.6
  // shows a picture of 0.9. A link seen edge on is drawn one order higher, over the links beside
  // it.
  Show(link, edgeOn ? "chain_link_side" : "chain_link", Vec2{96, 56} * (length / 64), draw_order::kItem + edgeOn);
  return AddChainBody(link, false);
}

// The lock takes the place of the middle link, with the padlock hanging below it as a child that
// has a collider of its own. Its rotation is frozen, so the padlock and the fruit on it stay
// upright.
Rigidbody& BuildLock(ChainMission& chain, GameObject& lock, float length) {
  lock.Add<Lock>().particleTemplate = BuildStarBurst;
  lock.Add<BoxCollider>(Vec2{length, 0.2f}).SetFriction(kFriction);
  GameObject& padlock = lock.AddChild("padlock");
  padlock.tag = ChainMission::kLockTag;
  padlock.SetLocalPosition({0, -0.6f});
  padlock.Add<CircleCollider>(0.52f).SetFriction(kFriction);
  // The pivot lies about 0.51 from the near end of the picture, close to the collider's radius of
  // 0.52, so the circle covers that end and the rest sticks out beyond it.
  Show(padlock, "chain_lock", {1.2f, 1.44f}, draw_order::kBug).pivot = {0.5f, 85.0f / 240};
  chain.chainIcon = padlock.Add<SpriteRenderer>(Sprite(), draw_order::kBug);
  chain.chainIcon->size = {0.72f, 0.72f};
  return AddChainBody(lock, true);
}

// Hinges a link at a point in world space. The link must already have its final position and
// rotation, because the point is converted into its own space here.
void Pin(GameObject& link, Vec2 point, Handle<Rigidbody> to) {
  auto& joint = link.Add<HingeJoint>();
  joint.anchor = link.InverseTransformPoint(point);
  joint.connectedBody = to;
}

// It hangs in its final curve from the start, so that it does not drop and bounce as the level opens.
void BuildChain(GameObject& root) {
  // An odd number, so that the lock has as many links on its left as on its right.
  constexpr int kParts = 2 * ChainMission::kLockIndex + 1;
  constexpr float kSag = 0.45f;
  // Clear of the walls, which the end links would otherwise press into.
  constexpr float kReach = BoardLayout{}.width / 2 - 0.12f;
  // The points lie on a parabola: index 0 gives -1 across and height 0, the middle would give 0
  // across and -0.45, and index kParts gives 1 across and height 0 again. That makes one point
  // more than there are parts.
  const auto pin = [](int index) {
    const float across = 2.0f * static_cast<float>(index) / kParts - 1;
    return Vec2{kReach * across, kSag * (across * across - 1)};
  };

  auto& chain = root.Add<ChainMission>();
  chain.healthPoint = kUnbreakable;
  Handle<Rigidbody> previous;
  for (int i = 0; i < kParts; ++i) {
    const bool isLock = i == ChainMission::kLockIndex;
    GameObject& part = root.AddChild(isLock ? "lock" : "link");
    part.SetLocalPosition((pin(i) + pin(i + 1)) / 2);
    Rigidbody& body =
        isLock ? BuildLock(chain, part, Distance(pin(i), pin(i + 1))) : BuildLink(part, pin(i), pin(i + 1), i % 2 == 1);
    // Each part is pinned at its left end to the part before it. The exchange hands over the
    // previous body and keeps this one for the next turn, so the first part gets a null handle.
    Pin(part, root.TransformPoint(pin(i)), std::exchange(previous, body));
    chain.chainChild.emplace_back(body);
  }
  // The last part also needs a joint at its right end, or the chain would hang from one side only.
  Pin(previous->Object(), root.TransformPoint(pin(kParts)), nullptr);
  for (const int end : {0, kParts}) {
    GameObject& anchor = root.AddChild("anchor");
    anchor.SetLocalPosition(pin(end) * Vec2{1.05f, 1});
    Show(anchor, "chain_anchor", {0.5f, 0.5f}, draw_order::kBug);
  }
  chain.SetUnlockDevozType(DevozType::Size1);
}

// The root has no body of its own; only the platform has one, and it moves between the two marker
// children. The rail's length of 1 holds only until SetPath sets it.
void BuildMover(GameObject& root) {
  constexpr Vec2 kPlatform = item_size::kMoverPlatform;
  auto& mover = root.Add<MovingObject>();
  mover.healthPoint = kUnbreakable;
  mover.startPoint = root.AddChild("startPoint");
  mover.endPoint = root.AddChild("endPoint");
  mover.rail = ShowBar(root.AddChild("rail"), "mover_rail", {1, 0.14f}, draw_order::kRail);
  mover.platform = root.AddChild("platform");
  mover.platform->Add<Rigidbody>(kFixedBody);
  AddBlockCollider(*mover.platform, kPlatform, item_size::kMoverCorner);
  const Vec2 picture = kPlatform * kPictureToBody;
  ShowBar(*mover.platform, "moving_platform", picture);
  // Centred on the end caps of the picture, which are a tenth of its length in from each end.
  constexpr float kArrowFromCentre = 0.4f;
  constexpr float kArrowToHeight = 0.56f;
  for (size_t end = 0; end < mover.arrows.size(); ++end) {
    GameObject& arrow = mover.platform->AddChild("arrow");
    // The picture is 1.89 long, so the arrows sit 0.756 to either side of the centre.
    arrow.SetLocalPosition({(end == 0 ? -kArrowFromCentre : kArrowFromCentre) * picture.x, 0});
    Show(arrow, "mover_arrow", Vec2{1, 1} * (picture.y * kArrowToHeight), draw_order::kItem + 1);
    mover.arrows[end] = arrow;
  }
  // Comes last because it moves the markers, platform, rail and arrows made above. With both ends
  // equal the rail is a short stub and the arrows point left and right.
  mover.SetPath({}, {});
}

// Cups are kept under an item type of their own. Registering and spawning both look items up here,
// so they agree on the definition.
const ItemObjectSO* DefinitionOf(int id) {
  return ItemObjectContainerSO::Items().GetItemObject(id, id == item_id::kCup ? ItemType::Cup : ItemType::Object);
}

}  // namespace

BaseItem* SpawnItem(int id, GameObject* parent, Vec2 position) {
  const ItemObjectSO* definition = DefinitionOf(id);
  const Template* build = definition ? definition->GetObject() : nullptr;
  if (!build) return nullptr;
  // Placed before its bodies exist: a kinematic one that is moved afterwards would sweep its way there.
  const auto buildInPlace = [&](GameObject& root) {
    root.SetPosition(position);
    (*build)(root);
  };
  return &Instantiate<BaseItem>(buildInPlace, parent, definition->itemName);
}

// The figure swaps two pictures under the body while the body itself sways, so the two looping
// clips do not touch the same object.
void BuildBugFigure(GameObject& root, int id, float size) {
  const bool isBee = id == item_id::kBee;
  const std::string picture = isBee ? "bug_bee" : "bug_ladybird";
  GameObject& body = root.AddChild("body");
  Show(body.AddChild("rest"), picture, {size, size}, 0);
  GameObject& step = body.AddChild("step");
  Show(step, picture + "_step", {size, size}, 0);
  // Hidden from the start, so that the two pictures do not show together before the clip takes
  // over.
  step.SetActive(false);

  const float beat = isBee ? 0.09f : 0.3f;
  auto& figure = root.Add<Figure>();
  // Each picture shows for one beat: a bee's cycle lasts 0.18 seconds, a ladybird's 0.6.
  figure.AddClip("Step", 2 * beat).Show("rest", {{0, 1}, {beat, 0}}).Show("step", {{0, 0}, {beat, 1}});
  // Only the bee bobs; the ladybird's height is 0, which leaves it the sway alone.
  figure.AddClip("Hover", 1.8f).Sway("body", 5).Bob("body", {0, isBee ? 0.04f * size : 0}, 2);
  figure.Play("Step", Repeat::Loop);
  figure.Play("Hover", Repeat::Loop, 1);
}

void RegisterItemTemplates() {
  using namespace item_id;
  const std::pair<int, void (*)(GameObject&)> builders[] = {{kBox, BuildBox},           {kRock, BuildRock},
                                                            {kRotator, BuildRotator},   {kIce, BuildIce},
                                                            {kCup, BuildCup},           {kBee, BuildBee},
                                                            {kLadybird, BuildLadybird}, {kChain, BuildChain},
                                                            {kMover, BuildMover},       {kLayeredBox, BuildLayeredBox}};
  for (const auto& entry : builders) {
    // Without its definition an item has no path, and the missing table has been reported; such a level shows none.
    const ItemObjectSO* definition = DefinitionOf(entry.first);
    if (!definition) continue;
    // The entry is captured by value, because the table is gone by the time the template runs.
    Templates::Register(definition->assetPath, [entry](GameObject& root) {
      root.layer = kObjectLayer;
      entry.second(root);
      // The builder has to run first, since it is what adds the BaseItem.
      root.Require<BaseItem>().id = entry.first;
    });
  }
}

}  // namespace plumfall

/*
 * Builds the card-sort boards and the mode's managers in code. RegisterCardSortTemplates binds the
 * obstacles and the packaged boards to paths, and a board's file is read when its template runs.
 * BuildCardSortBoard asks LayOut for shelf positions, puts an area on each, fills its slots with
 * cards, leaves places for extra areas, and adds the guide if the file asks for one. It works in
 * unscaled world units under one "content" object, which it scales and moves at the end to fit
 * between the screen's bars. AddCardSortManagers lists the same obstacle paths and level numbers,
 * so what the managers look up is what was registered.
 */
#include "game/card_sort/card_sort_templates.h"
#include "engine/theme/basics.h"

#include <algorithm>
#include <map>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "core/scene/animation_handle.h"
#include "engine/animation/figure.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_presets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/card_sort/animal_figure.h"
#include "game/card_sort/area_controller.h"
#include "game/card_sort/board_file.h"
#include "game/card_sort/card_controller.h"
#include "game/card_sort/kn_managers.h"
#include "game/card_sort/kn_screens_template.h"
#include "game/card_sort/kn_tutorial.h"
#include "game/card_sort/level_controller.h"
#include "game/play/merge/draw_order.h"

namespace plumfall {
namespace {

// World units. An area is a shelf with its animals standing on it; the stack grows from the wall inwards.
constexpr float kColumnGap = 0.5f;
// What a narrow screen keeps clear beside the outer shelves.
constexpr float kSideMargin = 0.4f;
constexpr float kShelfHeight = 0.98f;
constexpr float kAnimalSize = 1.34f;
constexpr float kSlotMargin = 0.68f;
constexpr float kSlotSpacing = 1.18f;
constexpr float kFeetAboveShelf = 0.2f;
constexpr float kRowSpacing = 2.3f;
constexpr float kTopRow = 4.9f;
constexpr float kHandSize = 1.1f;
constexpr Vec2 kHandFingertip{-0.16f, 0.5f};
// Canvas units that the board leaves to the bars of the screen in play, and to the banner below them.
constexpr float kTopReserve = 250;
constexpr float kBottomReserve = 400;
// A small board grows to fill the room, up to this; a large one shrinks to fit it.
constexpr float kLargestScale = 2;

// Counted from kBackdrop: shelves at 10, slot shadows at 11, animals at 20, obstacles from 30 to
// 32, the guide's hand at 50. An addition must stay inside its gap of ten or it will mix with the
// next group.
constexpr int kShelfOrder = draw_order::kBackdrop + 10;
constexpr int kAnimalOrder = kShelfOrder + 10;
constexpr int kTrapOrder = kAnimalOrder + 10;
constexpr int kPointerOrder = kTrapOrder + 20;

constexpr char kBombPath[] = "CardSort/Traps/Bomb";
constexpr char kJailPath[] = "CardSort/Traps/Jail";
constexpr char kKeyPath[] = "CardSort/Traps/Key";
constexpr char kBlindBoxPath[] = "CardSort/Traps/BlindBox";

SpriteRenderer& AddPicture(GameObject& object, std::string_view picture, Vec2 size, int order) {
  auto& renderer = object.Add<SpriteRenderer>(Sprite(picture), order);
  renderer.size = size;
  return renderer;
}

// A shelf is as long as its slots need, so that a short one holds its animals as close as a long one.
float ShelfWidth(int slots) { return 2 * kSlotMargin + kSlotSpacing * static_cast<float>(std::max(slots, 1) - 1); }

// Slot 0 stands at the wall: the left end of a left area, the right end of a right one.
float SlotX(int index, int slots, bool left) {
  // Starts at the shelf's left end and steps inwards. On a shelf of four, slot 0 is at -2.45 +
  // 0.68 = -1.77 and slot 3 at 1.77; a right area negates both, so its slot 0 is at 1.77.
  const float fromWall = -ShelfWidth(slots) / 2 + kSlotMargin + kSlotSpacing * static_cast<float>(index);
  return left ? fromWall : -fromWall;
}

// Adds the area and its empty slots to a root that the caller has placed or will place, with the
// root's origin at the middle of the shelf. Callers pass at least one slot. The extra flag changes
// just the shelf's picture.
AreaController& BuildArea(GameObject& root, bool left, int slots, bool extra) {
  root.layer = kAreaLayer;
  auto& area = root.Add<AreaController>();
  area.isLeft = left;
  const float width = ShelfWidth(slots);
  AddPicture(root.AddChild("shelf"), extra ? "card_sort/perch" : "card_sort/shelf", {width, kShelfHeight}, kShelfOrder)
      .mode = SpriteMode::Sliced;
  GameObject& hit = root.AddChild("hitBox");
  hit.SetLocalPosition({0, kAnimalSize / 2});
  // As wide as the shelf and 1.34 + 0.98 + 0.2 = 2.52 tall, so that a tap on the shelf or on a
  // standing animal meets the same box.
  area.boxCollider2D = hit.Add<BoxCollider>(Vec2{width, kAnimalSize + kShelfHeight + 0.2f});
  // On the animals' bodies, where a tap picks them up, leaving their faces in view.
  GameObject& pointer = root.AddChild("tutorialPos");
  pointer.SetLocalPosition({0, kFeetAboveShelf + kAnimalSize / 3});
  area.tutorialPosTransform = pointer;
  area.cardSpacing = kSlotSpacing;
  for (int i = 0; i < slots; ++i) {
    GameObject& slotObject = root.AddChild(Format("slot{}", i));
    // A slot marks the middle of its animal: 0.2 + 0.67 = 0.87 above the shelf's origin. The
    // shadow below drops 0.63 from there, to the animal's feet.
    slotObject.SetLocalPosition({SlotX(i, slots, left), kFeetAboveShelf + kAnimalSize / 2});
    auto& slot = slotObject.Add<CardSlotController>();
    auto& mark = slotObject.AddChild("mark");
    mark.SetLocalPosition({0, -kAnimalSize / 2 + 0.04f});
    AddPicture(mark, "card_sort/slot_shadow", {kAnimalSize * 0.9f, 0.22f}, kShelfOrder + 1);
    // The index in slotInfo is the slot number, counted from the wall. The card starts null;
    // BuildCardSortBoard fills it for the file's areas, and an extra area keeps its slots empty
    // here.
    area.slotInfo.push_back({nullptr, slot});
  }
  return area;
}

// Puts the card's data, its animal and its effects on one root. The Trap here carries numbers
// alone; the pictures of the obstacles belong to the templates that trapContainer lists by type.
CardController& BuildCard(GameObject& root, const BoardCard& data, bool left) {
  auto& card = root.Add<CardController>();
  // A number outside the known animals becomes Dog_Default, so a bad entry in a board file still
  // yields a card.
  card.cardType = CardTypeFromNumber(data.animal).value_or(CardType::Dog_Default);
  auto& trap = root.Add<Trap>();
  // Clamped before the cast, so that the enum holds a named value: -1 becomes NONE, and 9 becomes
  // BLIND_BOX.
  trap.trapType = static_cast<TrapType>(std::clamp(data.trap, 0, static_cast<int>(TrapType::BLIND_BOX)));
  trap.turnNumber = data.turns;
  trap.stepJump = data.step;
  trap.jailCode = data.code;

  GameObject& look = root.AddChild("character");
  Figure& figure = BuildAnimalFigure(look, card.cardType, Space::World, kAnimalSize);
  // Inactive parts are included, since a part that is hidden now and shown later by a clip would
  // otherwise keep another order and could fall behind the shelf.
  for (SpriteRenderer* part : look.GetAllInChildren<SpriteRenderer>(Inactive::Include))
    part->sortingOrder = kAnimalOrder;
  figure.Play("Idle", Repeat::Loop, 1);
  // Mirrors the animal alone. The effects are siblings of the figure, so they keep their direction
  // on both sides.
  if (left) look.SetLocalScale({-1, 1});
  card.animationHandle = look.Add<AnimationHandle>();

  GameObject& trail = root.AddChild("trailVFX");
  card.trailVFX = trail;
  GameObject& smoke = root.AddChild("smokeVFX");
  ParticleSettings puffs = particles::Puffs(Color::FromHex(0x5a5048));
  puffs.loop = true;
  puffs.rate = 10;
  smoke.Add<ParticleSystem>(std::move(puffs)).sortingOrder = kTrapOrder;
  // The puffs loop for as long as the object is active, so it starts switched off; activating it
  // is what makes the smoke appear.
  smoke.SetActive(false);
  card.smokeVFX = smoke;
  GameObject& burst = root.AddChild("disappearVFX");
  auto& sparkles = burst.Add<ParticleSystem>(particles::Sparkles());
  sparkles.sortingOrder = kTrapOrder;
  // A single burst that waits for an explicit Play instead of going off as the board appears.
  sparkles.playOnEnable = false;
  card.disappearVFX = sparkles;
  return card;
}

void BuildBomb(GameObject& root) {
  auto& bomb = root.Add<BombObject>();
  bomb.trapType = TrapType::BOMB;
  GameObject& picture = root.AddChild("visual");
  picture.SetLocalPosition({0.34f, 0.5f});
  bomb.visual = AddPicture(picture, "card_sort/bomb", {0.72f, 0.72f}, kTrapOrder);
  GameObject& count = root.AddChild("amountTxt");
  count.SetLocalPosition({0.34f, 0.44f});
  count.SetSize({100, 70});
  // The text is laid out in a box of 100 by 70 and shrunk a hundredfold, which makes it 1 by 0.7
  // world units. Size and style are therefore in text units, the position in world units.
  count.SetLocalScale(0.01f);
  auto& text = count.Add<Text>();
  ui::ApplyStyle(text, ui::kHeading.Sized(46));
  text.sortingOrder = kTrapOrder + 1;
  bomb.amountTxt = text;
  GameObject& blast = root.AddChild("VFX");
  ParticleSettings explosion = particles::Puffs(Color::FromHex(0xffa11f));
  explosion.burst = 16;
  bomb.VFX = blast.Add<ParticleSystem>(std::move(explosion));
  // Above the bomb at kTrapOrder and its number one higher, so that the blast covers both.
  bomb.VFX->sortingOrder = kTrapOrder + 2;
  bomb.VFX->playOnEnable = false;
}

void BuildJail(GameObject& root) {
  auto& jail = root.Add<JailObject>();
  jail.trapType = TrapType::JAIL;
  GameObject& bars = root.AddChild("visual");
  jail.visual = AddPicture(bars, "card_sort/jail", {kAnimalSize * 1.12f, kAnimalSize * 1.12f}, kTrapOrder);
  GameObject& hole = root.AddChild("keyHole");
  hole.SetLocalPosition({0, -0.1f});
  jail.keyHole = hole;
  auto& open = root.Add<Figure>();
  // The clip finds its target by the child's name, "visual", so the two must be renamed together.
  // The bars swell to 1.15 at 0.15 seconds, shrink to nothing at 0.5, and are hidden at that same
  // moment.
  open.AddClip("Open", 0.5f).Scale("visual", {{0, 1}, {0.15f, 1.15f}, {0.5f, 0}}).Show("visual", {{0, 1}, {0.5f, 0}});
  jail.jailAnim = open;
}

void BuildKey(GameObject& root) {
  auto& key = root.Add<KeyJailObject>();
  key.trapType = TrapType::KEY_JAIL;
  GameObject& picture = root.AddChild("visual");
  picture.SetLocalPosition({0.32f, 0.5f});
  key.visual = AddPicture(picture, "card_sort/key", {0.7f, 0.35f}, kTrapOrder);
  auto& vanish = root.Add<Figure>();
  // Like the jail's clip, it addresses the child by the name "visual"; the key shrinks from full
  // size to nothing in 0.3 seconds and is then hidden.
  vanish.AddClip("Vanish", 0.3f).Scale("visual", {{0, 1}, {0.3f, 0}}).Show("visual", {{0, 1}, {0.3f, 0}});
  key.disappearAnim = vanish;
}

void BuildBlindBox(GameObject& root) {
  auto& box = root.Add<BlindBoxObject>();
  box.trapType = TrapType::BLIND_BOX;
  GameObject& picture = root.AddChild("visual");
  // Exactly the animal's size and drawn above it, so that the box covers the animal standing
  // behind it.
  box.visual = AddPicture(picture, "card_sort/blind_box", {kAnimalSize, kAnimalSize}, kTrapOrder);
  box.disappearVFX = root.AddChild("disappearVFX").Add<ParticleSystem>(particles::Stars());
  box.disappearVFX->sortingOrder = kTrapOrder + 1;
  box.disappearVFX->playOnEnable = false;
}

// The part of the world between the screen's bars.
Rect BoardRoom() {
  const Rect world = VisibleRect(Space::World);
  // Converts the reserves from canvas to world units. If 10 world units span 2000 canvas units,
  // one is worth 0.005, so the bottom gives up 2 and the top 1.25, leaving a room 6.75 high.
  const float perCanvasUnit = world.Height() / VisibleRect(Space::Interface).Height();
  return {{world.min.x, world.min.y + kBottomReserve * perCanvasUnit},
          {world.max.x, world.max.y - kTopReserve * perCanvasUnit}};
}

// Where the shelves stand, and the places for extra ones after them, in the board file's order, with the rectangle
// that holds them all and their animals.
struct ShelfLayout {
  // Both fields are in the content object's own units, before BuildCardSortBoard scales and moves
  // it.
  std::vector<Vec2> places;
  Rect bounds;
};

// Two columns filled from the top, places for extra shelves below a column's own. The shorter column is centred
// against the longer, so that a board whose shelves do not fill the grid still looks balanced, and a shelf shorter
// than its column stands against the screen's edge, where its stack begins. A board of one column stands in the
// middle.
ShelfLayout LayOut(const BoardFile& file) {
  struct Place {
    bool left;
    int slots;
  };
  // Areas first, then extra places. BuildCardSortBoard relies on this: area a takes places[a], and
  // extra place e takes places[areas.size() + e].
  std::vector<Place> order;
  for (const BoardArea& area : file.areas) order.push_back({area.left, area.slots});
  for (const BoardExtraArea& extra : file.extraAreas) order.push_back({extra.left, extra.slots});

  // Starting from one slot, and from one row below, keeps the bounds above zero for a file without
  // areas: 2.16 wide and 2.52 high. The scale is later divided by these.
  float columnWidth = ShelfWidth(1);
  int leftRows = 0;
  int rightRows = 0;
  for (const Place& place : order) {
    columnWidth = std::max(columnWidth, ShelfWidth(place.slots));
    ++(place.left ? leftRows : rightRows);
  }
  const bool twoColumns = leftRows > 0 && rightRows > 0;
  const int rows = std::max({leftRows, rightRows, 1});
  const float columnX = twoColumns ? (kColumnGap + columnWidth) / 2 : 0;

  ShelfLayout layout;
  int leftRow = 0;
  int rightRow = 0;
  for (const Place& place : order) {
    const float side = place.left ? -1.0f : 1.0f;
    const int columnRows = place.left ? leftRows : rightRows;
    int& row = place.left ? leftRow : rightRow;
    // Half the missing rows. With three rows against two this is 0.5, so the longer column stands
    // at 4.9, 2.6 and 0.3 and the shorter at 3.75 and 1.45.
    const float centring = static_cast<float>(rows - columnRows) / 2;
    // Pushes a short shelf outwards by half of what it lacks. In two columns 4.9 wide, columnX is
    // 2.7; a shelf of three slots, 3.72 wide, moves out by 0.59 to 3.29, and its outer end lies at
    // 5.15, like that of a full one.
    const float x = side * (columnX + (columnWidth - ShelfWidth(place.slots)) / 2);
    layout.places.push_back({x, kTopRow - kRowSpacing * (static_cast<float>(row) + centring)});
    ++row;
  }
  const float halfWidth = (twoColumns ? columnX + columnWidth / 2 : columnWidth / 2) + kSideMargin;
  // From one shelf height below the lowest row to the heads of the animals on the top row. Three
  // rows reach from -0.68 to 6.44.
  layout.bounds = {{-halfWidth, kTopRow - kRowSpacing * static_cast<float>(rows - 1) - kShelfHeight},
                   {halfWidth, kTopRow + kAnimalSize + kFeetAboveShelf}};
  return layout;
}

// The returned template runs after this call has ended, so it keeps its own copies of the side and
// the slot count.
Template AreaTemplate(bool left, int slots) {
  return [left, slots](GameObject& root) { BuildArea(root, left, slots, true); };
}

// Needs the finished areas in the file's order, with their cards in the slots, since the file
// names its moves by area and slot number. The first move goes to the guide, the later ones to the
// board's queue.
void BuildTutorial(Kennelo::LevelController& board, GameObject& content, const BoardFile& file,
                   const std::vector<AreaController*>& areas) {
  auto& guide = content.AddChild("tutorial").Add<KN_Tutorial>();
  GameObject& pointer = guide.Object().AddChild("pointer");
  GameObject& hand = pointer.AddChild("hand");
  // The picture's raised fingertip, left of its middle and at its top, rests on the point.
  hand.SetLocalPosition(-kHandFingertip);
  AddPicture(hand, "play/hand", {kHandSize, kHandSize}, kPointerOrder);
  auto& tap = pointer.Add<Figure>();
  tap.AddClip("Tap", 0.9f).Move("hand", {{0, {0, 0}}, {0.45f, {0, -0.25f}, Ease::InOutSine}, {0.9f, {0, 0}}});
  tap.Play("Tap", Repeat::Loop);
  guide.root = pointer;
  for (AreaController* area : areas) guide.areasBlock.emplace_back(area);

  const auto cardAt = [&](int area, int slot) -> CardController* {
    // Negative numbers are refused before the cast, which would turn -1 into a huge index.
    if (area < 0 || static_cast<size_t>(area) >= areas.size()) return nullptr;
    return areas[area]->IsCardNull(slot) ? nullptr : areas[area]->slotInfo[slot].card.Get();
  };
  const auto slotAt = [&](int area, int slot) -> CardSlotController* {
    if (area < 0 || static_cast<size_t>(area) >= areas.size()) return nullptr;
    if (slot < 0 || static_cast<size_t>(slot) >= areas[area]->slotInfo.size()) return nullptr;
    return areas[area]->slotInfo[slot].cardSlot.Get();
  };
  for (size_t i = 0; i < file.tutorial.size(); ++i) {
    const BoardStep& step = file.tutorial[i];
    CardController* card = cardAt(step.fromArea, step.fromSlot);
    CardSlotController* slot = slotAt(step.toArea, step.toSlot);
    // A move needs a card to take and a slot to put it in. A faulty one is logged and skipped,
    // while the others keep their numbers from the file: without move 1, the rest are still 0 and
    // 2.
    if (!card || !slot) {
      LogError("A guided move of the card-sort tutorial names an empty place");
      continue;
    }
    card->indexTutorial = static_cast<int>(i);
    slot->indexTutorial = static_cast<int>(i);
    const PairingTutorial pairing{card, slot, static_cast<int>(i)};
    if (i == 0) {
      guide.SetUp(pairing);
    } else {
      board.pairingTutorial.push_back(pairing);
    }
  }
  // The guide's first step is where the board starts: only its area takes taps.
  if (guide.fromArea) {
    const AreaController& first = *areas.at(static_cast<size_t>(file.tutorial.front().fromArea));
    // Both the areas and the guide are children of content, and the guide is not moved, so the
    // area's position plus the offset of its own pointer mark is already in the hand's
    // coordinates.
    pointer.SetLocalPosition(first.Object().LocalPosition() + first.tutorialPosTransform->LocalPosition());
    for (AreaController* area : areas) area->boxCollider2D->SetEnabled(area == &first);
  }
}

}  // namespace

// Works on an empty root. Areas and cards come first, then the extra places, then the guide, which
// looks up finished cards; the fit to the screen comes last, because it moves everything under
// content at once.
void BuildCardSortBoard(GameObject& root, const BoardFile& file) {
  auto& board = root.Add<Kennelo::LevelController>();
  root.AddChild("background").Add<SpriteRenderer>(Sprite("backdrops/orchard"), draw_order::kBackdrop).mode =
      SpriteMode::Cover;
  GameObject& content = root.AddChild("content");

  const ShelfLayout layout = LayOut(file);
  std::vector<AreaController*> areas;
  for (size_t a = 0; a < file.areas.size(); ++a) {
    const BoardArea& data = file.areas[a];
    GameObject& object = content.AddChild(Format("area{}", a));
    object.SetLocalPosition(layout.places[a]);
    // The minimum of one slot matches ShelfWidth, so the shelf built here is as long as the one
    // LayOut made room for.
    AreaController& area = BuildArea(object, data.left, std::max(data.slots, 1), false);
    // Cards beyond the slots are left out: six cards on a shelf of four give four.
    for (size_t c = 0; c < data.cards.size() && c < area.slotInfo.size(); ++c) {
      GameObject& cardObject = object.AddChild(Format("card{}", c));
      // The card is a sibling of the slot and not its child, so the slot's local position can be
      // copied as it is.
      cardObject.SetLocalPosition(area.slotInfo[c].cardSlot->Object().LocalPosition());
      CardController& card = BuildCard(cardObject, data.cards[c], data.left);
      area.slotInfo[c].card = card;
      board.allCard.emplace_back(card);
    }
    board.allAreas.emplace_back(area);
    areas.push_back(&area);
  }
  for (size_t e = 0; e < file.extraAreas.size(); ++e) {
    const BoardExtraArea& data = file.extraAreas[e];
    GameObject& object = content.AddChild(Format("extraArea{}", e));
    object.SetLocalPosition(layout.places[file.areas.size() + e]);
    const float width = ShelfWidth(data.slots);
    AddPicture(object.AddChild("placeholder"), "card_sort/extra_area", {width, width / 3}, kShelfOrder)
        .Object()
        .SetLocalPosition({0, 0.5f});
    auto& place = object.Add<NewAreaController>();
    place.isLeft = data.left;
    // Templates for both sides are handed over with the side flag. They are built on demand, so
    // until then the placeholder picture is all that stands here.
    place.leftAreaPrefab = AreaTemplate(true, std::max(data.slots, 1));
    place.rightAreaPrefab = AreaTemplate(false, std::max(data.slots, 1));
    board.newAreas.emplace_back(place);
  }
  board.isShowTutorial = file.IsTutorial();
  if (board.isShowTutorial) BuildTutorial(board, content, file, areas);

  // Scales the board to the room between the screen's bars and edges, and centres it there.
  const Rect room = BoardRoom();
  const Rect bounds = layout.bounds;
  // The tightest of three limits. A board 11.1 wide and 7.12 high in a room 5.55 wide and 8 high
  // gets min(2, 1.12, 0.5) = 0.5.
  const float scale = std::min({kLargestScale, room.Height() / bounds.Height(), room.Width() / bounds.Width()});
  content.SetLocalScale(scale);
  // The bounds are not centred on the origin, so their scaled centre is taken off. Bounds from
  // -0.68 to 6.44 have their middle at 2.88; at scale 0.5 the content sits 1.44 below the room's
  // centre.
  content.SetLocalPosition(room.Center() - bounds.Center() * scale);
  board.mapSize = room.Size();
  board.center = room.Center();
}

namespace {

// The packaged board files by their level numbers, in order.
std::map<int, std::string> BoardFiles() {
  std::map<int, std::string> files;
  // Cuts the last five characters off the path of level 0 to get what each board file's name must
  // begin with. The 5 depends on how FilePath ends its paths and must change with it.
  const std::string prefix = LevelContainerSO::FilePath(0).substr(0, LevelContainerSO::FilePath(0).size() - 5);
  for (const std::string& name : Assets::List(LevelContainerSO::kFolder)) {
    if (!name.starts_with(prefix)) continue;
    // A name whose rest does not parse as a number is passed over. If two names give the same
    // number, the later one in the listing is kept.
    if (const std::optional<int> number = ParseInt(std::string_view(name).substr(prefix.size()))) {
      files[*number] = name;
    }
  }
  return files;
}

}  // namespace

// Must run before anything instantiates one of these paths.
void RegisterCardSortTemplates() {
  Templates::Register(kBombPath, BuildBomb);
  Templates::Register(kJailPath, BuildJail);
  Templates::Register(kKeyPath, BuildKey);
  Templates::Register(kBlindBoxPath, BuildBlindBox);
  for (const auto& [number, name] : BoardFiles()) {
    // The lambda holds its own copy of the file name, because the map that the loop walks is a
    // temporary and is gone when the template runs.
    Templates::Register(LevelContainerSO::LevelPath(number), [file = name](GameObject& root) {
      const std::optional<BoardFile> board = ReadBoardFile(Assets::Read(file));
      // A file that cannot be read as a board falls back to a default BoardFile, so the template
      // still yields a LevelController.
      BuildCardSortBoard(root, board.value_or(BoardFile{}));
    });
  }
  RegisterCardSortScreens();
}

// Creates the managers in the order of their needs, data before levels before game, so that each
// handle can be set at once.
void AddCardSortManagers(GameObject& parent) {
  GameObject& root = parent.AddChild("CardSort");
  auto& data = root.AddChild("KN_DataManager").Add<KN_DataManager>();
  data.trapContainer.trapObjects = {{TrapType::BOMB, kBombPath},
                                    {TrapType::JAIL, kJailPath},
                                    {TrapType::KEY_JAIL, kKeyPath},
                                    {TrapType::BLIND_BOX, kBlindBoxPath}};
  for (int number = 0; number < kCardTypeCount; ++number) {
    const auto animal = static_cast<CardType>(number);
    data.cardContainer.cardData.push_back({animal, animal, {}});
    // A new friend every five card-sort levels, in the order of the animals.
    data.newCharContainer.newCharactersData.push_back({animal, number * 5});
  }
  // The same listing that RegisterCardSortTemplates walks, in rising order of level number.
  for (const auto& [number, name] : BoardFiles()) data.levelContainer.levels.push_back(number);
  auto& levels = root.AddChild("KN_LevelManager").Add<KN_LevelManager>();
  levels.dataManager = data;
  GameObject& fireworks = root.AddChild("fireworkVFX");
  levels.fireworkVFX = fireworks.Add<ParticleSystem>(particles::Confetti());
  levels.fireworkVFX->playOnEnable = false;
  auto& game = root.AddChild("KN_GameManager").Add<KN_GameManager>();
  game.dataManager = data;
  game.levelManager = levels;
  root.AddChild("KN_CameraController").Add<KN_CameraController>();
}

}  // namespace plumfall

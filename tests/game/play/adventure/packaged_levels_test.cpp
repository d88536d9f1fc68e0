// The rules that every packaged level keeps, and a checker that names the rule a level breaks.

#include <limits>
#include <map>
#include <set>

#include "base/archive.h"
#include "base/enum_names.h"
#include "base/format.h"
#include "base/math.h"
#include "game/data/data_level_extractor.h"
#include "game/data/item_objects.h"
#include "game/data/level_data.h"
#include "game/data/level_tables.h"
#include "game/play/items/item_ids.h"
#include "game/play/items/item_sizes.h"
#include "game/play/merge/devoz_template.h"
#include "game/play/merge/merge_board_template.h"
#include "support/game_data_test.h"

namespace plumfall {
namespace {

using Levels = DataLevelExtractor;
namespace id = item_id;

constexpr int kMergeLevels = 1;
constexpr float kWall = 3.5f;
constexpr float kFloor = -3.38f;
constexpr float kLoseLine = 3.7f;
// Two boards nearer than this look alike; and one layout serves at most this many levels.
constexpr float kNear = 0.5f;
constexpr int kSameLayoutAtMost = 3;
// A clock beside the moves gives a person no more than this many seconds a move.
constexpr int kSecondsPerMoveAtMost = 3;
// The spans of the difficulty curve, as the level tools read them.
constexpr int kGuideLevels = PLUMFALL_GUIDE_LEVELS;
constexpr int kBlockLevels = PLUMFALL_BLOCK_LEVELS;
constexpr int kBreatherEvery = PLUMFALL_BREATHER_EVERY;

// The merge levels by number.
using Boards = std::map<int, LevelData>;
using Places = std::vector<Vec2>;

bool IsPlacedObject(int itemId) {
  return itemId == id::kBox || itemId == id::kRock || itemId == id::kRotator || id::IsBug(itemId) ||
         itemId == id::kLayeredBox;
}

// How many of the goal's kind the level lets the player clear.
int Clearable(const LevelData& level, const MissionRequire& goal) {
  int count = 0;
  for (const Items& item : level.items) {
    if (item.itemID == goal.itemID) count += item.itemID == id::kRock ? 8 : 1;
    if (goal.itemID == id::kIce) count += item.inIce;
  }
  for (const CupData& cup : level.cups) count += goal.itemID == id::kCup || (goal.itemID == id::kIce && cup.inIce);
  for (const DevozLVData& fruit : level.fruits) count += goal.itemID == id::kIce && fruit.inIce;
  return count;
}

// Each block of the curve has one hard level, just before a breather: the ninth or the fourth, by turns.
bool IsHard(int number) {
  const int block = (number - 1) / kBlockLevels;
  return number > kGuideLevels && number == kBlockLevels * block + (block % 2 == 0 ? kBlockLevels : kBreatherEvery) - 1;
}

// The goals as a player reads them, in any order, and the score to reach.
std::pair<std::multiset<std::tuple<int, ItemType, int>>, int> GoalsOf(const LevelData& level) {
  std::multiset<std::tuple<int, ItemType, int>> goals;
  for (const MissionRequire& goal : level.missionRequires)
    goals.emplace(goal.itemID, goal.itemType, goal.requireAmount);
  return {goals, level.hasScoreCount ? level.scoreRemaining : 0};
}

bool Inside(const Vec3& position) {
  return std::abs(position.x) < kWall && position.y > kFloor && position.y < kLoseLine;
}

// The pieces on the board before the first drop, by kind, each at its centre. A kind is an item's id, a cup, a fruit,
// a mover or the chain: a fruit's or a cup's type and the ice round a piece make no kind of their own, and a mover
// stands where its position puts it, whatever its path and speed.
std::map<std::string, Places> Pieces(const LevelData& level) {
  std::map<std::string, Places> kinds;
  const auto at = [](const Vec3& p) { return Vec2{p.x, p.y}; };
  for (const Items& item : level.items) kinds[Format("item {}", item.itemID)].push_back(at(item.position));
  for (const CupData& cup : level.cups) kinds["cup"].push_back(at(cup.position));
  for (const DevozLVData& fruit : level.fruits) kinds["fruit"].push_back(at(fruit.position));
  for (const MovingObjectData& mover : level.movingItems) kinds["mover"].push_back(at(mover.position));
  if (level.chainData.hasChain) kinds["chain"].push_back(at(level.chainData.position));
  return kinds;
}

// The kinds of piece and how many of each, and water: "2 cup, 1 item 2, water"; "" for a bare box.
std::string Layout(const LevelData& level) {
  std::string layout;
  for (const auto& [kind, places] : Pieces(level))
    layout += Format("{}{} {}", layout.empty() ? "" : ", ", places.size(), kind);
  if (level.hasWater) layout += layout.empty() ? "water" : ", water";
  return layout;
}

// Whether each of one's places can be moved onto a place of other's of its own, none further than within.
bool Matched(const Places& one, const Places& other, float within) {
  std::vector<int> partner(other.size(), -1);
  const std::function<bool(size_t, std::vector<bool>&)> seek = [&](size_t i, std::vector<bool>& tried) {
    for (size_t j = 0; j < other.size(); ++j) {
      if (tried[j] || Distance(one[i], other[j]) > within) continue;
      tried[j] = true;
      if (partner[j] < 0 || seek(partner[j], tried)) {
        partner[j] = static_cast<int>(i);
        return true;
      }
    }
    return false;
  };
  for (size_t i = 0; i < one.size(); ++i) {
    std::vector<bool> tried(other.size());
    if (!seek(i, tried)) return false;
  }
  return true;
}

// The least distance within which each of one's places can be moved onto its own place of other's.
float Bottleneck(const Places& one, const Places& other) {
  std::vector<float> steps;
  for (const Vec2& a : one) {
    for (const Vec2& b : other) steps.push_back(Distance(a, b));
  }
  std::ranges::sort(steps);
  return *std::ranges::partition_point(steps, [&](float within) { return !Matched(one, other, within); });
}

// How far apart two boards look: the largest move of the best matching that turns one into the other, or into its
// mirror image, kind by kind; boards of different layouts are never near.
float Apart(const LevelData& level, const LevelData& other) {
  if (Layout(level) != Layout(other)) return std::numeric_limits<float>::infinity();
  const std::map<std::string, Places> ours = Pieces(level);
  std::map<std::string, Places> theirs = Pieces(other);
  float nearest = std::numeric_limits<float>::infinity();
  // First as they stand, then mirrored.
  for (int side = 0; side < 2; ++side) {
    float farthest = 0;
    for (const auto& [kind, places] : ours) farthest = std::max(farthest, Bottleneck(places, theirs[kind]));
    nearest = std::min(nearest, farthest);
    for (auto& [kind, places] : theirs) {
      for (Vec2& place : places) place.x = -place.x;
    }
  }
  return nearest;
}

// A laid piece as the board's physics sees it: a convex outline, in order round it, or a circle.
struct Shape {
  std::string name;
  std::vector<Vec2> corners;
  Vec2 centre;
  float radius = 0;
  // Whether it stays where it is laid: a box, a frozen box, a rock or a bug, whose place a moving part must keep clear.
  bool fixed = false;
  // A block of ice that falls or floats, as every block does but one round a box.
  bool looseIce = false;
};

// Two pieces nearer than this are one the other's support.
constexpr float kResting = 0.05f;
// A moving part keeps this far from anything that does not give way.
constexpr float kSweepMargin = 0.1f;
// Two laid pieces may overlap by less than this, and settle as the level opens; a piece may reach this far into a
// wall or the floor.
constexpr float kOverlapAtMost = 0.1f;
constexpr float kIntoWallAtMost = 0.02f;

Shape Circle(std::string name, Vec2 centre, float radius) { return {std::move(name), {}, centre, radius}; }

Shape Outline(std::string name, Vec2 centre, const std::vector<Vec2>& around) {
  Shape shape{std::move(name), {}, centre};
  for (const Vec2& corner : around) shape.corners.push_back(centre + corner);
  return shape;
}

Shape Rectangle(std::string name, Vec2 centre, Vec2 size) {
  return Outline(std::move(name), centre, item_size::BlockOutline(size, 0));
}

Shape IceBlock(std::string name, Vec2 centre, float scale) {
  Shape block = Outline(std::move(name), centre,
                        item_size::BlockOutline(item_size::kIceBlock * scale, item_size::kIceCorner * scale));
  block.looseIce = true;
  return block;
}

// The least convex outline round the points (in order round it).
std::vector<Vec2> Hull(std::vector<Vec2> points) {
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> hull;
  for (int pass = 0; pass < 2; ++pass) {
    const size_t start = hull.size();
    for (const Vec2& point : points) {
      while (hull.size() >= start + 2 && Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0)
        hull.pop_back();
      hull.push_back(point);
    }
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

std::pair<float, float> Project(const Shape& shape, Vec2 axis) {
  if (shape.corners.empty()) {
    const float at = Dot(shape.centre, axis);
    return {at - shape.radius, at + shape.radius};
  }
  float low = std::numeric_limits<float>::infinity();
  float high = -low;
  for (const Vec2& corner : shape.corners) {
    low = std::min(low, Dot(corner, axis));
    high = std::max(high, Dot(corner, axis));
  }
  return {low, high};
}

// How far two pieces reach into each other; less than zero, how far apart they are at the least, or nearly so.
float Depth(const Shape& a, const Shape& b) {
  std::vector<Vec2> axes;
  for (const Shape* shape : {&a, &b}) {
    for (size_t i = 0; i < shape->corners.size(); ++i) {
      const Vec2 edge = shape->corners[(i + 1) % shape->corners.size()] - shape->corners[i];
      // A block without cut corners has sides of no length.
      if (edge.Length() > 1e-6f) axes.push_back(Vec2{edge.y, -edge.x} / edge.Length());
    }
  }
  // A circle's nearest point of the other lies towards its centre or one of its corners.
  for (const auto& [round, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    if (!round->corners.empty()) continue;
    const std::vector<Vec2> towards = other->corners.empty() ? std::vector{other->centre} : other->corners;
    for (const Vec2& point : towards) {
      if (Distance(point, round->centre) > 1e-6f)
        axes.push_back((point - round->centre) / Distance(point, round->centre));
    }
  }
  float depth = std::numeric_limits<float>::infinity();
  for (const Vec2& axis : axes) {
    const auto [aLow, aHigh] = Project(a, axis);
    const auto [bLow, bHigh] = Project(b, axis);
    depth = std::min(depth, std::min(aHigh, bHigh) - std::max(aLow, bLow));
  }
  return depth;
}

// The walls and the floor, as solid blocks beyond them.
std::vector<Shape> Box() {
  constexpr BoardLayout kBox;
  constexpr float kBeyond = 20;
  return {Rectangle("the left wall", {-kBox.width / 2 - kBeyond / 2, 0}, {kBeyond, 2 * kBeyond}),
          Rectangle("the right wall", {kBox.width / 2 + kBeyond / 2, 0}, {kBeyond, 2 * kBeyond}),
          Rectangle("the floor", {0, kBox.floor - kBeyond / 2}, {2 * kBeyond, kBeyond})};
}

// Every piece laid on the board, each as its body stands before the first frame; a rotator by its hub and a mover by
// its platform.
std::vector<Shape> LaidPieces(const LevelData& level) {
  std::vector<Shape> pieces;
  const auto at = [](const Vec3& p) { return Vec2{p.x, p.y}; };
  for (const Items& item : level.items) {
    const std::string name = Format("item {}{} at ({:.2f}, {:.2f})", item.itemID, item.inIce ? " in ice" : "",
                                    item.position.x, item.position.y);
    const Vec2 centre = at(item.position);
    Shape shape;
    if (item.inIce) {
      shape = IceBlock(name, centre, item_size::kIceScale);
      shape.looseIce = item.itemID != id::kBox;
    } else if (item.itemID == id::kBox || item.itemID == id::kLayeredBox) {
      shape = Rectangle(name, centre, item_size::kBox);
    } else if (item.itemID == id::kRock) {
      shape = Circle(name, centre, item_size::kRockRadius);
    } else if (id::IsBug(item.itemID)) {
      shape = Circle(name, centre, item_size::kBugRadius);
    } else if (item.itemID == id::kRotator) {
      shape = Circle(name, centre, item_size::kRotatorHubRadius);
    } else {
      continue;
    }
    shape.fixed = item.itemID != id::kRotator;
    pieces.push_back(std::move(shape));
  }
  for (const CupData& cup : level.cups) {
    const std::string name = Format("a cup at ({:.2f}, {:.2f})", cup.position.x, cup.position.y);
    pieces.push_back(
        cup.inIce ? IceBlock(name, at(cup.position), item_size::kIceScale)
                  : Outline(name, at(cup.position), {item_size::kCupOutline.begin(), item_size::kCupOutline.end()}));
  }
  for (const DevozLVData& fruit : level.fruits) {
    const std::string name = Format("fruit {}{} at ({:.2f}, {:.2f})", static_cast<int>(fruit.devozType),
                                    fruit.inIce ? " in ice" : "", fruit.position.x, fruit.position.y);
    pieces.push_back(fruit.inIce ? IceBlock(name, at(fruit.position), item_size::IceScaleFor(fruit.devozType))
                                 : Circle(name, at(fruit.position), DevozRadius(fruit.devozType)));
  }
  for (const MovingObjectData& mover : level.movingItems) {
    pieces.push_back(Outline(Format("a mover at ({:.2f}, {:.2f})", mover.position.x, mover.position.y),
                             at(mover.position) + at(mover.startPos),
                             item_size::BlockOutline(item_size::kMoverPlatform, item_size::kMoverCorner)));
  }
  return pieces;
}

// The flat bottom or top of an outline, as the span of x that it covers at that height.
struct Flat {
  float y;
  float from;
  float to;
};

Flat Side(const Shape& shape, bool top) {
  float y = top ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
  for (const Vec2& corner : shape.corners) y = top ? std::max(y, corner.y) : std::min(y, corner.y);
  Flat flat{y, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  for (const Vec2& corner : shape.corners) {
    if (std::abs(corner.y - y) > 1e-4f) continue;
    flat.from = std::min(flat.from, corner.x);
    flat.to = std::max(flat.to, corner.x);
  }
  return flat;
}

// Faults of the laid pieces: pieces laid into each other or into the box, moving parts that meet something that does
// not give way, and blocks of ice that rest on a support that does not reach under their middle.
void AddLayingFaults(const LevelData& level, std::vector<std::string>& faults) {
  const std::vector<Shape> pieces = LaidPieces(level);
  const std::vector<Shape> box = Box();
  // To the hundredth, as positions are written.
  const auto depth = [](const Shape& a, const Shape& b) { return std::round(Depth(a, b) * 100) / 100; };
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      if (const float d = depth(pieces[i], pieces[j]); d >= kOverlapAtMost)
        faults.push_back(Format("{} overlaps {} by {:.2f}", pieces[i].name, pieces[j].name, d));
    }
    for (const Shape& side : box) {
      if (const float d = depth(pieces[i], side); d > kIntoWallAtMost)
        faults.push_back(Format("{} is laid {:.2f} into {}", pieces[i].name, d, side.name));
    }
  }

  // What a moving part must keep clear of: what does not give way, the box, and the other moving parts' reach.
  std::vector<Shape> moving;
  const float reach =
      std::hypot(item_size::kRotatorBar.x / 2, item_size::kRotatorBar.y / 2 - item_size::kRotatorBarCorner);
  for (const Items& item : level.items) {
    if (item.itemID == id::kRotator)
      moving.push_back(Circle(Format("the sweep of the rotator at ({:.2f}, {:.2f})", item.position.x, item.position.y),
                              {item.position.x, item.position.y}, reach));
  }
  for (const MovingObjectData& mover : level.movingItems) {
    std::vector<Vec2> ends;
    for (const Vec3& end : {mover.startPos, mover.endPos}) {
      for (const Vec2& corner : item_size::BlockOutline(item_size::kMoverPlatform, item_size::kMoverCorner))
        ends.push_back(Vec2{mover.position.x + end.x, mover.position.y + end.y} + corner);
    }
    moving.push_back(
        {Format("the path of the mover at ({:.2f}, {:.2f})", mover.position.x, mover.position.y), Hull(ends)});
  }
  for (size_t i = 0; i < moving.size(); ++i) {
    std::vector<const Shape*> clear;
    for (const Shape& piece : pieces) {
      if (piece.fixed) clear.push_back(&piece);
    }
    for (const Shape& side : box) clear.push_back(&side);
    for (size_t j = i + 1; j < moving.size(); ++j) clear.push_back(&moving[j]);
    for (const Shape* other : clear) {
      if (const float d = depth(moving[i], *other); d > -kSweepMargin)
        faults.push_back(d > 0 ? Format("{} reaches {:.2f} into {}", moving[i].name, d, other->name)
                               : Format("{} comes within {:.2f} of {}", moving[i].name, -d, other->name));
    }
  }

  // A block tips unless what it rests on, the floor, a box or another block, reaches on both sides of its middle.
  for (const Shape& block : pieces) {
    if (!block.looseIce) continue;
    const Flat bottom = Side(block, false);
    float from = std::numeric_limits<float>::infinity();
    float to = -from;
    const auto rest = [&](float top, float left, float right) {
      if (std::abs(top - bottom.y) > kResting || std::max(left, bottom.from) > std::min(right, bottom.to)) return;
      from = std::min(from, std::max(left, bottom.from));
      to = std::max(to, std::min(right, bottom.to));
    };
    rest(BoardLayout{}.floor, -BoardLayout{}.width, BoardLayout{}.width);
    for (const Shape& other : pieces) {
      if (&other == &block || other.corners.empty()) continue;
      const Flat top = Side(other, true);
      rest(top.y, top.from, top.to);
    }
    // Resting on nothing flat, it settles or floats as the level means it to.
    if (from > to) continue;
    const float overhang = std::round(std::max(from - block.centre.x, block.centre.x - to) * 100) / 100;
    if (overhang > -kResting) faults.push_back(Format("{} overhangs its support by {:.2f}", block.name, overhang));
  }
}

// Every rule the level of that number breaks, in words. `limits` is its row of the table, `others` the other merge
// levels.
std::vector<std::string> Faults(int number, const LevelData& level, const std::optional<DB_LevelConfig>& limits,
                                const Boards& others) {
  std::vector<std::string> faults;
  if (level.gamemode != LevelData::kMergeLevel) faults.emplace_back("not a merge level");
  if (!limits) {
    faults.emplace_back("no row in the table");
  } else if (limits->hasScore != level.hasScoreCount || limits->requireScore != level.scoreRemaining) {
    faults.emplace_back("the table's score differs from the file's");
  }
  const bool scoreTarget = level.hasScoreCount || (limits && limits->hasScore);
  if (level.missionRequires.empty() && !scoreTarget) faults.emplace_back("neither a goal nor a score target");
  if (level.missionRequires.size() > 4) faults.emplace_back("more goals than the screen shows");

  std::set<int> ids;
  for (const MissionRequire& goal : level.missionRequires) {
    if (!ids.insert(goal.itemID).second) faults.push_back(Format("two goals share the id {}", goal.itemID));
    if (goal.requireAmount <= 0) faults.push_back(Format("goal {} asks for nothing", goal.itemID));
    const ItemObjectSO* definition = ItemObjectContainerSO::Items().GetItemObject(goal.itemID, goal.itemType);
    if (!definition || !definition->icon)
      faults.push_back(Format("goal {} has no definition with an icon", goal.itemID));
    switch (goal.itemType) {
      case ItemType::Devoz:
        if (goal.itemID <= ItemIdOf(DevozType::Size1) || goal.itemID > kDevozTypeCount)
          faults.push_back(Format("no merge makes the fruit of goal {}", goal.itemID));
        break;
      case ItemType::Cup:
        if (goal.itemID != id::kCup) faults.push_back(Format("goal {} is not a cup", goal.itemID));
        [[fallthrough]];
      case ItemType::Object:
        if (goal.itemID == id::kRotator || goal.itemID == id::kChain || goal.itemID == id::kMover)
          faults.push_back(Format("goal {} is never cleared", goal.itemID));
        else if (Clearable(level, goal) < goal.requireAmount)
          faults.push_back(Format("goal {} asks for more than the board holds", goal.itemID));
        break;
      default:
        faults.push_back(Format("goal {} has the type {}", goal.itemID, EnumToText(goal.itemType)));
    }
    if (goal.itemID == id::kCup && goal.itemType == ItemType::Object) faults.emplace_back("a cup goal of another type");
  }

  for (const Items& item : level.items) {
    if (item.itemType != ItemType::Object || !IsPlacedObject(item.itemID))
      faults.push_back(Format("an item with the id {}", item.itemID));
    if (!Inside(item.position)) faults.push_back(Format("item {} outside the box", item.itemID));
  }
  for (const CupData& cup : level.cups) {
    if (cup.itemID != id::kCup) faults.push_back(Format("a cup with the id {}", cup.itemID));
    if (!Inside(cup.position)) faults.emplace_back("a cup outside the box");
  }
  for (const MovingObjectData& mover : level.movingItems) {
    if (mover.itemID != id::kMover) faults.push_back(Format("a mover with the id {}", mover.itemID));
    for (const Vec3& end : {mover.startPos, mover.endPos}) {
      if (std::abs(mover.position.x + end.x) > kWall - 1.5f) faults.emplace_back("a mover's path near a wall");
    }
    if (mover.speed <= 0) faults.emplace_back("a mover that stands still");
  }
  for (const DevozLVData& fruit : level.fruits) {
    if (!Inside(fruit.position)) faults.emplace_back("a fruit outside the box");
  }
  if (level.chainData.hasChain && level.chainData.itemID != id::kChain) faults.emplace_back("a chain with another id");
  if (level.timeCount && level.timeRemaining <= 0) faults.emplace_back("a time limit of no seconds");
  if (level.hasMoveCount && level.moveAmount <= 0) faults.emplace_back("a move limit of no moves");
  if (level.timeCount && level.hasMoveCount && level.timeRemaining > kSecondsPerMoveAtMost * level.moveAmount)
    faults.emplace_back("a clock far longer than the moves");

  AddLayingFaults(level, faults);

  const std::string layout = Layout(level);
  int sharing = 1;
  for (const auto& [otherNumber, other] : others) {
    if (IsHard(number) && IsHard(otherNumber) && GoalsOf(level) == GoalsOf(other))
      faults.push_back(Format("the same goals as hard level {}", otherNumber));
    if (Layout(other) != layout) continue;
    ++sharing;
    // To the hundredth, as positions are written, so that 0.5 in a float's error is still 0.5.
    if (const float apart = std::round(Apart(level, other) * 100) / 100; apart < kNear)
      faults.push_back(Format("a board within {:.2f} of level {}'s", apart, otherNumber));
  }
  if (sharing > kSameLayoutAtMost)
    faults.push_back(Format("{} levels share the layout of {}", sharing, layout.empty() ? "a bare box" : layout));
  return faults;
}

DB_LevelConfig RowOf(const LevelData& level) {
  return {.level = 1,
          .hasTime = level.timeCount,
          .requireTime = level.timeRemaining,
          .hasScore = level.hasScoreCount,
          .requireScore = level.scoreRemaining,
          .hasMove = level.hasMoveCount,
          .requireMove = level.moveAmount};
}

class PackagedLevels : public GameDataTest {
 protected:
  void SetUp() override { Launch(); }
};

TEST_F(PackagedLevels, EveryLevelHasItsOwnFileAndKeepsTheRules) {
  std::set<std::pair<int, int>> files;
  Boards boards;
  for (int number = 1; number <= Levels::MAX_LEVEL; ++number) {
    const std::optional<DB_LevelOrder> row = Levels::GetLevelOrderDefault(number);
    ASSERT_TRUE(row) << number;
    EXPECT_TRUE(files.emplace(row->LevelType, row->LevelUse).second) << "level " << number << " shares a file";
    const std::optional<LevelData> level = Levels::GetLevelData(number);
    ASSERT_TRUE(level) << number;
    if (row->LevelType == kMergeLevels) boards.emplace(number, *level);
  }
  for (const auto& [number, level] : boards) {
    Boards others = boards;
    others.erase(number);
    for (const std::string& fault : Faults(number, level, Levels::GetLevelConfig(number), others))
      ADD_FAILURE() << number << ": " << fault;
  }
}

TEST_F(PackagedLevels, TheCheckerNamesEachBrokenRule) {
  LevelData good;
  good.missionRequires = {{id::kBox, ItemType::Object, 2}, {id::kIce, ItemType::Object, 1}, {6, ItemType::Devoz, 1}};
  good.items = {{id::kBox, ItemType::Object, {-1, -2.88f, 0}}, {id::kBox, ItemType::Object, {1, -2.63f, 0}, true}};
  // Beside it, two boards of its layout far from it and from each other, and its own board with a rock more, whose
  // layout differs, so that it is never near.
  const auto boxes = [](Vec2 a, Vec2 b) {
    LevelData level;
    level.items = {{id::kBox, ItemType::Object, {a.x, a.y, 0}}, {id::kBox, ItemType::Object, {b.x, b.y, 0}}};
    return level;
  };
  Boards beside = {
      {2, boxes({-2.5f, -2.88f}, {2.5f, -2.88f})}, {3, good}, {4, boxes({-2.6f, -2.88f}, {-1.2f, -2.88f})}};
  beside[3].items.push_back({id::kRock, ItemType::Object, {-1, -2.88f, 0}});
  // A hard level's number, as a rule holds only for those.
  constexpr int kGood = 29;
  ASSERT_TRUE(IsHard(kGood));
  ASSERT_EQ(Faults(kGood, good, RowOf(good), beside), std::vector<std::string>{});

  using Break = std::function<void(LevelData&, DB_LevelConfig&, Boards&)>;
  const std::vector<std::pair<std::string, Break>> cases = {
      {"no merge makes the fruit", [](LevelData& l, DB_LevelConfig&, Boards&) { l.missionRequires[2].itemID = 1; }},
      {"no merge makes the fruit", [](LevelData& l, DB_LevelConfig&, Boards&) { l.missionRequires[2].itemID = 12; }},
      {"has the type Ice",
       [](LevelData& l, DB_LevelConfig&, Boards&) { l.missionRequires[1].itemType = ItemType::Ice; }},
      {"two goals share the id 1", [](LevelData& l, DB_LevelConfig&, Boards&) { l.missionRequires[2].itemID = 1; }},
      {"neither a goal nor a score target", [](LevelData& l, DB_LevelConfig&, Boards&) { l.missionRequires.clear(); }},
      {"the table's score differs",
       [](LevelData& l, DB_LevelConfig& row, Boards&) {
         l.hasScoreCount = row.hasScore = true;
         l.scoreRemaining = 500;
         row.requireScore = 400;
       }},
      {"no definition with an icon", [](LevelData& l, DB_LevelConfig&, Boards&) { l.missionRequires[0].itemID = 40; }},
      {"more than the board holds",
       [](LevelData& l, DB_LevelConfig&, Boards&) { l.missionRequires[0].requireAmount = 3; }},
      {"more than the board holds", [](LevelData& l, DB_LevelConfig&, Boards&) { l.items[1].inIce = false; }},
      {"goal 8 is never cleared",
       [](LevelData& l, DB_LevelConfig&, Boards&) { l.missionRequires[0].itemID = id::kChain; }},
      {"a cup goal of another type",
       [](LevelData& l, DB_LevelConfig&, Boards&) {
         l.missionRequires[0] = {id::kCup, ItemType::Object, 1};
       }},
      {"an item with the id 4",
       [](LevelData& l, DB_LevelConfig&, Boards&) {
         l.items.push_back({id::kIce, ItemType::Object});
       }},
      {"outside the box", [](LevelData& l, DB_LevelConfig&, Boards&) { l.items[0].position.x = 3.6f; }},
      {"near a wall",
       [](LevelData& l, DB_LevelConfig&, Boards&) {
         l.movingItems.push_back({id::kMover, {1, 0, 0}, {-1, 0, 0}, {1.5f, 0, 0}, 1});
       }},
      {"a move limit of no moves", [](LevelData& l, DB_LevelConfig&, Boards&) { l.hasMoveCount = true; }},
      {"a clock far longer than the moves",
       [](LevelData& l, DB_LevelConfig&, Boards&) {
         l.hasMoveCount = l.timeCount = true;
         l.moveAmount = 30;
         l.timeRemaining = 100;
       }},
      // Whatever the ice round a piece.
      {"a board within 0.30 of level 2's",
       [](LevelData& l, DB_LevelConfig&, Boards&) {
         l.items[0].position.x = -2.2f;
         l.items[1].position.x = 2.5f;
       }},
      {"a board within 0.25 of level 4's",
       [](LevelData& l, DB_LevelConfig&, Boards&) {
         l.items[0].position.x = 1.2f;
         l.items[1].position.x = 2.6f;
       }},
      // Whatever the fruit.
      {"a board within 0.20 of level 5's",
       [](LevelData& l, DB_LevelConfig&, Boards& beside) {
         l.fruits = {{DevozType::Size5, {0.2f, -2.5f, 0}}};
         beside[5] = l;
         beside[5].fruits[0] = {DevozType::Size2, {0, -2.5f, 0}};
       }},
      {"a board within 0.00 of level 5's",
       [](LevelData& l, DB_LevelConfig&, Boards& beside) {
         l.items.clear();
         beside[5] = {};
       }},
      {"4 levels share the layout of 2 item 1",
       [](LevelData&, DB_LevelConfig&, Boards& beside) {
         beside[5] = beside[2];
         beside[5].items[1].position.y = 0;
       }},
      {"the same goals as hard level 34", [](LevelData&, DB_LevelConfig&, Boards& beside) { beside[34] = beside[3]; }},
      // Moving parts keep clear of what stays put, of the box and of each other, with a margin.
      {"the sweep of the rotator at (-1.00, -1.10) comes within 0.08 of item 1 at (-1.00, -2.88)",
       [](LevelData& l, DB_LevelConfig&, Boards&) {
         l.items.push_back({id::kRotator, ItemType::Object, {-1, -1.1f, 0}});
       }},
      {"the sweep of the rotator at (-1.24, 1.00) comes within 0.08 of the sweep of the rotator at (1.24, 1.00)",
       [](LevelData& l, DB_LevelConfig&, Boards&) {
         l.items.push_back({id::kRotator, ItemType::Object, {-1.24f, 1, 0}});
         l.items.push_back({id::kRotator, ItemType::Object, {1.24f, 1, 0}});
       }},
      {"the sweep of the rotator at (2.40, 1.00) reaches 0.10 into the right wall",
       [](LevelData& l, DB_LevelConfig&, Boards&) {
         l.items.push_back({id::kRotator, ItemType::Object, {2.4f, 1, 0}});
       }},
      {"the path of the mover at (0.00, -1.63) comes within 0.07 of item 1 in ice at (1.00, -2.63)",
       [](LevelData& l, DB_LevelConfig&, Boards&) {
         l.movingItems.push_back({id::kMover, {0, -1.63f, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}, 1});
       }},
      // Laid pieces open as laid.
      {"fruit 3 at (-1.00, 0.00) overlaps fruit 3 at (-0.10, 0.00) by 0.10",
       [](LevelData& l, DB_LevelConfig&, Boards&) {
         l.fruits = {{DevozType::Size4, {-1, 0, 0}}, {DevozType::Size4, {-0.1f, 0, 0}}};
       }},
      {"fruit 3 at (3.04, 0.00) is laid 0.04 into the right wall",
       [](LevelData& l, DB_LevelConfig&, Boards&) {
         l.fruits = {{DevozType::Size4, {3.04f, 0, 0}}};
       }},
      {"item 1 at (-1.00, -2.92) is laid 0.04 into the floor",
       [](LevelData& l, DB_LevelConfig&, Boards&) { l.items[0].position.y = -2.92f; }},
      // A block of ice that stands on another with its middle beyond the other's edge tips.
      {"item 6 in ice at (1.90, -1.13) overhangs its support by 0.26",
       [](LevelData& l, DB_LevelConfig&, Boards&) {
         l.items.push_back({id::kLadybird, ItemType::Object, {1.9f, -1.13f, 0}, true});
       }},
  };
  for (const auto& [fault, breakIt] : cases) {
    LevelData level = good;
    DB_LevelConfig row = RowOf(level);
    Boards others = beside;
    breakIt(level, row, others);
    const std::vector<std::string> faults = Faults(kGood, level, row, others);
    EXPECT_TRUE(std::ranges::any_of(faults, [&](const std::string& f) { return f.find(fault) != std::string::npos; }))
        << "expected \"" << fault << "\", got " << faults.size() << " faults";
  }
}

TEST_F(PackagedLevels, TheGuidedLevelsHoldWhatTheirPagesAndGuidesShow) {
  const auto has = [](int number, const std::function<bool(const LevelData&)>& what) {
    return what(Levels::GetLevelData(number).value());
  };
  const auto item = [](int itemId) {
    return [itemId](const LevelData& l) {
      return std::ranges::any_of(l.items, [&](auto& i) { return i.itemID == itemId; });
    };
  };
  EXPECT_TRUE(has(3, item(id::kBox)));
  EXPECT_TRUE(has(11, [](const LevelData& l) { return l.chainData.hasChain; }));
  EXPECT_TRUE(has(18, [](const LevelData& l) { return std::ranges::any_of(l.fruits, &DevozLVData::inIce); }));
  EXPECT_TRUE(has(25, item(id::kRock)));
  EXPECT_TRUE(has(32, [](const LevelData& l) { return !l.cups.empty(); }));
  EXPECT_TRUE(has(40, item(id::kLadybird)) && has(40, item(id::kBee)));
  EXPECT_TRUE(has(46, item(id::kLayeredBox)));
  for (const int number : {2, 6}) EXPECT_TRUE(has(number, [](const LevelData& l) { return !l.fruits.empty(); }));
  // The clear booster's guide needs a blueberry or a cherry to sweep away.
  EXPECT_TRUE(has(4, [](const LevelData& l) {
    return std::ranges::any_of(l.fruits,
                               [](const DevozLVData& f) { return f.devozType <= DevozType::Size2 && !f.inIce; });
  }));
  EXPECT_TRUE(has(8, [](const LevelData& l) {
    return std::ranges::any_of(l.fruits, [&](const DevozLVData& a) {
      return std::ranges::count(l.fruits, a.devozType, &DevozLVData::devozType) >= 2;
    });
  }));
}

}  // namespace
}  // namespace plumfall

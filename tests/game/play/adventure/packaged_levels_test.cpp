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
  for (const auto& [kind, places] : Pieces(level)) layout += Format("{}{} {}", layout.empty() ? "" : ", ", places.size(), kind);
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

// Every rule the level breaks, in words. `limits` is its row of the table, `others` the other merge levels.
std::vector<std::string> Faults(const LevelData& level, const std::optional<DB_LevelConfig>& limits,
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

  const std::string layout = Layout(level);
  int sharing = 1;
  for (const auto& [number, other] : others) {
    if (Layout(other) != layout) continue;
    ++sharing;
    // To the hundredth, as positions are written, so that 0.5 in a float's error is still 0.5.
    if (const float apart = std::round(Apart(level, other) * 100) / 100; apart < kNear)
      faults.push_back(Format("a board within {:.2f} of level {}'s", apart, number));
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
    for (const std::string& fault : Faults(level, Levels::GetLevelConfig(number), others))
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
  Boards beside = {{2, boxes({-2.5f, -2.88f}, {2.5f, -2.88f})}, {3, good}, {4, boxes({-2.6f, -2.88f}, {-1.2f, -2.88f})}};
  beside[3].items.push_back({id::kRock, ItemType::Object, {-1, -2.88f, 0}});
  ASSERT_EQ(Faults(good, RowOf(good), beside), std::vector<std::string>{});

  using Break = std::function<void(LevelData&, DB_LevelConfig&, Boards&)>;
  const std::vector<std::pair<std::string, Break>> cases = {
      {"no merge makes the fruit", [](LevelData& l, DB_LevelConfig&, Boards&) { l.missionRequires[2].itemID = 1; }},
      {"no merge makes the fruit", [](LevelData& l, DB_LevelConfig&, Boards&) { l.missionRequires[2].itemID = 12; }},
      {"has the type Ice", [](LevelData& l, DB_LevelConfig&, Boards&) { l.missionRequires[1].itemType = ItemType::Ice; }},
      {"two goals share the id 1", [](LevelData& l, DB_LevelConfig&, Boards&) { l.missionRequires[2].itemID = 1; }},
      {"neither a goal nor a score target", [](LevelData& l, DB_LevelConfig&, Boards&) { l.missionRequires.clear(); }},
      {"the table's score differs",
       [](LevelData& l, DB_LevelConfig& row, Boards&) {
         l.hasScoreCount = row.hasScore = true;
         l.scoreRemaining = 500;
         row.requireScore = 400;
       }},
      {"no definition with an icon", [](LevelData& l, DB_LevelConfig&, Boards&) { l.missionRequires[0].itemID = 40; }},
      {"more than the board holds", [](LevelData& l, DB_LevelConfig&, Boards&) { l.missionRequires[0].requireAmount = 3; }},
      {"more than the board holds", [](LevelData& l, DB_LevelConfig&, Boards&) { l.items[1].inIce = false; }},
      {"goal 8 is never cleared", [](LevelData& l, DB_LevelConfig&, Boards&) { l.missionRequires[0].itemID = id::kChain; }},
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
  };
  for (const auto& [fault, breakIt] : cases) {
    LevelData level = good;
    DB_LevelConfig row = RowOf(level);
    Boards others = beside;
    breakIt(level, row, others);
    const std::vector<std::string> faults = Faults(level, row, others);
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

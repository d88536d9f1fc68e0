/*
 * Checks the packaged boards as data, without starting the game: that the level table agrees with
 * them, that each can be won, that none starts broken or half solved, and that difficulty grows
 * level by level. PackagedBoards reads them anew for each test into a map ordered by level, and
 * the tests on the first board and on growth depend on that order. Winning is judged by replaying
 * moves on a board, whether they come from the solver or from the tutorial.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/format.h"
#include "board_solver.h"
#include "engine/assets/assets.h"
#include "game/card_sort/card_sort_data.h"
#include "game/card_sort/card_sort_types.h"
#include "game/data/data_level_extractor.h"

namespace plumfall {
namespace {

// Trap numbers run from 0 to 4, where 0 means a card without a trap.
constexpr int kTrapKinds = 5;

std::map<int, BoardFile> PackagedBoards() {
  std::map<int, BoardFile> boards;
  for (int level = 1; level <= DataLevelExtractor::MAX_LEVEL; ++level) {
    // A level without a board file is skipped, while a file that cannot be read fails the test
    // through value().
    if (const std::optional<std::string> text = Assets::Find(LevelContainerSO::FilePath(level))) {
      boards[level] = ReadBoardFile(*text).value();
    }
  }
  return boards;
}

bool Has(const BoardCard& card, TrapType type) { return card.trap == static_cast<int>(type); }

std::vector<BoardMove> TutorialMoves(const BoardFile& board) {
  std::vector<BoardMove> moves;
  // A move names only its two areas, so the slot that a tutorial step also carries is dropped
  // here.
  for (const BoardStep& step : board.tutorial) moves.push_back({step.fromArea, step.toArea});
  return moves;
}

TEST(CardSortBoards, TheOrderTableMarksExactlyTheLevelsThatHaveABoard) {
  const std::map<int, BoardFile> boards = PackagedBoards();
  EXPECT_EQ(boards.size(), 20u);
  for (int level = 1; level <= DataLevelExtractor::MAX_LEVEL; ++level) {
    const std::optional<LevelData> data = DataLevelExtractor::GetLevelData(level);
    ASSERT_TRUE(data) << level;
    // The comparison works both ways: a marked level without a board fails, and so does a board on
    // a level that is not marked.
    EXPECT_EQ(data->gamemode == LevelData::kCardSortLevel, boards.contains(level)) << "level " << level;
  }
}

TEST(CardSortBoards, EveryBoardCanBeWonWithinItsBombsAndWithoutAnExtraArea) {
  for (const auto& [level, board] : PackagedBoards()) {
    const std::optional<std::vector<BoardMove>> solution = SolveBoard(board);
    ASSERT_TRUE(solution) << "board " << level;
    // The solution is played through again, so the test does not rest on the solver's word alone.
    EXPECT_TRUE(WinsBoard(board, *solution)) << "board " << level;
  }
}

TEST(CardSortBoards, EveryBoardStartsFair) {
  for (const auto& [level, board] : PackagedBoards()) {
    SCOPED_TRACE(Format("board {}", level));
    std::map<int, int> perAnimal;
    std::map<int, int> jailAnimal;
    std::map<int, int> jails;
    std::vector<std::pair<int, int>> keys;
    int largest = 0;
    for (const BoardArea& area : board.areas) {
      largest = std::max(largest, area.slots);
      ASSERT_LE(area.cards.size(), static_cast<size_t>(area.slots));
      // The last card of an area is its top one.
      ASSERT_FALSE(!area.cards.empty() && Has(area.cards.back(), TrapType::BLIND_BOX)) << "a box on top";
      for (const BoardCard& card : area.cards) {
        ASSERT_TRUE(CardTypeFromNumber(card.animal));
        ASSERT_TRUE(card.trap >= 0 && card.trap < kTrapKinds);
        ++perAnimal[card.animal];
        if (Has(card, TrapType::JAIL)) {
          ++jails[card.code];
          jailAnimal[card.code] = card.animal;
        }
        if (Has(card, TrapType::KEY_JAIL)) keys.emplace_back(card.code, card.animal);
        if (Has(card, TrapType::BOMB)) {
          EXPECT_GE(card.turns, 2);
        }
      }
    }
    for (const BoardArea& area : board.areas) {
      if (area.cards.empty()) continue;
      const int animal = area.cards.front().animal;
      const bool oneAnimal =
          std::ranges::all_of(area.cards, [animal](const BoardCard& c) { return c.animal == animal; });
      // An area is complete when it holds every card of its animal: 4 equal cards out of 4 on the
      // board would be solved before the first move, but 3 out of 4 are fine.
      EXPECT_FALSE(oneAnimal && static_cast<int>(area.cards.size()) == perAnimal[animal]) << "complete at the start";
    }
    for (const auto& [animal, count] : perAnimal) {
      // All cards of an animal have to end in one area, so the largest area must have room for
      // them.
      EXPECT_LE(count, largest);
    }
    for (const auto& [code, animal] : keys) {
      // Looking up a code that no jail has adds it with a count of 0, so a key without a jail
      // fails here.
      EXPECT_EQ(jails[code], 1) << "key " << code;
      EXPECT_NE(jailAnimal[code], animal) << "the key of " << code << " waits on its own jail";
    }
    // With each key matched to one jail above, unequal sizes mean a jail without a key or two keys
    // for one jail.
    EXPECT_EQ(keys.size(), jails.size());
  }
}

TEST(CardSortBoards, TheFirstBoardIsATutorialThatGuidesAWin) {
  const std::map<int, BoardFile> boards = PackagedBoards();
  const auto& [firstLevel, first] = *boards.begin();
  EXPECT_EQ(firstLevel, 7);
  ASSERT_TRUE(first.IsTutorial());
  EXPECT_TRUE(first.extraAreas.empty());
  EXPECT_TRUE(WinsBoard(first, TutorialMoves(first)));
  // A step's card must not ride in the run of the step before, or the guide would point at a card in flight.
  for (size_t i = 1; i < first.tutorial.size(); ++i) {
    const BoardStep& step = first.tutorial[i];
    const BoardStep& before = first.tutorial[i - 1];
    // For example, a step from slot 2 after one from slot 3 of the same area fails if both cards
    // show the same animal, as they would move together.
    EXPECT_FALSE(step.fromArea == before.fromArea && step.fromSlot <= before.fromSlot &&
                 first.areas[step.fromArea].cards[step.fromSlot].animal ==
                     first.areas[before.fromArea].cards[before.fromSlot].animal)
        << "step " << i;
  }
  for (const auto& [level, board] : boards) {
    EXPECT_EQ(board.IsTutorial(), level == firstLevel) << level;
  }
}

TEST(CardSortBoards, ObstaclesArriveOneAtATimeAndBoardsGrow) {
  std::set<int> seen;
  size_t cards = 0;
  for (const auto& [level, board] : PackagedBoards()) {
    std::set<int> kinds;
    size_t count = 0;
    for (const BoardArea& area : board.areas) {
      count += area.cards.size();
      for (const BoardCard& card : area.cards) {
        // A key comes with its jail.
        if (card.trap != 0) kinds.insert(Has(card, TrapType::KEY_JAIL) ? static_cast<int>(TrapType::JAIL) : card.trap);
      }
    }
    // Only the kinds that no earlier board has used are left, so a board may mix old obstacles
    // freely but bring in one new kind at most.
    std::set<int> fresh;
    std::ranges::set_difference(kinds, seen, std::inserter(fresh, fresh.end()));
    EXPECT_LE(fresh.size(), 1u) << "board " << level;
    seen.insert(kinds.begin(), kinds.end());
    // An equal number of cards is allowed, but a board must not have fewer than the one before it.
    EXPECT_GE(count, cards) << "board " << level;
    cards = count;
  }
  // Of the four traps, the key counts as its jail, which leaves three kinds, and all of them must
  // have appeared by the last board.
  EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
}  // namespace plumfall

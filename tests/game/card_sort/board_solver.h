#pragma once
// Plays a board file by the card-sort rules, away from the scene, and searches for a win within its bombs that uses
// none of its extra areas.

#include <optional>
#include <vector>

#include "game/card_sort/board_file.h"

namespace plumfall {

struct BoardMove {
  int from = 0;
  int to = 0;
};

// The moves of a win, or nothing when the search finds none.
[[nodiscard]] std::optional<std::vector<BoardMove>> SolveBoard(const BoardFile& board);

// Plays the moves and says whether they win without a bomb going off. An illegal move loses.
[[nodiscard]] bool WinsBoard(const BoardFile& board, const std::vector<BoardMove>& moves);

}  // namespace plumfall

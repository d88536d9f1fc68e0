#pragma once
// A card-sort board as its data file holds it: the areas with their cards bottom first, the places for extra areas,
// and the guided moves of a tutorial board.

#include <optional>
#include <string_view>
#include <vector>

namespace plumfall {

class Archive;

struct BoardCard {
  // A CardType.
  int animal = 0;
  // A TrapType, with the settings that it uses.
  int trap = 0;
  int turns = 0;
  int step = 1;
  int code = 0;

  void Fields(Archive& a);
};

struct BoardArea {
  bool left = false;
  int slots = 4;
  std::vector<BoardCard> cards;

  void Fields(Archive& a);
};

struct BoardExtraArea {
  bool left = false;
  int slots = 4;

  void Fields(Archive& a);
};

// A card by its area and slot at the start, and a slot to put it in.
struct BoardStep {
  int fromArea = 0;
  int fromSlot = 0;
  int toArea = 0;
  int toSlot = 0;

  void Fields(Archive& a);
};

struct BoardFile {
  std::vector<BoardArea> areas;
  std::vector<BoardExtraArea> extraAreas;
  // The first is the move guided at the start; the card of the step n has the tutorial index n.
  std::vector<BoardStep> tutorial;

  [[nodiscard]] bool IsTutorial() const { return !tutorial.empty(); }
  void Fields(Archive& a);
};

// Null, after logging, for a text that is not a board.
[[nodiscard]] std::optional<BoardFile> ReadBoardFile(std::string_view text);

}  // namespace plumfall

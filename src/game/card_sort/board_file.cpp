/*
 * Ties the board records to the named fields of their data file and reads a whole board from JSON,
 * with BoardFile's lists nesting the other records.
 */
#include "game/card_sort/board_file.h"

#include "base/archive.h"
#include "base/log.h"

namespace plumfall {

void BoardCard::Fields(Archive& a) {
  // The quoted names are the file's keys: renaming a member is harmless, but changing a name here
  // cuts it off from existing files.
  a.Field("animal", animal);
  a.Field("trap", trap);
  a.Field("turns", turns);
  a.Field("step", step);
  a.Field("code", code);
}

void BoardArea::Fields(Archive& a) {
  a.Field("left", left);
  a.Field("slots", slots);
  a.Field("cards", cards);
}

void BoardExtraArea::Fields(Archive& a) {
  a.Field("left", left);
  a.Field("slots", slots);
}

void BoardStep::Fields(Archive& a) {
  a.Field("fromArea", fromArea);
  a.Field("fromSlot", fromSlot);
  a.Field("toArea", toArea);
  a.Field("toSlot", toSlot);
}

void BoardFile::Fields(Archive& a) {
  a.Field("areas", areas);
  a.Field("extraAreas", extraAreas);
  a.Field("tutorial", tutorial);
}

std::optional<BoardFile> ReadBoardFile(std::string_view text) {
  std::optional<BoardFile> board = FromJson<BoardFile>(text);
  if (!board) LogError("A card-sort board cannot be read");
  return board;
}

}  // namespace plumfall

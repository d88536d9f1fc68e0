/*
 * Turns separated text into rows of cells, and rows into functions that find a cell by name.
 * ParseCSV comes first; a table with named columns then goes through ReadHeader and, row by row,
 * CellsOf, while a table with one value for each id goes to CellsById. The returned functions
 * point into the rows they were made from, so the rows must outlive them.
 */
#include "core/storage/csv_serializer.h"

#include <utility>

#include "base/log.h"

namespace plumfall {
namespace {

// Moves the quoted text into the cell. False if the closing quote never comes.
bool TakeQuoted(std::string_view& text, std::string& cell) {
  while (!text.empty()) {
    // Escapes are tried before the closing quote, or a doubled quote would end the cell: a""b"
    // gives a"b.
    if (text.starts_with("\"\"") || text.starts_with("\\\"") || text.starts_with("\\n")) {
      cell += text[1] == 'n' ? '\n' : '"';
      text.remove_prefix(2);
      continue;
    }
    const char character = text.front();
    text.remove_prefix(1);
    if (character == '"') return true;
    cell += character;
  }
  return false;
}

std::string Normalised(std::string_view name) {
  std::string plain = ToLower(name);
  std::erase_if(plain, [](char c) { return !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9'); });
  return plain;
}

// A row may be shorter than the header, so a cell it lacks is null rather than an error.
const std::string* CellAt(const CSVSerializer::Row& row, size_t column) {
  return column < row.size() ? &row[column] : nullptr;
}

}  // namespace

CSVSerializer::Rows CSVSerializer::ParseCSV(std::string_view text, char separator) {
  Rows rows;
  Row row;
  std::string cell;
  const auto endCell = [&] { row.push_back(std::exchange(cell, {})); };
  const auto endRow = [&] {
    // An empty last cell is dropped: "a,b," gives two cells, but "a,,b" gives three.
    if (!cell.empty()) endCell();
    // Blank lines add no row, and neither does the second character of a \r\n pair.
    if (!row.empty()) rows.push_back(std::exchange(row, {}));
  };

  while (!text.empty()) {
    const char character = text.front();
    text.remove_prefix(1);
    if (character == '\r' || character == '\n') {
      endRow();
    } else if (character == separator) {
      endCell();
    } else if (character != '"') {
      cell += character;
    } else if (TakeQuoted(text, cell)) {
      endCell();
      // The quoted cell has already ended, so leaving its separator in place would add an empty
      // cell after it.
      if (text.starts_with(separator)) text.remove_prefix(1);
    }
  }
  endRow();
  return rows;
}

std::optional<CSVSerializer::Columns> CSVSerializer::ReadHeader(const Rows& rows) {
  if (rows.empty()) {
    LogWarning("The table has no header row");
    return std::nullopt;
  }
  Columns table;
  for (size_t column = 0; column < rows[0].size(); ++column) {
    const std::string& name = rows[0][column];
    if (!table.emplace(name, column).second) {
      LogWarning("The table has two columns named \"{}\"", name);
      return std::nullopt;
    }
    // A column "Max HP" is also found as "maxhp". When two names reduce to the same text, the
    // first column keeps it.
    table.emplace(Normalised(name), column);
  }
  return table;
}

CellSource CSVSerializer::CellsOf(const Row& cols, const Columns& table) {
  return [&cols, &table](std::string_view name) {
    const auto column = table.find(name);
    return column == table.end() ? nullptr : CellAt(cols, column->second);
  };
}

std::optional<CellSource> CSVSerializer::CellsById(const Rows& rows, size_t idColumn, size_t valueColumn) {
  std::map<std::string_view, const std::string*> values;
  for (size_t i = 1; i < rows.size(); ++i) {
    const std::string* id = CellAt(rows[i], idColumn);
    // A blank id only skips its row, while a row too short to hold an id refuses the whole table.
    if (id && id->empty()) continue;
    if (!id || !values.emplace(TrimEnd(*id, " "), CellAt(rows[i], valueColumn)).second) {
      LogWarning("Row {} of the table has no id, or a repeated one", i);
      return std::nullopt;
    }
  }
  return [values = std::move(values)](std::string_view name) -> const std::string* {
    if (const auto found = values.find(name); found != values.end()) return found->second;
    LogInfo("Miss {}", name);
    return nullptr;
  };
}

bool CSVSerializer::Accept(const std::optional<NamedCell>& refused) {
  if (refused) LogWarning("The table's cell \"{}\" is no value for {}", refused->text, refused->name);
  return !refused;
}

std::string CSVSerializer::Line(const std::vector<NamedCell>& cells, std::string NamedCell::*part) {
  std::vector<std::string> pieces;
  for (const NamedCell& cell : cells) pieces.push_back(cell.*part);
  return Join(pieces, ",");
}

}  // namespace plumfall

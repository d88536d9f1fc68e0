#pragma once
// Comma-separated tables to records and back, by the names that a record's Fields function gives.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/archive.h"

namespace plumfall {

// A faulty table or cell is logged as a warning, and the whole call yields nothing. An empty or missing cell leaves its
// field as the constructor set it.
class CSVSerializer {
 public:
  using Row = std::vector<std::string>;
  using Rows = std::vector<Row>;
  // From a name to its column. Each header cell also answers to its lower-case letters and digits alone.
  using Columns = std::map<std::string, size_t, std::less<>>;

  // Blank lines give no row, and an empty cell at the end of a line is dropped unless it is quoted. Inside quotes, ""
  // and \" are a quote and \n is a line feed.
  [[nodiscard]] static Rows ParseCSV(std::string_view text, char separator = ',');

  // One record for each row after the header.
  template <class T>
  [[nodiscard]] static std::optional<std::vector<T>> Deserialize(std::string_view text) {
    return Deserialize<T>(ParseCSV(text));
  }

  template <class T>
  [[nodiscard]] static std::optional<std::vector<T>> Deserialize(const Rows& rows) {
    const std::optional<Columns> table = ReadHeader(rows);
    if (!table) return std::nullopt;
    std::vector<T> records;
    for (size_t i = 1; i < rows.size(); ++i) {
      std::optional<T> record = Create<T>(rows[i], *table);
      if (!record) return std::nullopt;
      records.push_back(std::move(*record));
    }
    return records;
  }

  // One record from a table with a row for each field.
  template <class T>
  [[nodiscard]] static std::optional<T> DeserializeIdValue(std::string_view text, size_t idColumn = 0,
                                                           size_t valueColumn = 1) {
    return DeserializeIdValue<T>(ParseCSV(text), idColumn, valueColumn);
  }

  template <class T>
  [[nodiscard]] static std::optional<T> DeserializeIdValue(const Rows& rows, size_t idColumn = 0,
                                                           size_t valueColumn = 1) {
    const std::optional<CellSource> cells = CellsById(rows, idColumn, valueColumn);
    return cells ? Read<T>(*cells) : std::nullopt;
  }

  // Nothing is quoted or escaped.
  template <class T>
  [[nodiscard]] static std::string Serialize(const std::vector<T>& array) {
    std::vector<std::string> lines;
    for (const T& record : array) lines.push_back(Line(ToCells(record), &NamedCell::text));
    return Line(ToCells(T()), &NamedCell::name) + kLineEnd + Join(lines, kLineEnd);
  }

  template <class T>
  [[nodiscard]] static std::optional<T> Create(const Row& cols, const Columns& table) {
    return Read<T>(CellsOf(cols, table));
  }

  template <class T>
  static bool SetValue(T& record, std::string_view field, const std::string& value) {
    return Accept(ReadCells([&](std::string_view name) { return name == field ? &value : nullptr; }, record));
  }

  template <class T>
  [[nodiscard]] static std::string GetStringValue(const T& record, std::string_view field) {
    for (const NamedCell& cell : ToCells(record)) {
      if (cell.name == field) return cell.text;
    }
    return {};
  }

 private:
  static constexpr const char* kLineEnd = "\r\n";

  static std::optional<Columns> ReadHeader(const Rows& rows);
  static CellSource CellsOf(const Row& cols, const Columns& table);
  static std::optional<CellSource> CellsById(const Rows& rows, size_t idColumn, size_t valueColumn);
  static bool Accept(const std::optional<NamedCell>& refused);
  static std::string Line(const std::vector<NamedCell>& cells, std::string NamedCell::*part);

  template <class T>
  static std::optional<T> Read(const CellSource& cells) {
    std::optional<T> record = T();
    if (!Accept(ReadCells(cells, *record))) record.reset();
    return record;
  }
};

}  // namespace plumfall

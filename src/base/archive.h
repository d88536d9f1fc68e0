#pragma once
// A record lists its fields once, and that list reads and writes it as JSON and as a row of a table:
//   struct Goal {
//     void Fields(Archive& a) {
//       a.Field("id", id);
//       a.Field("rewards", rewards);
//     }
//     ...
//   };
//   std::string text = ToJson(goal);    std::optional<Goal> again = FromJson<Goal>(text);
//
// A field is a bool, number, enumeration (a number in JSON), std::string, Json, Vec2, Vec3, Color or record, or a
// vector, std::array, map, optional or smart pointer of those. An empty optional or pointer is null.
// On reading, a missing member leaves the field as it is and an unknown one is ignored. Null empties a text, list, map,
// optional or pointer and leaves the rest. A member of the wrong type fails the whole read.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/archive_cells.h"
#include "base/color.h"
#include "base/json.h"
#include "base/math.h"

namespace plumfall {

struct JsonOptions {
  JsonLayout layout = JsonLayout::Compact;
  bool omitNulls = false;
  // Leaves out nulls, and each field that equals its declared default or, having none, is zero or false.
  bool omitDefaults = false;
};

template <class T>
[[nodiscard]] Json ToJsonValue(const T& value, const JsonOptions& options = {});

// What reading does with the items that a list or a map holds already.
enum class Collections { Append, Replace };

// Reads over a value that exists. After a failure it may be partly filled.
template <class T>
[[nodiscard]] bool ReadJson(const Json& json, T& value, Collections collections = Collections::Append);

// One field of a record as a table holds it.
struct NamedCell {
  std::string name;
  std::string text;
};

// Gives the cell for a field's name, or null when the row has none.
using CellSource = std::function<const std::string*(std::string_view name)>;

class Archive {
 public:
  // A list or a map: reading adds to what the constructor put there.
  template <class T>
  void Field(std::string_view name, T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      Visit(name, value, value == T{});
    } else {
      Visit(name, value, false);
    }
  }

  // The declared default matters to JsonOptions::omitDefaults only.
  template <class T>
  void Field(std::string_view name, T& value, const std::type_identity_t<T>& declaredDefault) {
    Visit(name, value, value == declaredDefault);
  }

  // An array: reading replaces what the constructor put there.
  template <class T>
  void ArrayField(std::string_view name, std::vector<T>& values) {
    if (mode_ == Mode::ReadJson && source_->Has(name)) values.clear();
    Visit(name, values, false);
  }

  [[nodiscard]] bool IsReading() const { return mode_ == Mode::ReadJson || mode_ == Mode::ReadCells; }

 private:
  template <class T>
  friend Json ToJsonValue(const T&, const JsonOptions&);
  template <class T>
  friend bool ReadJson(const Json&, T&, Collections);
  template <class Record>
  friend std::vector<NamedCell> ToCells(const Record&);
  template <class Record>
  friend std::optional<NamedCell> ReadCells(const CellSource&, Record&);

  enum class Mode { WriteJson, ReadJson, WriteCells, ReadCells };

  explicit Archive(Mode mode);
  ~Archive();

  template <class T>
  void Visit(std::string_view name, T& value, bool isDefault) {
    switch (mode_) {
      case Mode::WriteJson:
        return AddMember(name, ToJsonValue(value, options_), isDefault);
      case Mode::WriteCells:
        return AddCell(name, CellText(value));
      case Mode::ReadJson:
        if (const Json* member = source_->Find(name); member && !ReadJson(*member, value, collections_)) {
          Refuse(name, {});
        }
        return;
      case Mode::ReadCells:
        if (const std::string* cell = FindCell(name); cell && !ReadCell(*cell, value)) Refuse(name, *cell);
        return;
    }
  }

  // Writing goes through the same non-const list as reading, and changes nothing.
  template <class Record>
  void VisitFields(const Record& record) {
    auto& fields = const_cast<Record&>(record);
    if constexpr (requires { fields.Fields(*this); }) {
      fields.Fields(*this);
    } else {
      Fields(*this, fields);
    }
  }

  void AddMember(std::string_view name, Json value, bool isDefault);
  void AddCell(std::string_view name, std::string text);
  [[nodiscard]] const std::string* FindCell(std::string_view name) const;
  void Refuse(std::string_view name, std::string_view text);

  Mode mode_;
  JsonOptions options_;
  Collections collections_ = Collections::Append;
  const Json* source_ = nullptr;
  const CellSource* cellSource_ = nullptr;
  Json object_;
  std::vector<NamedCell> cells_;
  std::optional<NamedCell> refused_;
};

// A type that cannot have the member lists its fields in a free function like these.
void Fields(Archive& a, Vec2& vector);
void Fields(Archive& a, Vec3& vector);
void Fields(Archive& a, Color& color);

namespace detail {

template <class T>
bool ReadJsonMap(const Json& json, T& map, Collections collections) {
  if (json.IsNull() || collections == Collections::Replace) map.clear();
  for (const auto& [name, member] : json.Members()) {
    typename T::key_type key{};
    typename T::mapped_type value{};
    if (!ReadCell(name, key) || !ReadJson(member, value, collections)) return false;
    map[key] = std::move(value);
  }
  return json.IsObject() || json.IsNull();
}

template <class T>
bool ReadJsonList(const Json& json, T& list, Collections collections) {
  if constexpr (GrowingList<T>) {
    if (json.IsNull() || collections == Collections::Replace) list.clear();
    for (const Json& item : json.Items()) {
      typename T::value_type value{};
      if (!ReadJson(item, value, collections)) return false;
      list.insert(list.end(), std::move(value));
    }
  } else {
    for (size_t i = 0; i < list.size() && i < json.Items().size(); ++i) {
      if (!ReadJson(json.Items()[i], list[i], collections)) return false;
    }
  }
  return json.IsArray() || json.IsNull();
}

template <class T>
bool ReadJsonScalar(const Json& json, T& value) {
  if (json.IsNull()) return true;
  if constexpr (std::is_same_v<T, bool>) {
    return AssignIfAny(value, json.AsBool());
  } else if constexpr (std::is_enum_v<T>) {
    return AssignIfAny(value, ParseEnum<T>(json.AsString().value_or("")));
  } else if constexpr (std::is_integral_v<T>) {
    return AssignIfAny(value, Narrow<T>(json.AsLong()));
  } else if constexpr (std::is_same_v<T, float>) {
    return AssignIfAny(value, json.AsFloat());
  } else {
    return AssignIfAny(value, json.AsDouble());
  }
}

}  // namespace detail

template <class T>
Json ToJsonValue(const T& value, const JsonOptions& options) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (detail::Nullable<T>) {
    return value ? ToJsonValue(*value, options) : Json();
  } else if constexpr (detail::Map<T>) {
    Json object = Json::Object();
    for (const auto& [key, item] : value) object.Set(CellText(key), ToJsonValue(item, options));
    return object;
  } else if constexpr (detail::List<T>) {
    Json array = Json::Array();
    for (const typename T::value_type& item : value) array.Add(ToJsonValue(item, options));
    return array;
  } else {
    Archive archive(Archive::Mode::WriteJson);
    archive.options_ = options;
    archive.VisitFields(value);
    return std::move(archive.object_);
  }
}

template <class T>
bool ReadJson(const Json& json, T& value, Collections collections) {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return detail::ReadJsonScalar(json, value);
  } else if constexpr (std::is_same_v<T, Json>) {
    value = json;
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return detail::AssignIfAny(value, json.IsNull() ? std::string() : json.AsString());
  } else if constexpr (detail::Nullable<T>) {
    if (json.IsNull()) value.reset();
    return json.IsNull() || ReadJson(json, detail::Filled(value), collections);
  } else if constexpr (detail::Map<T>) {
    return detail::ReadJsonMap(json, value, collections);
  } else if constexpr (detail::List<T>) {
    return detail::ReadJsonList(json, value, collections);
  } else {
    if (!json.IsObject()) return json.IsNull();
    Archive archive(Archive::Mode::ReadJson);
    archive.source_ = &json;
    archive.collections_ = collections;
    archive.VisitFields(value);
    return !archive.refused_;
  }
}

template <class T>
[[nodiscard]] std::string ToJson(const T& value, const JsonOptions& options = {}) {
  return ToJsonValue(value, options).Write(options.layout);
}

// Empty for null and for a value that does not fit the type.
template <class T>
[[nodiscard]] std::optional<T> FromJsonValue(const Json& json) {
  std::optional<T> value = T();
  if (json.IsNull() || !ReadJson(json, *value)) value.reset();
  return value;
}

// Empty also for text that is not JSON.
template <class T>
[[nodiscard]] std::optional<T> FromJson(std::string_view text) {
  return FromJsonValue<T>(Json::Parse(text).value_or(Json()));
}

// Every field's name and cell, in the record's order. base/archive_cells.h gives the form of a cell.
template <class Record>
[[nodiscard]] std::vector<NamedCell> ToCells(const Record& record) {
  Archive archive(Archive::Mode::WriteCells);
  archive.VisitFields(record);
  return std::move(archive.cells_);
}

// Sets each field whose cell is there and not empty. Returns the first cell that does not convert, if any.
template <class Record>
[[nodiscard]] std::optional<NamedCell> ReadCells(const CellSource& source, Record& record) {
  Archive archive(Archive::Mode::ReadCells);
  archive.cellSource_ = &source;
  archive.VisitFields(record);
  return std::move(archive.refused_);
}

}  // namespace plumfall

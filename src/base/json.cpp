#include "base/json.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/format.h"
#include "base/saturating.h"
#include "base/text.h"
#include "base/unicode.h"

namespace plumfall {
namespace {

constexpr size_t kIndentSpaces = 2;

// The double that prints as this float does: 0.1f becomes 0.1, not 0.10000000149.
double WidenAsPrinted(float value) { return ParseDouble(ShortestText(value)).value_or(value); }

class JsonWriter {
 public:
  explicit JsonWriter(JsonLayout layout) : isIndented_(layout == JsonLayout::Indented) {}

  void Write(const Json& value) {
    switch (value.Type()) {
      case Json::Kind::Array:
        return WriteAll('[', value.Items(), ']');
      case Json::Kind::Object:
        return WriteAll('{', value.Members(), '}');
      case Json::Kind::String:
        return WriteString(*value.AsString());
      case Json::Kind::Real:
        return WriteReal(value);
      default:
        text += value.AsString().value_or("null");
    }
  }

  std::string text;

 private:
  void Write(const JsonMember& member) {
    WriteString(member.name);
    text += isIndented_ ? ": " : ":";
    Write(member.value);
  }

  void WriteString(std::string_view value) { text.append(1, '"').append(EscapeJson(value)).append(1, '"'); }

  // A whole value keeps ".0", so that it reads back as the kind that it was.
  void WriteReal(const Json& value) {
    const std::optional<std::string> number = value.AsString();
    text += number.value_or("null");
    if (number && number->find_first_of(".e") == std::string::npos) text += ".0";
  }

  template <class Item>
  void WriteAll(char open, const std::vector<Item>& items, char close) {
    text += open;
    ++depth_;
    for (const Item& item : items) {
      if (&item != &items.front()) text += ',';
      BreakLine();
      Write(item);
    }
    --depth_;
    if (!items.empty()) BreakLine();
    text += close;
  }

  void BreakLine() {
    if (isIndented_) text.append(1, '\n').append(depth_ * kIndentSpaces, ' ');
  }

  bool isIndented_;
  size_t depth_ = 0;
};

}  // namespace

Json::Json(Kind kind) : kind_(kind) {}
Json::Json() : Json(Kind::Null) {}
Json::Json(std::nullptr_t) : Json() {}
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(float value) : Json(WidenAsPrinted(value)) {}
Json::Json(double value) : kind_(Kind::Real), real_(value) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text) : kind_(Kind::String), text_(std::move(text)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// By value, so that a value can be assigned one of its own members.
Json& Json::operator=(Json other) noexcept {
  kind_ = other.kind_;
  integer_ = other.integer_;
  real_ = other.real_;
  text_.swap(other.text_);
  items_.swap(other.items_);
  members_.swap(other.members_);
  return *this;
}

std::string Json::Write(JsonLayout layout) const {
  JsonWriter writer(layout);
  writer.Write(*this);
  return std::move(writer.text);
}

std::optional<bool> Json::AsBool() const {
  if (IsString()) return ParseBool(text_);
  if (IsBool() || kind_ == Kind::Integer) return integer_ != 0;
  return std::nullopt;
}

std::optional<int> Json::AsInt() const { return Narrow<int>(AsLong()); }

std::optional<int64_t> Json::AsLong() const {
  constexpr double kTwoTo63 = 0x1p63;
  if (kind_ == Kind::Integer) return integer_;
  if (IsString()) return ParseLong(text_);
  if (kind_ == Kind::Real && std::abs(real_) < kTwoTo63 && real_ == std::trunc(real_)) {
    return static_cast<int64_t>(real_);
  }
  return std::nullopt;
}

std::optional<float> Json::AsFloat() const {
  const std::optional<double> value = AsDouble();
  if (!value || !std::isfinite(static_cast<float>(*value))) return std::nullopt;
  return static_cast<float>(*value);
}

std::optional<double> Json::AsDouble() const {
  if (kind_ == Kind::Integer) return static_cast<double>(integer_);
  if (kind_ == Kind::Real) return real_;
  return IsString() ? ParseDouble(text_) : std::nullopt;
}

std::optional<std::string> Json::AsString() const {
  if (IsString()) return text_;
  if (IsBool()) return integer_ ? "true" : "false";
  if (kind_ == Kind::Integer) return std::to_string(integer_);
  if (kind_ == Kind::Real && std::isfinite(real_)) return ShortestText(real_);
  return std::nullopt;
}

Json& Json::Add(Json item) {
  if (!IsArray()) *this = Array();
  items_.push_back(std::move(item));
  return *this;
}

const Json* Json::Find(std::string_view name) const {
  for (const JsonMember& member : members_) {
    if (member.name == name) return &member.value;
  }
  return nullptr;
}

Json* Json::Find(std::string_view name) { return const_cast<Json*>(std::as_const(*this).Find(name)); }

const Json& Json::operator[](std::string_view name) const {
  static const Json kNull;
  const Json* member = Find(name);
  return member ? *member : kNull;
}

Json& Json::Set(std::string_view name, Json value) {
  if (!IsObject()) *this = Object();
  if (Json* member = Find(name)) {
    *member = std::move(value);
  } else {
    members_.push_back({std::string(name), std::move(value)});
  }
  return *this;
}

bool Json::Remove(std::string_view name) {
  const auto found = std::ranges::find(members_, name, &JsonMember::name);
  if (found == members_.end()) return false;
  members_.erase(found);
  return true;
}

bool Json::operator==(const Json& other) const {
  const auto areSame = [](const JsonMember& a, const JsonMember& b) { return a.name == b.name && a.value == b.value; };
  return kind_ == other.kind_ && integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ &&
         items_ == other.items_ && std::ranges::equal(members_, other.members_, areSame);
}

std::string EscapeJson(std::string_view text) {
  constexpr std::u32string_view kEscaped = U"\"\\\b\f\n\r\t";
  constexpr std::string_view kEscapeLetters = "\"\\bfnrt";
  const auto isPlain = [](char byte) { return byte >= ' ' && byte != '"' && byte != '\\' && byte < '\x7f'; };
  std::string escaped;
  escaped.reserve(text.size());
  while (!text.empty()) {
    // Most texts are plain: their runs are copied as they stand, and only the rest is decoded.
    const size_t plain = static_cast<size_t>(std::ranges::find_if_not(text, isPlain) - text.begin());
    escaped.append(text.substr(0, plain));
    text.remove_prefix(plain);
    if (text.empty()) break;
    const char32_t character = TakeCharacter(text);
    if (const size_t index = kEscaped.find(character); index != kEscaped.npos) {
      escaped += {'\\', kEscapeLetters[index]};
    } else if (character < U' ') {
      escaped += Format("\\u{:04x}", static_cast<int>(character));
    } else {
      AppendCharacter(escaped, character);
    }
  }
  return escaped;
}

}  // namespace plumfall

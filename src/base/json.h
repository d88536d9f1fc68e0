#pragma once
// A JSON value that keeps member order and 64-bit integers exactly. Records use base/archive.h instead.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumfall {

struct JsonMember;

enum class JsonLayout { Compact, Indented };

// Looking into a value never fails: what is missing is null, and null has no members, so that
//   reply["log"]["ack"].AsInt()
// is simply empty for a reply of any other shape.
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

  // Deeper text is refused, so that outside input cannot exhaust the stack.
  static constexpr size_t kMaxDepth = 64;

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  template <std::integral Integer>
  Json(Integer value) : Json(Kind::Integer) {
    integer_ = static_cast<int64_t>(value);
  }
  Json(float value);
  Json(double value);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  [[nodiscard]] static Json Array() { return Json(Kind::Array); }
  [[nodiscard]] static Json Object() { return Json(Kind::Object); }

  // Empty for text that is not one whole JSON value in UTF-8. Of two members with one name the last value holds.
  [[nodiscard]] static std::optional<Json> Parse(std::string_view text);
  // The same, and on failure `fault` says what is wrong and where, for a message: "it is nested more than 64 deep".
  [[nodiscard]] static std::optional<Json> Parse(std::string_view text, std::string& fault);
  // Invalid UTF-8 is written as U+FFFD, and a number that is not finite as null.
  [[nodiscard]] std::string Write(JsonLayout layout = JsonLayout::Compact) const;

  [[nodiscard]] Kind Type() const { return kind_; }
  [[nodiscard]] bool IsNull() const { return kind_ == Kind::Null; }
  [[nodiscard]] bool IsBool() const { return kind_ == Kind::Bool; }
  [[nodiscard]] bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  [[nodiscard]] bool IsString() const { return kind_ == Kind::String; }
  [[nodiscard]] bool IsArray() const { return kind_ == Kind::Array; }
  [[nodiscard]] bool IsObject() const { return kind_ == Kind::Object; }

  // Scalars convert where nothing is lost: "12" and 12.0 are the integer 12, "True" and 1 are true, and 12 is the
  // text "12". Anything else, such as 1.5 for an integer or a number out of range, is empty.
  [[nodiscard]] std::optional<bool> AsBool() const;
  [[nodiscard]] std::optional<int> AsInt() const;
  [[nodiscard]] std::optional<int64_t> AsLong() const;
  [[nodiscard]] std::optional<float> AsFloat() const;
  [[nodiscard]] std::optional<double> AsDouble() const;
  [[nodiscard]] std::optional<std::string> AsString() const;

  // Empty unless this is an array.
  [[nodiscard]] const std::vector<Json>& Items() const { return items_; }
  // Makes this an array if it is not one.
  Json& Add(Json item);

  // Empty unless this is an object.
  [[nodiscard]] const std::vector<JsonMember>& Members() const { return members_; }
  [[nodiscard]] const Json* Find(std::string_view name) const;
  [[nodiscard]] Json* Find(std::string_view name);
  [[nodiscard]] bool Has(std::string_view name) const { return Find(name) != nullptr; }
  [[nodiscard]] const Json& operator[](std::string_view name) const;
  // Makes this an object if it is not one. A member that exists keeps its place. Returns this object, for chaining.
  Json& Set(std::string_view name, Json value);
  bool Remove(std::string_view name);

  [[nodiscard]] bool operator==(const Json& other) const;

 private:
  friend class JsonBuilder;

  explicit Json(Kind kind);

  Kind kind_;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<Json> items_;
  std::vector<JsonMember> members_;
};

struct JsonMember {
  std::string name;
  Json value;
};

// The text as it stands between the quotes of a JSON string.
[[nodiscard]] std::string EscapeJson(std::string_view text);

}  // namespace plumfall

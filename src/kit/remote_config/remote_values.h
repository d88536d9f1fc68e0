#pragma once
// Reads the activated remote values. A key without a text is absent; a value of the wrong type throws, which ends the
// pass.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/json.h"

namespace plumfall {

class RemoteValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[nodiscard]] std::optional<std::string> RemoteText(std::string_view key);
// A number beyond the range of an int gives the nearest end.
[[nodiscard]] std::optional<int> RemoteInt(std::string_view key);
// Null, and so without members, when the key is absent or its text is not a JSON object.
[[nodiscard]] Json RemoteDocument(std::string_view key);

// A view of one object inside a document. The name is for error messages.
class RemoteObject {
 public:
  // Throws unless the value is an object.
  RemoteObject(std::string_view name, const Json& value);

  // A number, rounded to the nearest whole one, or a text that holds a whole number.
  [[nodiscard]] std::optional<int> Int(std::string_view key) const;
  // A string, or null for the empty text.
  [[nodiscard]] std::optional<std::string> Text(std::string_view key) const;
  // Null when absent.
  [[nodiscard]] const Json* Member(std::string_view key, Json::Kind kind) const;
  [[nodiscard]] int RequiredInt(std::string_view key) const;
  [[nodiscard]] std::string RequiredText(std::string_view key) const;

  // These leave the field alone when the member is absent.
  void Read(std::string_view key, int& field) const;
  void ReadSecondsAsMs(std::string_view key, int& field) const;
  // True when the member is there.
  bool Read(std::string_view key, std::string& field) const;

 private:
  [[noreturn]] void Refuse(std::string_view key, std::string_view fault) const;

  std::string name_;
  const Json& value_;
};

}  // namespace plumfall

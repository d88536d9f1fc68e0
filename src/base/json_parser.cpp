// The one file that includes the JSON library, which is slow to compile.

#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>

#include "base/format.h"
#include "base/json.h"

namespace plumfall {

// Builds a value from the parser's events. The library fixes the names of the lower-case methods.
class JsonBuilder {
 public:
  bool null() { return Place(Json()); }
  bool boolean(bool value) { return Place(value); }
  bool number_integer(int64_t value) { return Place(value); }
  bool number_unsigned(uint64_t value) {
    return Place(std::in_range<int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
  }
  bool number_float(double value, const std::string&) { return Place(value); }
  bool string(std::string& text) { return Place(std::move(text)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(Json::Object()); }
  bool end_object() { return Close(); }
  bool start_array(size_t) { return Open(Json::Array()); }
  bool end_array() { return Close(); }
  bool parse_error(size_t, const std::string&, const std::exception& error) {
    // The library's text starts with its own code in brackets.
    const std::string_view what = error.what();
    const size_t end = what.find("] ");
    fault = end == what.npos ? what : what.substr(end + 2);
    return false;
  }

  bool key(std::string& name) {
    Container& object = open_.back();
    const auto [entry, isNew] = object.indexOfName.try_emplace(name, object.value.members_.size());
    if (isNew) object.value.members_.push_back({std::move(name), Json()});
    object.currentMember = entry->second;
    return true;
  }

  Json root;
  std::string fault;

 private:
  struct Container {
    Json value;
    // Keeps a huge object from taking quadratic time.
    std::unordered_map<std::string, size_t> indexOfName;
    size_t currentMember = 0;
  };

  bool Open(Json container) {
    open_.push_back({std::move(container)});
    if (open_.size() <= Json::kMaxDepth) return true;
    fault = Format("it is nested more than {} deep", Json::kMaxDepth);
    return false;
  }

  bool Close() {
    Json finished = std::move(open_.back().value);
    open_.pop_back();
    return Place(std::move(finished));
  }

  bool Place(Json value) {
    if (open_.empty()) {
      root = std::move(value);
    } else if (Container& parent = open_.back(); parent.value.IsArray()) {
      parent.value.Add(std::move(value));
    } else {
      parent.value.members_[parent.currentMember].value = std::move(value);
    }
    return true;
  }

  std::vector<Container> open_;
};

std::optional<Json> Json::Parse(std::string_view text) {
  std::string fault;
  return Parse(text, fault);
}

std::optional<Json> Json::Parse(std::string_view text, std::string& fault) {
  // The library would take a zero byte for the end of the text.
  if (const size_t zero = text.find('\0'); zero != text.npos) {
    fault = Format("it holds a zero byte at byte {}", zero + 1);
    return std::nullopt;
  }
  JsonBuilder builder;
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) {
    fault = std::move(builder.fault);
    return std::nullopt;
  }
  return std::move(builder.root);
}

}  // namespace plumfall

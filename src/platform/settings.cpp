/*
 * Holds settings as one JSON tree and addresses them by dotted keys. Every override ends in Set,
 * which merges into the tree, so later values win and their untouched siblings remain. The typed
 * getters return the fallback when the value does not convert.
 */
#include "platform/settings.h"

#include <ranges>

#include "base/format.h"
#include "base/text.h"
#include "platform/data_folder.h"

namespace plumfall {
namespace {

void Merge(Json& target, const Json& overrides) {
  for (const auto& [name, value] : overrides.Members()) {
    // Only two objects are merged; any other pair is replaced whole, arrays included.
    if (Json* existing = target.Find(name); existing && existing->IsObject() && value.IsObject()) {
      Merge(*existing, value);
    } else {
      target.Set(name, value);
    }
  }
}

}  // namespace

void BuildSettings::Override(const Json& overrides) {
  for (const auto& [key, value] : overrides.Members()) Set(key, value);
}

void BuildSettings::OverrideFromFile(const std::string& path) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) throw StartupError(Format("Cannot read the settings file {}", path));
  std::string fault;
  const std::optional<Json> overrides = Json::Parse(*text, fault);
  if (!overrides) throw StartupError(Format("The settings file {} cannot be read: {}", path, fault));
  if (!overrides->IsObject()) throw StartupError(Format("The settings file {} does not hold a JSON object", path));
  // Reached only after every check, so a bad file changes no setting.
  Override(*overrides);
}

void BuildSettings::Set(std::string_view key, Json value) {
  const std::vector<std::string> names = Split(key, '.');
  // Wraps from the last name outwards: "a.b" with 3 becomes {"a": {"b": 3}}, and merging that into
  // {"a": {"c": 1}} keeps c.
  for (const std::string& name : names | std::views::reverse) value = Json::Object().Set(name, std::move(value));
  Merge(root_, value);
}

const Json& BuildSettings::Get(std::string_view key) const {
  const Json* value = &root_;
  for (const std::string& name : Split(key, '.')) value = &(*value)[name];
  return *value;
}

std::string BuildSettings::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key).AsString().value_or(std::string(fallback));
}

int BuildSettings::GetInt(std::string_view key, int fallback) const { return Get(key).AsInt().value_or(fallback); }

bool BuildSettings::GetBool(std::string_view key, bool fallback) const { return Get(key).AsBool().value_or(fallback); }

}  // namespace plumfall

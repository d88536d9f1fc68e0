#pragma once
// The player's small values by key. Reads come from memory; a frame's writes reach the disk together or not at all.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/files.h"

namespace plumfall {

class PreferencesWriter;

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceTable = std::map<std::string, PreferenceValue, std::less<>>;
// An empty value deletes its key.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;

// Main thread only. A key holds one value of one type: reading it as another type gives the fallback.
class Preferences {
 public:
  // Kept in memory only.
  Preferences();
  // A damaged database is set aside and a new one begun. One that cannot be opened or written is logged, and the
  // values last for this run.
  Preferences(const std::string& databasePath, Durability durability);
  // Flushes.
  ~Preferences();

  [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
  [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  [[nodiscard]] bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
  [[nodiscard]] const PreferenceValue* Find(std::string_view key) const;
  [[nodiscard]] const PreferenceTable& All() const { return values_; }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Hands the changes so far to the writing thread as one transaction, without waiting. The application does this at
  // the end of each frame, so the game need not.
  void Commit();
  // Commits and waits for the disk. False if the changes are not stored; they are tried again with the next commit.
  bool Flush();

 private:
  void Set(std::string_view key, PreferenceValue value);

  PreferenceTable values_;
  PreferenceChanges changes_;
  std::unique_ptr<PreferencesWriter> writer_;
};

// The preferences of this run.
[[nodiscard]] Preferences& Prefs();

}  // namespace plumfall

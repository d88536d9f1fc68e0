#pragma once
// The SQLite file behind the preferences: one table of keys and values. For one thread at a time.

#include <string>

#include "platform/preferences.h"

struct sqlite3;

namespace plumfall {

class PreferencesDatabase {
 public:
  PreferencesDatabase(std::string path, Durability durability);
  ~PreferencesDatabase();
  PreferencesDatabase(const PreferencesDatabase&) = delete;
  PreferencesDatabase& operator=(const PreferencesDatabase&) = delete;

  // Call it once, first. A damaged file, or one without the table, is set aside and gives what could still be read of
  // it. A file that cannot be read for another reason gives nothing and is never written, so that a fresh start does
  // not overwrite its values.
  [[nodiscard]] PreferenceTable Load();
  // All of the changes or none.
  bool Store(const PreferenceChanges& changes);

 private:
  // These return SQLite's result code.
  int Open(const std::string& path);
  int Execute(const char* statements);
  int ReadAll(PreferenceTable& values);
  int CheckIntegrity();
  int Apply(const PreferenceChanges& changes);

  // Opens a new file.
  int Begin();
  void Close();
  bool SetAside(int result);

  std::string path_;
  Durability durability_;
  sqlite3* database_ = nullptr;
  // Read from a damaged file and not yet stored in its successor.
  PreferenceChanges rescued_;
  bool isFailing_ = false;
  bool hasTable_ = false;
};

}  // namespace plumfall

#include "platform/preferences_database.h"

#include <sqlite3.h>

#include <cstdio>
#include <utility>

#include "base/log.h"

namespace plumfall {
namespace {

// Covers a person looking into the file with a database tool.
constexpr int kBusyTimeoutMs = 2000;

class Statement {
 public:
  Statement(sqlite3* database, const char* text)
      : prepared_(sqlite3_prepare_v2(database, text, -1, &statement_, nullptr)) {}
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int Step() { return prepared_ == SQLITE_OK ? sqlite3_step(statement_) : prepared_; }

  // Runs a statement that gives no rows. The arguments need not outlive the call.
  template <class... Values>
  int Run(const Values&... values) {
    int index = 0;
    if (prepared_ == SQLITE_OK) (Bind(++index, values), ...);
    const int result = Step();
    sqlite3_reset(statement_);
    return result == SQLITE_DONE ? SQLITE_OK : result;
  }

  std::string Text(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
  }

  PreferenceValue Value(int column) {
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int(statement_, column);
      // SQLite stores not-a-number as null, which reads as 0.
      case SQLITE_NULL:
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(statement_, column));
      default:
        return Text(column);
    }
  }

 private:
  void Bind(int index, int value) { sqlite3_bind_int(statement_, index, value); }
  void Bind(int index, float value) { sqlite3_bind_double(statement_, index, value); }
  void Bind(int index, const std::string& text) {
    sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  sqlite3_stmt* statement_ = nullptr;
  int prepared_;
};

// A file without the table: what a disk that lost its content, or a person who emptied it, leaves.
constexpr int kEmpty = -1;

std::string ErrorText(int result) { return result == kEmpty ? "it holds no preferences" : sqlite3_errstr(result); }

// Our statements are fixed, so a plain error means a table of another shape.
bool MeansDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR; }

}  // namespace

PreferencesDatabase::PreferencesDatabase(std::string path, Durability durability)
    : path_(std::move(path)), durability_(durability) {}

PreferencesDatabase::~PreferencesDatabase() { Close(); }

PreferenceTable PreferencesDatabase::Load() {
  PreferenceTable values;
  const bool isNew = !FileExists(path_);
  int result = isNew ? Begin() : Open(path_);
  if (result == SQLITE_OK) result = ReadAll(values);
  if (result == SQLITE_OK) result = CheckIntegrity();
  if (result == SQLITE_OK && !hasTable_ && !isNew) result = kEmpty;
  if (result == SQLITE_OK) return values;

  Close();
  if ((MeansDamage(result) || result == kEmpty) && SetAside(result) && Begin() == SQLITE_OK) {
    rescued_ = {values.begin(), values.end()};
    Store({});
  } else {
    Close();
    isFailing_ = true;
    LogWarning("Cannot read {} ({}): progress will not be saved", path_, ErrorText(result));
  }
  return values;
}

bool PreferencesDatabase::Store(const PreferenceChanges& changes) {
  if (!database_) return false;
  int result = Execute("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
  if (result == SQLITE_OK) result = Apply(rescued_);
  if (result == SQLITE_OK) result = Apply(changes);
  if (result == SQLITE_OK) result = Execute("COMMIT");
  if (result == SQLITE_OK) rescued_.clear();

  const bool wasFailing = std::exchange(isFailing_, result != SQLITE_OK);
  if (isFailing_) Execute("ROLLBACK");
  if (isFailing_ && !wasFailing) LogWarning("Cannot write {}: {}", path_, sqlite3_errstr(result));
  return !isFailing_;
}

// A rollback journal, unlike a write-ahead log, needs no room on the disk for reading and leaves one file at rest.
int PreferencesDatabase::Open(const std::string& path) {
  const int result = sqlite3_open(path.c_str(), &database_);
  if (result != SQLITE_OK) return result;
  sqlite3_busy_timeout(database_, kBusyTimeoutMs);
  return Execute(durability_ == Durability::Synced ? "PRAGMA synchronous = EXTRA" : "PRAGMA synchronous = OFF");
}

int PreferencesDatabase::Execute(const char* statements) {
  return sqlite3_exec(database_, statements, nullptr, nullptr, nullptr);
}

int PreferencesDatabase::ReadAll(PreferenceTable& values) {
  int result = Statement(database_, "SELECT 1 FROM sqlite_schema WHERE name = 'preferences'").Step();
  hasTable_ = result == SQLITE_ROW;
  if (result == SQLITE_ROW) {
    Statement rows(database_, "SELECT key, value FROM preferences");
    while ((result = rows.Step()) == SQLITE_ROW) values[rows.Text(0)] = rows.Value(1);
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

// Reading the rows does not touch the index, whose damage would make every later write fail.
int PreferencesDatabase::CheckIntegrity() {
  Statement check(database_, "PRAGMA integrity_check(1)");
  const int result = check.Step();
  if (result != SQLITE_ROW) return result;
  return check.Text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int PreferencesDatabase::Apply(const PreferenceChanges& changes) {
  Statement put(database_, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
  Statement remove(database_, "DELETE FROM preferences WHERE key = ?");
  for (const auto& change : changes) {
    const auto putValue = [&](const auto& value) { return put.Run(change.first, value); };
    const int result = change.second ? std::visit(putValue, *change.second) : remove.Run(change.first);
    if (result != SQLITE_OK) return result;
  }
  return SQLITE_OK;
}

void PreferencesDatabase::Close() { sqlite3_close(std::exchange(database_, nullptr)); }

bool PreferencesDatabase::SetAside(int result) {
  const std::optional<std::string> aside = SetAsideDamaged(path_, Format("is damaged ({})", ErrorText(result)));
  if (aside) std::rename((path_ + "-journal").c_str(), (*aside + "-journal").c_str());
  return aside.has_value();
}

// A new file is made under another name and renamed once it holds the table, so that a start killed at any moment
// leaves none without it. Where that fails, as on a full disk, the file is opened in its place and written later.
int PreferencesDatabase::Begin() {
  const std::string made = path_ + ".new";
  std::remove(made.c_str());
  std::remove((made + "-journal").c_str());
  const bool isMade = Open(made) == SQLITE_OK && Store({});
  Close();
  isFailing_ = false;
  if (!isMade || std::rename(made.c_str(), path_.c_str()) != 0) std::remove(made.c_str());
  return Open(path_);
}

}  // namespace plumfall

/*
 * Answers reads from a map in memory and collects each change in a second map, which Commit or
 * Flush hands to a writer thread. The writer shares its waiting changes and two flags with the
 * main thread under one mutex, and releases that mutex while it stores. Without a writer, changes
 * live in memory alone and Flush reports success.
 */
#include "platform/preferences.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/preferences_database.h"

namespace plumfall {

// Stores changes on a thread of its own. Commits that arrive while it is busy, and those that failed, join into one
// transaction, so the file always holds the values as they were at the end of some frame.
class PreferencesWriter {
 public:
  explicit PreferencesWriter(std::unique_ptr<PreferencesDatabase> database)
      : database_(std::move(database)), thread_([this](std::stop_token stop) { Run(stop); }) {}

  void Submit(PreferenceChanges changes) {
    const std::scoped_lock lock(mutex_);
    // merge moves only the keys that the newer map lacks: {a: 5} over a waiting {a: 1, b: 2} gives
    // {a: 5, b: 2}.
    Underlay(changes, waiting_);
    waiting_ = std::move(changes);
    // Judged after the merge, so even an empty submission retries a batch that failed.
    hasWork_ = !waiting_.empty();
    changed_.notify_all();
  }

  bool WaitUntilStored() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !hasWork_ && !isStoring_; });
    return waiting_.empty();
  }

 private:
  static void Underlay(PreferenceChanges& newer, PreferenceChanges& older) { newer.merge(older); }

  void Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // After a stop request the wait still returns true while there is work, so submitted changes
    // get their attempt before the thread ends.
    while (changed_.wait(lock, stop, [this] { return hasWork_; })) {
      PreferenceChanges batch = std::exchange(waiting_, {});
      hasWork_ = false;
      isStoring_ = true;
      lock.unlock();
      const bool isStored = database_->Store(batch);
      lock.lock();
      // The batch goes back without setting hasWork_, or a full disk would make this loop spin.
      // WaitUntilStored sees the leftovers and returns false.
      if (!isStored) Underlay(waiting_, batch);
      isStoring_ = false;
      changed_.notify_all();
    }
  }

  std::unique_ptr<PreferencesDatabase> database_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  PreferenceChanges waiting_;
  bool hasWork_ = false;
  bool isStoring_ = false;
  // Declared last, so that it starts after the members it uses and is joined before they are
  // destroyed.
  std::jthread thread_;
};

Preferences::Preferences() = default;

Preferences::Preferences(const std::string& databasePath, Durability durability) {
  auto database = std::make_unique<PreferencesDatabase>(databasePath, durability);
  // Loading ends before the writer takes the database, so two threads never use it at once.
  values_ = database->Load();
  writer_ = std::make_unique<PreferencesWriter>(std::move(database));
}

Preferences::~Preferences() { Flush(); }

int Preferences::GetInt(std::string_view key, int fallback) const {
  // get_if gives null both for a null pointer and for another type, so one test covers both
  // fallbacks.
  const int* value = std::get_if<int>(Find(key));
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = std::get_if<float>(Find(key));
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

const PreferenceValue* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
  // The type counts too: int 1 and float 1 differ, so the change is recorded.
  if (const PreferenceValue* old = Find(key); old && *old == value) return;
  changes_[std::string(key)] = value;
  values_[std::string(key)] = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
  // The copy keeps the name alive even if key views the entry being erased.
  const std::string name(key);
  if (values_.erase(name) > 0) changes_[name] = std::nullopt;
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values_) changes_[key] = std::nullopt;
  values_.clear();
}

void Preferences::Commit() {
  if (writer_ && !changes_.empty()) writer_->Submit(std::move(changes_));
  changes_.clear();
}

bool Preferences::Flush() {
  if (!writer_) return true;
  writer_->Submit(std::exchange(changes_, {}));
  return writer_->WaitUntilStored();
}

}  // namespace plumfall

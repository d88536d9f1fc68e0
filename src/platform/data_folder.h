#pragma once
// The folder that holds everything the game keeps about the player, locked against a second instance.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace plumfall {

// The game cannot start. The message is one line for the player.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Names are relative and may hold sub-folders. One that would leave the folder is logged as a warning, and nothing is
// read, written or deleted. Usable from any thread.
class DataFolder {
 public:
  // Makes the folder if need be. Throws StartupError if it cannot be written or another instance has it.
  explicit DataFolder(const std::string& path, Durability durability = Durability::Synced);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  // Absolute, with no separator at the end.
  [[nodiscard]] const std::string& Path() const { return path_; }
  [[nodiscard]] std::optional<std::string> PathOf(std::string_view name) const;

  [[nodiscard]] bool Exists(std::string_view name) const;
  [[nodiscard]] std::optional<std::string> Read(std::string_view name) const;
  // 0 for a missing file.
  [[nodiscard]] int64_t SizeOf(std::string_view name) const;
  // The names of the files directly in a sub-folder, without it, sorted.
  [[nodiscard]] std::vector<std::string> List(std::string_view folder) const;

  // Atomic; see WriteFileAtomically.
  bool Write(std::string_view name, std::string_view bytes) const;
  bool Append(std::string_view name, std::string_view bytes) const;
  // Replaces a file that has the new name.
  bool Rename(std::string_view name, std::string_view newName) const;
  // See SetAsideDamaged.
  bool SetAside(std::string_view name, std::string_view fault) const;
  // Deletes a file, or a sub-folder with all that it holds. True if it is gone or never was there.
  bool Delete(std::string_view name) const;

  // Runs just before and just after each Write, on its thread: the instants at which a process killed in the middle of
  // its work leaves one file more or less on the disk. For tests that stop the game there.
  std::function<void()> aroundWrite;

 private:
  std::string path_;
  Durability durability_;
  int lock_ = -1;
};

// The data folder of this run. Throws std::logic_error before Platform::Open.
[[nodiscard]] DataFolder& Files();

}  // namespace plumfall

/*
 * Gives the game one folder for its files and keeps a second running copy out of it. Construction
 * creates, resolves, checks and locks the folder, or throws a StartupError. Afterwards the
 * operations take names relative to it and pass them through PathOf, which refuses names that are
 * not safe relative paths. Those refusals and file errors come back as false, zero or an empty
 * result rather than as exceptions.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "base/json.h"
#include "base/log.h"

namespace plumfall {
namespace {

namespace fs = std::filesystem;

// The lock is on the folder itself, which needs no room on a full disk and ends with the process however that ends.
int LockFolder(const std::string& path) {
  // O_CLOEXEC matters for the lock: a program started from the game would otherwise inherit the
  // descriptor and could hold the folder after the game has ended.
  const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // LOCK_NB makes a held lock fail at once instead of waiting. EWOULDBLOCK alone means another
  // holder; after other errors, such as a file system without locks, the game goes on unlocked.
  if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw StartupError(Format("Plumfall is already running with the data folder {}", path));
  }
  return descriptor;
}

bool Succeeded(std::error_code error, std::string_view action, std::string_view path) {
  if (error) LogWarning("Cannot {} {}: {}", action, path, error.message());
  return !error;
}

}  // namespace

DataFolder::DataFolder(const std::string& path, Durability durability) : durability_(durability) {
  std::error_code error;
  fs::create_directories(path, error);
  // canonical needs an existing path, so it follows the creation. It yields an absolute path,
  // which stays right if the working directory changes later.
  if (!error) path_ = fs::canonical(path, error);
  // access reports through errno, which is copied into the same error so that one throw serves all
  // three steps. Execute permission is what lets files inside a folder be reached.
  if (!error && access(path_.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) throw StartupError(Format("Cannot use the data folder {}: {}", path, error.message()));
  lock_ = LockFolder(path_);
}

DataFolder::~DataFolder() {
  if (lock_ >= 0) close(lock_);
}

std::optional<std::string> DataFolder::PathOf(std::string_view name) const {
  if (IsSafeRelativePath(name)) return Format("{}/{}", path_, name);
  LogWarning("\"{}\" is not a name inside the data folder", EscapeJson(name));
  return std::nullopt;
}

bool DataFolder::Exists(std::string_view name) const {
  const auto path = PathOf(name);
  return path && FileExists(*path);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
  const auto path = PathOf(name);
  return path ? ReadFile(*path) : std::nullopt;
}

int64_t DataFolder::SizeOf(std::string_view name) const {
  std::error_code error;
  // A refused name becomes an empty path, for which file_size reports an error. The result 0
  // therefore stands for an empty file, a missing one or a refused name.
  const auto size = fs::file_size(PathOf(name).value_or(""), error);
  return error ? 0 : static_cast<int64_t>(size);
}

std::vector<std::string> DataFolder::List(std::string_view folder) const {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened gives the end iterator at once, and so an empty list.
  // Subfolders are neither listed nor entered.
  for (fs::directory_iterator entry(PathOf(folder).value_or(""), error), end; entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error)) names.push_back(entry->path().filename());
  }
  // Directory order is unspecified, so sorting makes the result repeatable.
  std::ranges::sort(names);
  return names;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) const {
  const auto path = PathOf(name);
  if (!path) return false;
  // The hook runs on both sides of the write, and the second call comes even when the write has
  // failed. A refused name returns before either.
  if (aroundWrite) aroundWrite();
  const bool isWritten = WriteFileAtomically(*path, bytes, durability_);
  if (aroundWrite) aroundWrite();
  return isWritten;
}

bool DataFolder::Append(std::string_view name, std::string_view bytes) const {
  const auto path = PathOf(name);
  return path && AppendToFile(*path, bytes);
}

bool DataFolder::Rename(std::string_view name, std::string_view newName) const {
  const auto from = PathOf(name);
  const auto to = PathOf(newName);
  if (!from || !to) return false;
  std::error_code error;
  // An existing file under the new name is replaced.
  fs::rename(*from, *to, error);
  return Succeeded(error, "rename", *from);
}

bool DataFolder::SetAside(std::string_view name, std::string_view fault) const {
  const auto path = PathOf(name);
  return path && SetAsideDamaged(*path, fault);
}

bool DataFolder::Delete(std::string_view name) const {
  const auto path = PathOf(name);
  if (!path) return false;
  std::error_code error;
  // Takes a folder with all its contents. A name that does not exist is no error, so deleting it
  // again still returns true.
  fs::remove_all(*path, error);
  return Succeeded(error, "delete", *path);
}

}  // namespace plumfall

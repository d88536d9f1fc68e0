/*
 * Reads, writes, appends and renames files through POSIX calls and std::filesystem, and tells the
 * caller of a failure by the returned value. OpenFile holds a descriptor for the length of a
 * scope; an open that fails leaves a negative one, which the reading and writing loops turn into a
 * failure. Both writers make the parent folder before they open the file, and build their warning
 * from errno. The functions keep no state between calls, so what two callers can collide on is a
 * path.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>

#include "base/log.h"
#include "base/text.h"

namespace plumfall {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;
constexpr size_t kReadChunkBytes = 16384;

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, kNewFileMode)) {}
  ~OpenFile() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // If the open failed, the first read fails with EBADF and the result is empty. A file of zero
  // bytes gives an empty string instead.
  std::optional<std::string> ReadAll() const {
    std::string bytes;
    std::array<char, kReadChunkBytes> chunk;
    while (true) {
      const ssize_t count = read(descriptor_, chunk.data(), chunk.size());
      if (count == 0) return bytes;
      if (count > 0) bytes.append(chunk.data(), static_cast<size_t>(count));
      if (count < 0 && errno != EINTR) return std::nullopt;
    }
  }

  bool WriteAll(std::string_view bytes) const {
    // Without this check, writing no bytes to a file that did not open would count as success.
    if (descriptor_ < 0) return false;
    while (!bytes.empty()) {
      const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
      // A write may take only a part: of 10 bytes with 4 taken, the view keeps the last 6 for the
      // next round.
      if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
      if (count < 0 && errno != EINTR) return false;
    }
    return true;
  }

  bool Sync(Durability durability) const { return durability == Durability::Unsynced || fsync(descriptor_) == 0; }

 private:
  int descriptor_;
};

// A failure shows when the file is opened.
std::string MakeParentFolder(const std::string& path) {
  std::error_code ignored;
  const fs::path parent = fs::absolute(path, ignored).parent_path();
  fs::create_directories(parent, ignored);
  return parent;
}

void WarnOfFailedWrite(const std::string& path) {
  LogWarning("Cannot write {}: {}", path, std::generic_category().message(errno));
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

bool WriteFileAtomically(const std::string& path, std::string_view bytes, Durability durability) {
  const std::string folder = MakeParentFolder(path);
  // A fixed name, so that what a killed run left behind is reused instead of piling up.
  const std::string temporary = path + ".writing";
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  // The bytes are synced before the rename. The other way round, a power cut could leave the final
  // name on a file without its content.
  if (!file.WriteAll(bytes) || !file.Sync(durability) || rename(temporary.c_str(), path.c_str()) != 0) {
    // Comes before unlink, which could replace the errno that the message is made from.
    WarnOfFailedWrite(path);
    unlink(temporary.c_str());
    return false;
  }
  // The new name is on the disk only once its folder is.
  OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync(durability);
  return true;
}

bool AppendToFile(const std::string& path, std::string_view bytes) {
  MakeParentFolder(path);
  const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
  if (file.WriteAll(bytes)) return true;
  WarnOfFailedWrite(path);
  return false;
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::optional<std::string> SetAsideDamaged(const std::string& path, std::string_view fault) {
  std::string aside = path + ".damaged";
  // With "x.damaged" and "x.damaged2" taken, the result is "x.damaged3". The search matters
  // because rename would silently replace an existing file.
  for (int number = 2; FileExists(aside); ++number) aside = Format("{}.damaged{}", path, number);
  if (rename(path.c_str(), aside.c_str()) != 0) {
    LogWarning("{} {}, and cannot be set aside: {}", path, fault, std::generic_category().message(errno));
    return std::nullopt;
  }
  LogWarning("{} {}: it has been set aside as {}", path, fault, aside);
  return aside;
}

bool IsSafeRelativePath(std::string_view name) {
  // The parameter is unsigned so that bytes above 127, as in UTF-8 text, are not negative and
  // mistaken for control characters.
  const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '\\'; };
  const auto isSpecial = [](const std::string& part) { return part.empty() || part == "." || part == ".."; };
  return std::ranges::none_of(name, isForbidden) && std::ranges::none_of(Split(name, '/'), isSpecial);
}

}  // namespace plumfall

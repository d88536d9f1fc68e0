/*
 * Turns an asset's name into a file below the assets folder and reads it. PathOf checks the name,
 * tries it with a few extensions, and then looks for a file with the same stem; Find, Read and
 * Exists build on it. The state shared between calls is the set of missing assets already
 * reported, which a mutex guards.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <set>

#include "base/app_static.h"
#include "base/log.h"
#include "engine/assets/sdl_pointer.h"
#include "platform/files.h"

namespace plumfall {
namespace {

namespace fs = std::filesystem;

std::mutex reportedMutex;
AppStatic<std::set<std::string, std::less<>>> reportedMissing;

bool StaysInside(std::string_view name) {
  // The added slashes let one search catch a bad part at the start, middle or end: "../x" becomes
  // "/../x/", and an empty name becomes "//".
  const std::string framed = Format("/{}/", name);
  for (const std::string_view banned : {"//", "/./", "/../", "\\"}) {
    if (framed.find(banned) != std::string::npos) return false;
  }
  return name.find('\0') == std::string_view::npos;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) files.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting makes List repeatable and decides which file PathOf
  // takes when several share a stem.
  std::ranges::sort(files);
  return files;
}

}  // namespace

std::string Assets::Folder() {
  // SDL's path already ends in a separator. If SDL gives none, the result is relative to the
  // working directory.
  const SdlPointer<char, SDL_free> executableFolder(SDL_GetBasePath());
  return Format("{}assets", executableFolder ? executableFolder.get() : "");
}

std::optional<std::string> Assets::PathOf(std::string_view name) {
  if (!StaysInside(name)) return std::nullopt;
  const fs::path path = fs::path(Folder()) / name;
  // The usual extensions are tried first: listing a folder of two hundred levels takes far longer.
  for (const char* extension : {"", ".json", ".csv", ".txt"}) {
    std::error_code error;
    if (const std::string file = path.string() + extension; fs::is_regular_file(file, error)) return file;
  }
  for (const fs::path& file : FilesIn(path.parent_path())) {
    if (file.stem() == path.filename()) return file.string();
  }
  return std::nullopt;
}

std::optional<std::string> Assets::Find(std::string_view name) {
  const std::optional<std::string> path = PathOf(name);
  return path ? ReadFile(*path) : std::nullopt;
}

std::string Assets::Read(std::string_view name) {
  if (std::optional<std::string> bytes = Find(name)) return std::move(*bytes);
  ReportMissing("asset", name);
  return {};
}

void Assets::ReportMissing(std::string_view kind, std::string_view name) {
  {
    // The lock covers only the set and ends before the logging, so other threads need not wait for
    // that.
    const std::scoped_lock lock(reportedMutex);
    if (!reportedMissing->insert(Format("{} {}", kind, name)).second) return;
  }
  LogError("The {} \"{}\" is missing from {}", kind, name, Folder());
}

std::vector<std::string> Assets::List(std::string_view folder) {
  std::vector<std::string> names;
  if (!StaysInside(folder)) return names;
  for (const fs::path& file : FilesIn(fs::path(Folder()) / folder)) {
    names.push_back(Format("{}/{}", folder, file.stem().string()));
  }
  return names;
}

}  // namespace plumfall

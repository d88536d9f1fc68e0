/*
 * Turns a level number into a path under the chosen resource folder and reads or writes the whole
 * file there.
 */
#include "game/editor/editor_level_files.h"

#include "base/format.h"
#include "engine/assets/assets.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace plumfall {
namespace {

std::string Folder() {
  // Looked up on each call, so a changed setting takes effect at the next read or write.
  const std::string chosen = Settings().GetString(EditorLevelFiles::kFolderSetting);
  return chosen.empty() ? Assets::Folder() : chosen;
}

}  // namespace

std::string EditorLevelFiles::ResourceName(int level) { return Format("Levels/Level_Edit/Level{:05}", level); }

std::string EditorLevelFiles::PathOf(int level) { return Format("{}/{}.json", Folder(), ResourceName(level)); }

std::optional<std::string> EditorLevelFiles::Read(int level) { return ReadFile(PathOf(level)); }

bool EditorLevelFiles::Write(int level, std::string_view text) { return WriteFileAtomically(PathOf(level), text); }

}  // namespace plumfall

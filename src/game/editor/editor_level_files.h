#pragma once
// The editor's own level files. They live in the project's resource folder, beside the packaged levels, so that a
// saved level is read back at once and ships with the game once it is committed.

#include <optional>
#include <string>
#include <string_view>

namespace plumfall {

class EditorLevelFiles {
 public:
  // The setting that names another resource folder; empty for the packaged one.
  static constexpr std::string_view kFolderSetting = "editor.resourceFolder";

  // The resource's name, for a level number already converted: 12 gives "Levels/Level_Edit/Level00012".
  [[nodiscard]] static std::string ResourceName(int level);
  // The file that holds it.
  [[nodiscard]] static std::string PathOf(int level);

  // Empty when there is no such file.
  [[nodiscard]] static std::optional<std::string> Read(int level);
  // By a temporary file and a rename; false when the file could not be written.
  [[nodiscard]] static bool Write(int level, std::string_view text);
};

}  // namespace plumfall

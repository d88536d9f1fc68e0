#pragma once
// The files packaged with the game, found by name. Usable from any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumfall {

// A name is a case-sensitive path below the assets folder, such as "Langs/default.csv"; its extension may be left
// out. A name that is absolute or has an empty, "." or ".." part names nothing.
class Assets {
 public:
  // The folder beside the executable, without a closing slash.
  [[nodiscard]] static std::string Folder();

  // The file's full path, for libraries that open it themselves.
  [[nodiscard]] static std::optional<std::string> PathOf(std::string_view name);
  [[nodiscard]] static bool Exists(std::string_view name) { return PathOf(name).has_value(); }

  // The file's bytes, for an asset that may well be absent.
  [[nodiscard]] static std::optional<std::string> Find(std::string_view name);
  // For an asset that must be there: a missing one logs an error and reads as empty.
  [[nodiscard]] static std::string Read(std::string_view name);

  // Logs that a required asset of that kind ("sprite", "font") is missing, once a run for each name: a screen that
  // asks for it each time it opens would only repeat the line.
  static void ReportMissing(std::string_view kind, std::string_view name);

  // The names of the files directly in a folder, sorted and without extensions: "Langs" gives "Langs/default", ...
  [[nodiscard]] static std::vector<std::string> List(std::string_view folder);
};

}  // namespace plumfall

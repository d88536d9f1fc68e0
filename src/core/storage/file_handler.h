#pragma once
// The kit's logged reads and writes of whole files, by full path.

#include <optional>
#include <string>
#include <string_view>

namespace plumfall {

struct FileHandler {
  static bool writeBytes(const std::string& path, std::string_view data);
  [[nodiscard]] static std::optional<std::string> readBytes(const std::string& path);
  [[nodiscard]] static bool isExist(const std::string& path);
  // True if the file is gone or never was there.
  static bool Delete(const std::string& path);
};

}  // namespace plumfall

/*
 * Ties a uniquely named folder under the system's temporary directory to an object's lifetime.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace plumfall {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "plumfall-test-XXXXXX") {
  // mkdtemp writes the final name over the X's in path_ itself.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make the temporary folder " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace plumfall

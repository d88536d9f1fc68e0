/*
 * Passes whole-file reads and writes on to the platform's file functions, logging the path first,
 * and checks for and deletes files without a log line.
 */
#include "core/storage/file_handler.h"

#include <cstdio>

#include "base/log.h"
#include "platform/files.h"

namespace plumfall {

bool FileHandler::writeBytes(const std::string& path, std::string_view data) {
  LogInfo("dodev: writeBytes path={}", path);
  return WriteFileAtomically(path, data);
}

std::optional<std::string> FileHandler::readBytes(const std::string& path) {
  LogInfo("dodev: readBytes path={}", path);
  return ReadFile(path);
}

bool FileHandler::isExist(const std::string& path) { return FileExists(path); }

// The check comes first because std::remove reports an error for a missing file, which here counts
// as success.
bool FileHandler::Delete(const std::string& path) { return !FileExists(path) || std::remove(path.c_str()) == 0; }

}  // namespace plumfall

#pragma once
// Whole files by path, usable from any thread. Bytes travel in std::string. A failed write is logged as a warning.

#include <optional>
#include <string>
#include <string_view>

namespace plumfall {

// Whether a write waits until the disk has it. Either way it survives the end of the process; only tests skip the wait.
enum class Durability { Synced, Unsynced };

// Empty if the file is missing or cannot be read.
[[nodiscard]] std::optional<std::string> ReadFile(const std::string& path);
// Makes missing folders, writes under a temporary name and renames: the file is the old one or the new one, whole.
// Two threads must not write one path at once.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, Durability durability = Durability::Synced);
// For logs: makes missing folders, and does not wait for the disk.
bool AppendToFile(const std::string& path, std::string_view bytes);
[[nodiscard]] bool FileExists(const std::string& path);
// Keeps a file that holds nothing readable out of the way of a new one: renames it to "<path>.damaged", or the first
// free "<path>.damagedN", and logs the fault, which completes "<path> ...", and the new name. Empty if it stays.
std::optional<std::string> SetAsideDamaged(const std::string& path, std::string_view fault);

// Whether a name stays inside the folder that it is joined to: relative, with '/' between parts that are not empty,
// "." or "..", and without backslashes or control characters.
[[nodiscard]] bool IsSafeRelativePath(std::string_view name);

}  // namespace plumfall

/*
 * Saves and loads files in the data folder, encrypting them when a pass phrase is present. Saves
 * run from WriteJson through WriteBytes to SaveDataFS, and loads return through LoadDataFS and
 * then ReadBytes or ReadText. Loads may share open streams, kept by file name in dicStream; a
 * save, delete or set-aside in the data folder has to close the file's stream, or a later cached
 * load would read the old contents.
 */
#include "core/storage/save_load_util.h"

#include <array>
#include <cstdio>
#include <map>
#include <memory>

#include "base/app_static.h"
#include "base/unicode.h"
#include "core/storage/encryption_helper.h"
#include "platform/data_folder.h"
#include "platform/settings.h"

namespace plumfall {
namespace {

constexpr size_t kBufferSize = 4096;

// A unique_ptr does not call this for null, so an entry whose open failed never reaches fclose.
struct StreamCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

using Stream = std::unique_ptr<std::FILE, StreamCloser>;

// Keyed by the name as the caller passes it, not by the full path.
AppStatic<std::map<std::string, Stream>> dicStream;

// A write or a delete takes the file from under its stream, which the next load then opens again.
void CloseStream(std::string_view fileName) { dicStream->erase(std::string(fileName)); }

// Opens on first use. If the open fails, the entry stays null, the caller gets null and the next
// call tries again.
std::FILE* CachedStream(std::string_view fileName, const std::string& path) {
  Stream& stream = (*dicStream)[std::string(fileName)];
  if (!stream) stream.reset(std::fopen(path.c_str(), "rb"));
  return stream.get();
}

std::optional<std::string> ReadAll(std::FILE* file) {
  if (!file) return std::nullopt;
  // A cached stream stands at its end after the last load. Rewinding also clears its end and error
  // marks, so ferror below speaks of this read alone.
  std::rewind(file);
  std::string bytes;
  std::array<char, kBufferSize> buffer{};
  while (const size_t count = std::fread(buffer.data(), 1, buffer.size(), file)) bytes.append(buffer.data(), count);
  // A read that broke off yields nothing rather than the part that was read.
  return std::ferror(file) ? std::nullopt : std::optional(std::move(bytes));
}

}  // namespace

std::string SaveLoadUtil::PASSWORD() { return Settings().GetString("save.passPhrase"); }

std::string SaveLoadUtil::SALT() { return Settings().GetString("save.salt"); }

void SaveLoadUtil::DeleteFile(std::string_view fileName) {
  if (fileName.empty()) return;
  CloseStream(fileName);
  if (Files().Exists(fileName)) Files().Delete(fileName);
}

bool SaveLoadUtil::ByteToFile(std::string_view byteData, std::string_view fileName, std::string_view password,
                              bool isCacheStream) {
  return WriteBytes(byteData, fileName, KeyOf(password), isCacheStream);
}

std::optional<std::string> SaveLoadUtil::ByteFromFile(std::string_view fileName, std::string_view password,
                                                      bool isCacheStream) {
  return ReadBytes(fileName, KeyOf(password), isCacheStream);
}

bool SaveLoadUtil::SaveDataBytes(std::string_view data, std::string_view fileName, bool isCacheStream,
                                 TypeSave /*typeSave*/) {
  // The pass phrase is handed over directly, not through KeyOf, which would turn an empty one into
  // no encryption.
  return WriteBytes(data, fileName, PASSWORD(), isCacheStream);
}

std::optional<std::string> SaveLoadUtil::LoadDataBytes(std::string_view fileName, bool isCacheStream,
                                                       TypeSave /*typeSave*/) {
  return ReadBytes(fileName, PASSWORD(), isCacheStream);
}

bool SaveLoadUtil::SaveDataFS(std::string_view data, std::string_view fileName, bool cacheStream) {
  const std::optional<std::string> path = GetWritablePath(fileName);
  if (!path || !Files().Write(fileName, data)) return false;
  // Only after a successful write: a failed one returns above and keeps the stream, since the old
  // file still stands.
  CloseStream(fileName);
  // Opens the new file ahead of the next load. The save counts as done even if this open fails.
  if (cacheStream) CachedStream(fileName, *path);
  return true;
}

std::optional<std::string> SaveLoadUtil::LoadDataFS(std::string_view fileName, bool cacheStream) {
  const std::optional<std::string> path = GetWritablePath(fileName);
  if (!path) return std::nullopt;
  // Asked even with a cached stream, which could otherwise go on giving the contents of a file
  // that has been removed.
  if (!FileExists(*path)) {
    CloseStream(fileName);
    return std::nullopt;
  }
  std::optional<std::string> bytes = cacheStream ? ReadAll(CachedStream(fileName, *path)) : ReadFile(*path);
  // Empty and missing look alike to callers; ReadText asks again whether the file exists to tell
  // them apart.
  if (bytes && bytes->empty()) bytes.reset();
  return bytes;
}

Routine SaveLoadUtil::LoadDataFSAsync(std::string fileName, bool cacheStream, std::optional<std::string>& result) {
  co_await NextFrame();
  result = LoadDataFS(fileName, cacheStream);
}

std::optional<std::string> SaveLoadUtil::SaveFile(std::string_view bytes, const std::string& filePath,
                                                  bool isAbsolutePath) {
  if (filePath.empty()) return std::nullopt;
  // An absolute path goes straight to the file and leaves dicStream alone; a relative one takes
  // SaveDataFS and so closes its stream.
  if (isAbsolutePath) return WriteFileAtomically(filePath, bytes) ? std::optional(filePath) : std::nullopt;
  return SaveDataFS(bytes, filePath, false) ? GetWritablePath(filePath) : std::nullopt;
}

std::optional<std::string> SaveLoadUtil::LoadFile(const std::string& filePath, bool isAbsolutePath) {
  if (filePath.empty()) return std::nullopt;
  return isAbsolutePath ? ReadFile(filePath) : Files().Read(filePath);
}

std::optional<std::string> SaveLoadUtil::GetWritablePath(std::string_view relativeFilePath) {
  return Files().PathOf(relativeFilePath);
}

// An enum class can hold other numbers through a cast, such as 2. They are stopped here because
// KeyOf would take them for None and use a plain file.
bool SaveLoadUtil::IsKnown(TypeSave typeSave) { return typeSave == TypeSave::None || typeSave == TypeSave::Encryption; }

SaveLoadUtil::PassPhrase SaveLoadUtil::KeyOf(TypeSave typeSave) {
  return typeSave == TypeSave::Encryption ? PassPhrase(PASSWORD()) : std::nullopt;
}

SaveLoadUtil::PassPhrase SaveLoadUtil::KeyOf(std::string_view password) {
  return password.empty() ? std::nullopt : PassPhrase(password);
}

bool SaveLoadUtil::WriteBytes(std::string_view bytes, std::string_view fileName, const PassPhrase& key,
                              bool isCacheStream) {
  if (!key) return SaveDataFS(bytes, fileName, isCacheStream);
  const std::optional<std::string> cipher = EncryptionHelper::EncryptBytes(bytes, *key, SALT());
  // A failed encryption ends here, before the existing file is touched.
  return cipher && SaveDataFS(*cipher, fileName, isCacheStream);
}

bool SaveLoadUtil::WriteJson(const Json& record, std::string_view fileName, const PassPhrase& key, bool isCacheStream) {
  if (record.IsNull()) return false;
  const std::string text = record.Write();
  // Encrypted records are UTF-16 because ReadText decrypts them with Decrypt, which converts back
  // from it. Plain ones are written as they are and read without conversion, so the two sides must
  // change together.
  return WriteBytes(key ? ToUtf16Bytes(text) : text, fileName, key, isCacheStream);
}

// Unlike ReadText, it leaves a file that does not decrypt in place and only returns nothing.
std::optional<std::string> SaveLoadUtil::ReadBytes(std::string_view fileName, const PassPhrase& key,
                                                   bool isCacheStream) {
  std::optional<std::string> bytes = LoadDataFS(fileName, isCacheStream);
  if (!bytes) LogInfo("{} not exist, returning null", fileName);
  return bytes && key ? EncryptionHelper::DecryptToByte(*bytes, *key, SALT()) : bytes;
}

std::optional<std::string> SaveLoadUtil::ReadText(std::string_view fileName, const PassPhrase& key,
                                                  bool isCacheStream) {
  std::optional<std::string> bytes = LoadDataFS(fileName, isCacheStream);
  if (!bytes) {
    // No record that we save is empty.
    if (Files().Exists(fileName)) {
      SetAside(fileName, "is empty");
    } else {
      LogInfo("{} not exist, returning null", fileName);
    }
    return std::nullopt;
  }
  if (!key) return bytes;
  std::string text = EncryptionHelper::Decrypt(*bytes, *key, SALT());
  // Decrypt gives "" on failure, and the JSON of a record has at least one character, so an empty
  // text means that decryption failed.
  if (!text.empty()) return text;
  LogWarning("Can't decrypt file {}", fileName);
  SetAside(fileName, "cannot be decrypted");
  return std::nullopt;
}

void SaveLoadUtil::SetAside(std::string_view fileName, std::string_view fault) {
  // Closed first, so that no stream still holds the file and the next load does not read from it.
  CloseStream(fileName);
  Files().SetAside(fileName, fault);
}

}  // namespace plumfall

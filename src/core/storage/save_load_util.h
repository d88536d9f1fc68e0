#pragma once
// Records kept as files in the data folder, plain or encrypted. docs/core.md gives the format.

#include <optional>
#include <string>
#include <string_view>

#include "base/archive.h"
#include "base/log.h"
#include "engine/scene/routine.h"

namespace plumfall {

// Any other value saves and loads nothing.
enum class TypeSave { None = 0, Encryption = 1 };

// A save replaces the file whole or not at all, and says which. A missing file loads as no record; so does one that is
// empty, does not decrypt or holds no record of the type, which is set aside (see SetAsideDamaged) rather than
// overwritten by the next save. A name that would leave the data folder is refused. With `isCacheStream` the file
// stays open for later loads. Main thread only.
class SaveLoadUtil {
 public:
  // The settings "save.passPhrase" and "save.salt".
  [[nodiscard]] static std::string PASSWORD();
  [[nodiscard]] static std::string SALT();

  // An empty optional or smart pointer leaves the file alone.
  template <class T>
  static bool SaveData(const T& data, std::string_view fileName, bool isCacheStream = false,
                       TypeSave typeSave = TypeSave::Encryption) {
    return IsKnown(typeSave) && WriteJson(ToJsonValue(data), fileName, KeyOf(typeSave), isCacheStream);
  }

  template <class T>
  [[nodiscard]] static std::optional<T> LoadData(std::string_view fileName, bool isCacheStream = false,
                                                 TypeSave typeSave = TypeSave::Encryption) {
    if (!IsKnown(typeSave)) return std::nullopt;
    return ReadRecord<T>(fileName, KeyOf(typeSave), isCacheStream);
  }

  static void DeleteFile(std::string_view fileName);

  // With a pass phrase of the caller's own; an empty one means no encryption.
  template <class T>
  static bool SerializeObjectToFile(const T& data, std::string_view fileName, std::string_view password,
                                    bool isCacheStream) {
    return WriteJson(ToJsonValue(data), fileName, KeyOf(password), isCacheStream);
  }

  template <class T>
  [[nodiscard]] static std::optional<T> DeserializeObjectFromFile(std::string_view fileName, std::string_view password,
                                                                  bool isCacheStream) {
    return ReadRecord<T>(fileName, KeyOf(password), isCacheStream);
  }

  static bool ByteToFile(std::string_view byteData, std::string_view fileName, std::string_view password,
                         bool isCacheStream);
  [[nodiscard]] static std::optional<std::string> ByteFromFile(std::string_view fileName, std::string_view password,
                                                               bool isCacheStream);

  // Bytes that are always encrypted, whatever `typeSave` says.
  static bool SaveDataBytes(std::string_view data, std::string_view fileName, bool isCacheStream = false,
                            TypeSave typeSave = TypeSave::Encryption);
  [[nodiscard]] static std::optional<std::string> LoadDataBytes(std::string_view fileName, bool isCacheStream = false,
                                                                TypeSave typeSave = TypeSave::Encryption);

  // The file's bytes as they are; none for a missing or empty file.
  static bool SaveDataFS(std::string_view data, std::string_view fileName, bool cacheStream);
  [[nodiscard]] static std::optional<std::string> LoadDataFS(std::string_view fileName, bool cacheStream);

  // Whole files, also outside the data folder. A save gives the full path.
  static std::optional<std::string> SaveFile(std::string_view bytes, const std::string& filePath, bool isAbsolutePath);
  [[nodiscard]] static std::optional<std::string> LoadFile(const std::string& filePath, bool isAbsolutePath);
  [[nodiscard]] static std::optional<std::string> GetWritablePath(std::string_view relativeFilePath);

  // For routines. A save is done at once; a load on the next frame, into a result that must outlive the routine, as a
  // local of the awaiting one does.
  template <class T>
  static bool SaveDataAsync(const T& data, std::string_view fileName, bool isCacheStream, TypeSave typeSave) {
    return SaveData(data, fileName, isCacheStream, typeSave);
  }

  template <class T>
  static Routine LoadDataAsync(std::string fileName, bool isCacheStream, TypeSave typeSave, std::optional<T>& result) {
    LogInfo("Start Load {}", fileName);
    co_await NextFrame();
    result = LoadData<T>(fileName, isCacheStream, typeSave);
    LogInfo("End Load {}", fileName);
  }

  template <class T>
  static Routine DeserializeObjectFromFileAsync(std::string fileName, std::string password, bool isCacheStream,
                                                std::optional<T>& result) {
    co_await NextFrame();
    result = DeserializeObjectFromFile<T>(fileName, password, isCacheStream);
  }

  static Routine LoadDataFSAsync(std::string fileName, bool cacheStream, std::optional<std::string>& result);

 private:
  // None for a plain file. An empty pass phrase in the settings still encrypts.
  using PassPhrase = std::optional<std::string>;

  [[nodiscard]] static bool IsKnown(TypeSave typeSave);
  [[nodiscard]] static PassPhrase KeyOf(TypeSave typeSave);
  [[nodiscard]] static PassPhrase KeyOf(std::string_view password);

  static bool WriteBytes(std::string_view bytes, std::string_view fileName, const PassPhrase& key, bool isCacheStream);
  static bool WriteJson(const Json& record, std::string_view fileName, const PassPhrase& key, bool isCacheStream);
  static std::optional<std::string> ReadBytes(std::string_view fileName, const PassPhrase& key, bool isCacheStream);
  static std::optional<std::string> ReadText(std::string_view fileName, const PassPhrase& key, bool isCacheStream);
  static void SetAside(std::string_view fileName, std::string_view fault);

  template <class T>
  static std::optional<T> ReadRecord(std::string_view fileName, const PassPhrase& key, bool isCacheStream) {
    const std::optional<std::string> text = ReadText(fileName, key, isCacheStream);
    if (!text) return std::nullopt;
    std::optional<T> record = FromJson<T>(*text);
    if (!record) {
      LogWarning("Can't read a record from file {}", fileName);
      SetAside(fileName, "holds no record of its kind");
    }
    return record;
  }
};

}  // namespace plumfall

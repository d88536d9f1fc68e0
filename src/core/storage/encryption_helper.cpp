#include "core/storage/encryption_helper.h"

#include "base/app_static.h"
#include "base/log.h"
#include "base/unicode.h"
#include "platform/crypto.h"

namespace plumfall {
namespace {

constexpr int kIterations = 1000;

struct DerivedKey {
  std::string password;
  std::string salt;
  std::string key;
};

AppStatic<DerivedKey> lastKey;

std::string_view KeyFor(std::string_view password, std::string_view salt) {
  if (lastKey->key.empty() || lastKey->password != password || lastKey->salt != salt) {
    *lastKey = {std::string(password), std::string(salt),
                Pbkdf2Sha1(password, ToUtf16Bytes(salt), kIterations, kAes256KeyBytes)};
  }
  return lastKey->key;
}

// The file format has no room for an IV of its own.
std::string_view IvOf(std::string_view key) { return key.substr(0, kAesBlockBytes); }

}  // namespace

std::optional<std::string> EncryptionHelper::Encrypt(std::string_view dataToEncrypt, std::string_view password,
                                                     std::string_view salt) {
  return EncryptBytes(ToUtf16Bytes(dataToEncrypt), password, salt);
}

std::string EncryptionHelper::Decrypt(std::string_view dataToDecrypt, std::string_view password,
                                      std::string_view salt) {
  return FromUtf16Bytes(DecryptToByte(dataToDecrypt, password, salt).value_or(""));
}

Routine EncryptionHelper::DecryptAsync(std::string dataToDecrypt, std::string password, std::string salt,
                                       std::string& result) {
  co_await NextFrame();
  result = Decrypt(dataToDecrypt, password, salt);
}

std::optional<std::string> EncryptionHelper::EncryptBytes(std::string_view data, std::string_view password,
                                                          std::string_view salt) {
  const std::string_view key = KeyFor(password, salt);
  std::optional<std::string> cipher = AesCbcEncrypt(data, key, IvOf(key));
  if (!cipher) LogWarning("Encryption failed");
  return cipher;
}

std::optional<std::string> EncryptionHelper::DecryptToByte(std::string_view dataToDecrypt, std::string_view password,
                                                           std::string_view salt) {
  const std::string_view key = KeyFor(password, salt);
  std::optional<std::string> plain = AesCbcDecrypt(dataToDecrypt, key, IvOf(key));
  if (!plain) LogWarning("Decryption failed: the data is cut, damaged or made with another key");
  return plain;
}

}  // namespace plumfall

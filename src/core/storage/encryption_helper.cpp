/*
 * Encrypts and decrypts byte strings with AES-CBC under a key derived by PBKDF2 from a pass phrase
 * and a salt. The text calls only convert to or from UTF-16 around the byte calls, and each byte
 * call holds its key in a CallKey for its own duration. Both directions must derive the key in the
 * same way, or stored data no longer decrypts.
 */
#include "core/storage/encryption_helper.h"

#include "base/log.h"
#include "base/unicode.h"
#include "platform/crypto.h"

namespace plumfall {
namespace {

// Goes into the key: with another count, existing files would not decrypt.
constexpr int kIterations = 1000;

// The key and IV of one call, derived afresh and wiped when the call ends, so that no key outlives its use.
class CallKey {
 public:
  // The salt goes in as UTF-16 bytes and the pass phrase as given; changing either form changes
  // the key.
  CallKey(std::string_view password, std::string_view salt)
      : salt_(ToUtf16Bytes(salt)), key_(Pbkdf2Sha1(password, salt_, kIterations, kAes256KeyBytes)) {}
  ~CallKey() {
    Wipe(key_);
    Wipe(salt_);
  }
  CallKey(const CallKey&) = delete;
  CallKey& operator=(const CallKey&) = delete;

  // This view and the one from Iv point into key_ and must not outlive the object.
  [[nodiscard]] std::string_view Key() const { return key_; }
  // The file format has no room for an IV of its own.
  [[nodiscard]] std::string_view Iv() const { return Key().substr(0, kAesBlockBytes); }

 private:
  // Declared before key_, because members are built in this order and the key is derived from the
  // salt.
  std::string salt_;
  std::string key_;
};

}  // namespace

std::optional<std::string> EncryptionHelper::Encrypt(std::string_view dataToEncrypt, std::string_view password,
                                                     std::string_view salt) {
  return EncryptBytes(ToUtf16Bytes(dataToEncrypt), password, salt);
}

std::string EncryptionHelper::Decrypt(std::string_view dataToDecrypt, std::string_view password,
                                      std::string_view salt) {
  // A failure and an encrypted empty text both come out as "". DecryptToByte tells them apart.
  return FromUtf16Bytes(DecryptToByte(dataToDecrypt, password, salt).value_or(""));
}

// The inputs are taken by value, so the routine owns them across the wait for the next frame.
Routine EncryptionHelper::DecryptAsync(std::string dataToDecrypt, std::string password, std::string salt,
                                       std::string& result) {
  co_await NextFrame();
  result = Decrypt(dataToDecrypt, password, salt);
}

std::optional<std::string> EncryptionHelper::EncryptBytes(std::string_view data, std::string_view password,
                                                          std::string_view salt) {
  const CallKey key(password, salt);
  std::optional<std::string> cipher = AesCbcEncrypt(data, key.Key(), key.Iv());
  if (!cipher) LogWarning("Encryption failed");
  return cipher;
}

std::optional<std::string> EncryptionHelper::DecryptToByte(std::string_view dataToDecrypt, std::string_view password,
                                                           std::string_view salt) {
  const CallKey key(password, salt);
  std::optional<std::string> plain = AesCbcDecrypt(dataToDecrypt, key.Key(), key.Iv());
  if (!plain) LogWarning("Decryption failed: the data is cut, damaged or made with another key");
  return plain;
}

}  // namespace plumfall

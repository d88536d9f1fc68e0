/*
 * Wraps OpenSSL for key derivation, AES-CBC, Base64 and random identifiers, with std::string as
 * the byte buffer. Encryption and decryption share one routine that differs by a direction flag.
 * Failures come back as an empty result, except that a lack of random bytes throws.
 */
#include "platform/crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "base/format.h"
#include "base/text.h"

namespace plumfall {
namespace {

// The values are the ones EVP_CipherInit_ex expects for its last argument, so they must not be
// renumbered.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int LengthOf(std::string_view text) { return static_cast<int>(text.size()); }

std::optional<std::string> RunAes(Direction direction, std::string_view input, std::string_view key,
                                  std::string_view iv) {
  // The key's length picks the cipher: 32 bytes ask for aes-256-cbc, while 5 bytes ask for
  // aes-40-cbc, a name that finds nothing. The IV is checked here because OpenSSL takes a bare
  // pointer and would read 16 bytes whatever its length.
  const EVP_CIPHER* cipher = EVP_get_cipherbyname(Format("aes-{}-cbc", key.size() * 8).c_str());
  if (!cipher || iv.size() != kAesBlockBytes) return std::nullopt;

  // Freeing the context wipes its key.
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so 32 bytes of plain text become 48. The spare block gives room
  // for that.
  std::string output(input.size() + kAesBlockBytes, '\0');
  int bodyLength = 0;
  int tailLength = 0;
  if (!context ||
      !EVP_CipherInit_ex(context.get(), cipher, nullptr, BytesOf(key), BytesOf(iv), static_cast<int>(direction)) ||
      !EVP_CipherUpdate(context.get(), WritableBytesOf(output), &bodyLength, BytesOf(input), LengthOf(input)) ||
      !EVP_CipherFinal_ex(context.get(), WritableBytesOf(output) + bodyLength, &tailLength)) {
    // An error left in the thread's queue would be blamed on its next TLS call.
    ERR_clear_error();
    // What a failed decryption let through is no one's to read.
    Wipe(output);
    return std::nullopt;
  }
  // The two lengths give the true size. Decrypting those 48 bytes ends with 32, and the unused
  // tail is dropped.
  output.resize(static_cast<size_t>(bodyLength + tailLength));
  return output;
}

}  // namespace

void Wipe(std::string& bytes) { OPENSSL_cleanse(bytes.data(), bytes.size()); }

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, size_t length) {
  std::string key(length, '\0');
  const bool isDerived =
      iterations > 0 && PKCS5_PBKDF2_HMAC_SHA1(password.data(), LengthOf(password), BytesOf(salt), LengthOf(salt),
                                               iterations, LengthOf(key), WritableBytesOf(key));
  // Returned by name, so that the key moves out rather than leaving a copy behind.
  if (isDerived) return key;
  // A derivation that failed may have left part of a key in the buffer.
  Wipe(key);
  return {};
}

std::optional<std::string> AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return RunAes(Direction::Encrypt, plain, key, iv);
}

std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return RunAes(Direction::Decrypt, cipher, key, iv);
}

std::string Base64Encode(std::string_view bytes) {
  // Three bytes become four characters, rounded up: 5 bytes give (5 + 2) / 3 * 4 = 8.
  // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(WritableBytesOf(text), BytesOf(bytes), LengthOf(bytes));
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](char c) { return kWhiteSpace.find(c) != kWhiteSpace.npos; });

  // OpenSSL lets padding stand anywhere, and skips some stray characters at the end.
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // With the padding trimmed, an equals sign left among the digits fails the alphabet test below.
  // "TQ==" leaves two digits and a padding of 2.
  const std::string_view digits = TrimEnd(packed, "=");
  const size_t padding = packed.size() - digits.size();
  if (packed.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(kAlphabet) != digits.npos) return std::nullopt;

  std::string bytes(packed.size() / 4 * 3, '\0');
  EVP_DecodeBlock(WritableBytesOf(bytes), BytesOf(packed), LengthOf(packed));
  // EVP_DecodeBlock counts padding as zero bytes, so they are cut off here: "TWE=" decodes to 3
  // bytes, of which 2 remain.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string NewUuid() {
  std::array<unsigned char, 16> bytes;
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("the system gives no random bytes");
  // The version and the variant of RFC 4122.
  bytes[6] = (bytes[6] & 0x0f) | 0x40;
  // Keeps the low six bits and sets the top two to binary 10, so 0xff becomes 0xbf.
  bytes[8] = (bytes[8] & 0x3f) | 0x80;

  std::string text;
  for (const unsigned char byte : bytes) text += Format("{:02x}", byte);
  // The positions count the hyphens already inserted, so they must go in ascending order. The 32
  // digits grow to 36 characters.
  for (const size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
  return text;
}

}  // namespace plumfall

#pragma once
// Key derivation, the save files' cipher, Base64 and identifiers. Bytes travel in std::string.

#include <optional>
#include <string>
#include <string_view>

namespace plumfall {

inline constexpr size_t kAesBlockBytes = 16;
inline constexpr size_t kAes256KeyBytes = 32;

// Overwrites the bytes with zeros in a way that the compiler may not leave out, for keys that are done with.
void Wipe(std::string& bytes);

// PBKDF2 of RFC 2898 with HMAC-SHA1. Empty if there is not at least one iteration.
[[nodiscard]] std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, size_t length);

// AES in CBC mode with PKCS#7 padding; the key has 16, 24 or 32 bytes. Empty for a key or IV of another length and,
// in decrypting, for a cut text or bad padding.
[[nodiscard]] std::optional<std::string> AesCbcEncrypt(std::string_view plain, std::string_view key,
                                                       std::string_view iv);
[[nodiscard]] std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key,
                                                       std::string_view iv);

[[nodiscard]] std::string Base64Encode(std::string_view bytes);
// White space is skipped; any other fault, missing padding included, gives nothing.
[[nodiscard]] std::optional<std::string> Base64Decode(std::string_view text);

// A version 4 UUID in lower case with hyphens. It comes from the system's entropy, not from the game's seed.
[[nodiscard]] std::string NewUuid();

}  // namespace plumfall

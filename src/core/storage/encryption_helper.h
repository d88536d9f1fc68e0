#pragma once
// The cipher of the save files: AES-256-CBC with a key derived from a pass phrase and a salt. See docs/core.md.

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace plumfall {

// A failure is logged as a warning. Any thread may call: each call derives its own key and wipes it after use.
struct EncryptionHelper {
  // Texts are encrypted as UTF-16. A text that does not decrypt is empty.
  [[nodiscard]] static std::optional<std::string> Encrypt(std::string_view dataToEncrypt, std::string_view password,
                                                          std::string_view salt);
  [[nodiscard]] static std::string Decrypt(std::string_view dataToDecrypt, std::string_view password,
                                           std::string_view salt);
  // Decrypts on the next frame. The result must outlive the routine, as a local of the awaiting one does.
  static Routine DecryptAsync(std::string dataToDecrypt, std::string password, std::string salt, std::string& result);

  [[nodiscard]] static std::optional<std::string> EncryptBytes(std::string_view data, std::string_view password,
                                                               std::string_view salt);
  [[nodiscard]] static std::optional<std::string> DecryptToByte(std::string_view dataToDecrypt,
                                                                std::string_view password, std::string_view salt);
};

}  // namespace plumfall

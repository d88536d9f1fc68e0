#pragma once
// UTF-8 text by character, and by UTF-16 unit where a stored format or a limit counts in those. Invalid input reads
// as U+FFFD, one for each bad byte or unpaired surrogate.

#include <string>
#include <string_view>

namespace plumfall {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

// Removes the first character from a text that is not empty, and returns it.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);

[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);
[[nodiscard]] std::string EncodeUtf8(std::u32string_view characters);
[[nodiscard]] size_t CharacterCount(std::string_view text);
[[nodiscard]] std::string FirstCharacters(std::string_view text, size_t count);

[[nodiscard]] std::u16string ToUtf16(std::string_view text);
[[nodiscard]] std::string FromUtf16(std::u16string_view units);
[[nodiscard]] size_t Utf16Length(std::string_view text);
// Never cuts a character in two, so the result may be one unit short.
[[nodiscard]] std::string FirstUtf16Units(std::string_view text, size_t count);

// Little-endian, with no byte-order mark.
[[nodiscard]] std::string ToUtf16Bytes(std::string_view text);
[[nodiscard]] std::string FromUtf16Bytes(std::string_view bytes);

}  // namespace plumfall

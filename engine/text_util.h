#pragma once
// Small byte-level text helpers of the engine. Texts are UTF-8; the engine counts
// bytes and gives meaning only to ASCII characters.

#include <string>
#include <string_view>

namespace cad_cal {

[[nodiscard]] constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
[[nodiscard]] constexpr bool is_ascii_letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

[[nodiscard]] constexpr char ascii_upper_char(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

[[nodiscard]] inline std::string ascii_upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) c = ascii_upper_char(c);
    return upper;
}

[[nodiscard]] constexpr bool is_utf8_continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// Where the character that ends just before byte `end` begins: steps back over UTF-8
// continuation bytes to their lead byte. 0 for an empty range.
[[nodiscard]] constexpr std::size_t utf8_character_start(std::string_view text, std::size_t end)
{
    while (end > 0 && is_utf8_continuation(text[end - 1])) --end;
    return end > 0 ? end - 1 : 0;
}

// Removes the last character of text, never half of a multi-byte one.
inline void remove_last_utf8_character(std::string& text)
{
    text.erase(utf8_character_start(text, text.size()));
}

// The first max_bytes bytes of text, shortened further so that no UTF-8 character is
// cut in two (a message must not end in half a character).
[[nodiscard]] inline std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes)
{
    if (text.size() <= max_bytes) return text;
    // The last character that starts within the limit stays only when it ends there too.
    const std::size_t lead = utf8_character_start(text, max_bytes);
    const auto first = static_cast<unsigned char>(text[lead]);
    const std::size_t length = first < 0x80U ? 1 : first >= 0xF0U ? 4 : first >= 0xE0U ? 3 : first >= 0xC0U ? 2 : 1;
    return text.substr(0, lead + length > max_bytes ? lead : max_bytes);
}

}  // namespace cad_cal

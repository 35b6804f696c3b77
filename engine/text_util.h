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

// The first max_bytes bytes of text, shortened further so that no UTF-8 character is
// cut in two (a message must not end in half a character).
[[nodiscard]] inline std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes)
{
    if (text.size() <= max_bytes) return text;
    std::size_t end = max_bytes;
    // Step back over continuation bytes to the lead byte of the last character kept.
    std::size_t lead = end;
    while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0U) == 0x80U) --lead;
    if (lead > 0) {
        const auto first = static_cast<unsigned char>(text[lead - 1]);
        const std::size_t length = first < 0x80U ? 1 : first >= 0xF0U ? 4 : first >= 0xE0U ? 3 : first >= 0xC0U ? 2 : 1;
        if (lead - 1 + length > end) end = lead - 1;  // the last character does not fit whole
    }
    return text.substr(0, end);
}

}  // namespace cad_cal

#pragma once
// The pieces of pasted text that both panels read alike: blanks and separators (ASCII
// and the full-width forms of Chinese text), and numbers, as written and in the form
// the keypad's keys leave them on the entry.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace paste_text {

// The signs people copy from documents and web pages besides ASCII, as UTF-8.
inline constexpr std::string_view minus_sign = "\xE2\x88\x92";       // U+2212
inline constexpr std::string_view multiplication_sign = "\xC3\x97";  // U+00D7
inline constexpr std::string_view division_sign = "\xC3\xB7";        // U+00F7

// Byte length of the blank at pos (ASCII white space, the no-break space of web pages,
// the ideographic space), or 0.
[[nodiscard]] std::size_t blank_length(std::string_view text, std::size_t pos);

// Byte length of a separator that always parts statistics numbers at pos: a blank, a
// semicolon, also the full-width comma and semicolon and the ideographic comma; or 0.
// The ASCII comma is left out: it may also group a number's thousands (1,234.5).
[[nodiscard]] std::size_t separator_length(std::string_view text, std::size_t pos);

// Whether the character at pos is a comma that could group thousands: exactly three
// digits follow it, and no fourth.
[[nodiscard]] bool begins_thousands_group(std::string_view text, std::size_t pos);

// The text without blanks around it.
[[nodiscard]] std::string_view trimmed(std::string_view text);

// UTF-8 characters, as a user counts them.
[[nodiscard]] std::size_t character_count(std::string_view text);

// The whole character at pos, for quoting in a notice; empty for a blank, a control
// character or bytes that are no UTF-8, which would show as garbage.
[[nodiscard]] std::string_view printable_character_at(std::string_view text, std::size_t pos);

// A number as written, without its sign. The views point into the read text.
struct written_number {
    std::string_view integer_digits;  // with their thousands commas, if any (1,234)
    std::string_view fraction_digits;
    bool point = false;
    bool exponent = false;
    bool exponent_negative = false;
    std::string_view exponent_digits;
};

[[nodiscard]] constexpr bool is_number_start(char c)
{
    return (c >= '0' && c <= '9') || c == '.';
}

// Reads the number at pos (digits with at most one ".", at least one digit, then
// optionally "e" or "E", a sign and at least one digit) and moves pos past it. Nothing
// when the characters there are no such number. The integer digits may be grouped by
// commas as spreadsheets show them: a first group of one to three digits not starting
// with 0, then a comma and exactly three digits for each further group (1,234,567.5).
// A comma that begins no such group is not part of the number: reading stops before it
// (1,23 is the number 1 and then a comma).
[[nodiscard]] std::optional<written_number> read_number(std::string_view text, std::size_t& pos);

// The digit key ignores a fifth exponent digit: a pasted number with more is refused
// on the calculator panel and skipped on the statistics panel, never cut short.
inline constexpr std::size_t max_exponent_digits = 4;

// A number as the keys leave it on the entry: the digit keys drop leading zeros (0 0 7
// shows 7), the point key on a fresh entry shows "0.", Exp writes the exponent's sign
// and the exponent's digits replace its "0". Thousands commas are not typed.
struct keypad_number {
    std::string mantissa;  // what the digit and point keys type, without a sign
    bool negative = false;
    bool exponent = false;
    bool exponent_negative = false;
    std::string exponent_digits;  // without leading zeros, "0" at least

    [[nodiscard]] std::string text() const;
};

[[nodiscard]] keypad_number keypad_form(const written_number& written, bool negative);

}  // namespace paste_text

/*
 * Reads pasted text for both panels: which characters are blanks or separators, where a thousands
 * group begins, how to trim and count a UTF-8 text, and how to read a written number and put it in
 * the keypad's form. Blank and separator tests return a byte length, zero for none, so one call
 * both recognises and skips a multibyte character. read_number moves the caller's position past
 * what it reads, so callers scan from left to right; keypad_form then drops grouping commas and
 * leading zeros, and keypad_number::text writes that form out.
 */
#include "paste/paste_text.h"

#include "text_util.h"

#include <initializer_list>

namespace paste_text {

namespace {

constexpr std::string_view no_break_space = "\xC2\xA0";           // U+00A0
constexpr std::string_view ideographic_space = "\xE3\x80\x80";    // U+3000
constexpr std::string_view fullwidth_comma = "\xEF\xBC\x8C";      // U+FF0C
constexpr std::string_view fullwidth_semicolon = "\xEF\xBC\x9B";  // U+FF1B
constexpr std::string_view ideographic_comma = "\xE3\x80\x81";    // U+3001

// The length of the first listed prefix found at pos, so the list's order decides between
// overlapping prefixes; 0 when none matches.
std::size_t prefix_length(std::string_view text, std::size_t pos, std::initializer_list<std::string_view> prefixes)
{
    for (const std::string_view prefix : prefixes) {
        if (text.substr(pos).starts_with(prefix)) return prefix.size();
    }
    return 0;
}

std::size_t digits_end(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && cad_cal::is_ascii_digit(text[pos])) ++pos;
    return pos;
}

// The end of the integer digits at pos, their thousands commas included.
std::size_t integer_digits_end(std::string_view text, std::size_t pos)
{
    std::size_t end = digits_end(text, pos);
    const std::size_t first_group = end - pos;
    // Commas may follow only a first group of one to three digits not starting with 0: 1,234,567
    // is read to its end, while 1234,567 and 0,123 stop before the comma.
    if (first_group == 0 || first_group > 3 || text[pos] == '0') return end;
    while (begins_thousands_group(text, end)) end += 4;
    return end;
}

// Digits without their leading zeros, "0" when nothing else remains.
std::string_view significant(std::string_view digits)
{
    // "007" gives "7"; "000" and an empty text give "0".
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view("0") : digits.substr(first);
}

}  // namespace

std::size_t blank_length(std::string_view text, std::size_t pos)
{
    // pos must lie inside the text, since this byte is read unchecked.
    switch (text[pos]) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case '\v':
    case '\f':
        return 1;
    default:
        return prefix_length(text, pos, {no_break_space, ideographic_space});
    }
}

std::size_t separator_length(std::string_view text, std::size_t pos)
{
    // The ASCII comma is not a separator here; whether it separates is decided by the statistics
    // reader.
    if (text[pos] == ';') return 1;
    if (const std::size_t blank = blank_length(text, pos)) return blank;
    return prefix_length(text, pos, {fullwidth_comma, fullwidth_semicolon, ideographic_comma});
}

bool begins_thousands_group(std::string_view text, std::size_t pos)
{
    // A comma, exactly three digits, then a non-digit or the end: ",234" in "1,234.5" qualifies,
    // ",23" and ",2345" do not.
    return pos < text.size() && text[pos] == ',' && digits_end(text, pos + 1) == pos + 4;
}

std::string_view trimmed(std::string_view text)
{
    std::size_t first = 0;
    while (first < text.size()) {
        const std::size_t length = blank_length(text, first);
        if (length == 0) break;
        first += length;
    }
    std::size_t last = text.size();
    // Steps back one UTF-8 character at a time, so a multibyte blank at the end goes whole; an
    // all-blank text comes out empty.
    while (last > first) {
        const std::size_t start = cad_cal::utf8_character_start(text, last);
        if (start < first || blank_length(text, start) != last - start) break;
        last = start;
    }
    return text.substr(first, last - first);
}

std::size_t character_count(std::string_view text)
{
    std::size_t count = 0;
    // Continuation bytes are not counted, so each multibyte character counts once.
    for (const char c : text) {
        if (!cad_cal::is_utf8_continuation(c)) ++count;
    }
    return count;
}

std::string_view printable_character_at(std::string_view text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    // Only a visible ASCII character or a complete UTF-8 sequence with a valid lead byte is
    // returned; a space, a control, a stray continuation byte or a cut-off sequence gives an empty
    // view.
    if (lead > 0x20 && lead < 0x7F) length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (length == 0 || pos + length > text.size()) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if (!cad_cal::is_utf8_continuation(text[pos + i])) return {};
    }
    // The C1 controls (U+0080 to U+009F) show as nothing either.
    if (lead == 0xC2 && static_cast<unsigned char>(text[pos + 1]) < 0xA0) return {};
    return text.substr(pos, length);
}

// Whatever could still continue a number (a second point, an exponent without digits, a
// second exponent) makes it malformed instead of ending it early: 1.2.3 is a typing
// error, not 1.2 followed by .3.
std::optional<written_number> read_number(std::string_view text, std::size_t& pos)
{
    written_number number;
    std::size_t end = integer_digits_end(text, pos);
    number.integer_digits = text.substr(pos, end - pos);
    // A point needs no digits after it: "1." reads with an empty fraction and ".5" with empty
    // integer digits; only a number with neither is refused.
    if (end < text.size() && text[end] == '.') {
        number.point = true;
        const std::size_t fraction_start = end + 1;
        end = digits_end(text, fraction_start);
        number.fraction_digits = text.substr(fraction_start, end - fraction_start);
    }
    pos = end;
    if (number.integer_digits.empty() && number.fraction_digits.empty()) return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        number.exponent = true;
        ++pos;
        // The exponent's sign is optional, but its digits are not: "1e" and "1e+" are refused.
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            number.exponent_negative = text[pos] == '-';
            ++pos;
        }
        end = digits_end(text, pos);
        number.exponent_digits = text.substr(pos, end - pos);
        pos = end;
        if (number.exponent_digits.empty()) return std::nullopt;
    }
    if (pos < text.size() && (text[pos] == '.' || text[pos] == 'e' || text[pos] == 'E')) return std::nullopt;
    return number;
}

std::string keypad_number::text() const
{
    // The exponent's sign is always written, so negative 1.5 with exponent 3 gives "-1.5e+3".
    std::string text = negative ? "-" : "";
    text += mantissa;
    if (exponent) {
        text += exponent_negative ? "e-" : "e+";
        text += exponent_digits;
    }
    return text;
}

keypad_number keypad_form(const written_number& written, bool negative)
{
    keypad_number number;
    std::string integer;
    integer.reserve(written.integer_digits.size());
    for (const char c : written.integer_digits) {
        if (c != ',') integer.push_back(c);
    }
    // Fraction digits stay as written: "007.50" becomes "7.50" and ".5" becomes "0.5", since empty
    // integer digits give "0".
    number.mantissa = significant(integer);
    if (written.point) {
        number.mantissa += '.';
        number.mantissa += written.fraction_digits;
    }
    // ± leaves an entry of "0" alone, so -0 comes out as 0.
    number.negative = negative && number.mantissa != "0";
    number.exponent = written.exponent;
    number.exponent_negative = written.exponent_negative;
    // "1e007" gets exponent digits "7", so the four-digit limit counts significant digits only.
    if (written.exponent) number.exponent_digits = significant(written.exponent_digits);
    return number;
}

}  // namespace paste_text

#include "number_text.h"

#include "text_util.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <string>

#if defined(__GLIBC__)
#include <clocale>
#include <cstdlib>
#endif

namespace cad_cal {

namespace {

struct number_shape {
    bool has_mantissa_digit = false;
    bool matches = false;
};

// Checks the grammar; from_chars alone would also accept "inf", "nan" and hex forms.
number_shape check_shape(std::string_view text)
{
    number_shape shape;
    std::size_t pos = 0;
    bool has_point = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (is_ascii_digit(c)) {
            shape.has_mantissa_digit = true;
        } else if (c == '.' && !has_point) {
            has_point = true;
        } else {
            break;
        }
    }
    if (!shape.has_mantissa_digit && !has_point) return shape;
    if (pos < text.size()) {
        if (text[pos] != 'e' && text[pos] != 'E') return shape;
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        const std::size_t first_exponent_digit = pos;
        while (pos < text.size() && is_ascii_digit(text[pos])) ++pos;
        if (pos == first_exponent_digit || pos != text.size()) return shape;
    }
    shape.matches = true;
    return shape;
}

// from_chars reports both overflow and gradual underflow as out of range without
// giving a value. Decide which it was from the decimal magnitude.
extended out_of_range_value(std::string_view text)
{
#if defined(__GLIBC__)
    // glibc's strtold rounds correctly into the subnormal range too; the C locale
    // keeps "." as the decimal point.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (c_locale != locale_t{}) {
        const std::string copy(text);
        return strtold_l(copy.c_str(), nullptr, c_locale);
    }
#endif
    // Without a correctly rounding fallback: overflow is infinite, underflow zero.
    std::size_t pos = 0;
    bool seen_point = false;
    bool seen_significant = false;
    long long digits_before_point = 0;
    long long zeros_after_point = 0;
    for (; pos < text.size() && text[pos] != 'e' && text[pos] != 'E'; ++pos) {
        const char c = text[pos];
        if (c == '.') {
            seen_point = true;
        } else if (!seen_significant && c == '0') {
            if (seen_point) ++zeros_after_point;
        } else {
            if (!seen_point) ++digits_before_point;
            seen_significant = true;
        }
    }
    // Decimal position of the first significant digit relative to the point.
    const long long leading = digits_before_point > 0 ? digits_before_point : -zeros_after_point;
    const long long exponent = std::atoll(std::string(text.substr(pos + 1)).c_str());
    return leading + exponent > 0 ? std::numeric_limits<extended>::infinity() : 0.0L;
}

// Powers of ten that extended precision holds exactly (5^27 < 2^64).
constexpr std::size_t exact_power_count = 28;
constexpr auto exact_powers_of_ten = [] {
    std::array<extended, exact_power_count> powers{};
    extended p = 1;
    for (extended& slot : powers) {
        slot = p;
        p *= 10;
    }
    return powers;
}();

// Keypad numbers are short: with at most 19 significant digits the digits form an
// exact 64-bit integer, and one multiplication or division by an exact power of ten
// rounds correctly. This skips the general conversion, which dominates a short
// evaluation. Returns nothing when the text needs the general path.
std::optional<extended> parse_short_number(std::string_view text)
{
    std::uint64_t digits = 0;
    int significant = 0;
    int fraction_digits = 0;
    bool after_point = false;
    std::size_t pos = 0;
    for (; pos < text.size() && text[pos] != 'e' && text[pos] != 'E'; ++pos) {
        const char c = text[pos];
        if (c == '.') {
            after_point = true;
            continue;
        }
        if (after_point) ++fraction_digits;
        if (significant == 0 && c == '0') continue;
        if (++significant > 19) return std::nullopt;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    }
    int exponent = 0;
    if (pos < text.size()) {
        ++pos;
        bool negative = false;
        if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
        for (; pos < text.size(); ++pos) {
            exponent = exponent * 10 + (text[pos] - '0');
            if (exponent > 1000) return std::nullopt;
        }
        if (negative) exponent = -exponent;
    }
    const int scale = exponent - fraction_digits;
    const auto value = static_cast<extended>(digits);
    if (digits == 0) return value;
    if (scale >= 0 && scale < static_cast<int>(exact_power_count)) return value * exact_powers_of_ten[static_cast<std::size_t>(scale)];
    if (scale < 0 && -scale < static_cast<int>(exact_power_count)) return value / exact_powers_of_ten[static_cast<std::size_t>(-scale)];
    return std::nullopt;
}

}  // namespace

namespace {
std::string conversion_message(std::string_view text)
{
    constexpr std::string_view tail = "' is not a valid floating point value.";
    std::string message;
    message.reserve(text.size() + tail.size() + 1);
    message.push_back('\'');
    message.append(text);
    message.append(tail);
    return message;
}
}  // namespace

conversion_error::conversion_error(std::string_view text)
    : std::invalid_argument(conversion_message(text)), text_(text)
{
}

std::optional<extended> parse_number_text(std::string_view text)
{
    const number_shape shape = check_shape(text);
    if (!shape.matches) return std::nullopt;
    if (!shape.has_mantissa_digit) return 0.0L;  // "." and ".e5": a lone point is zero
    if (const std::optional<extended> quick = parse_short_number(text)) return quick;

    extended value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) return out_of_range_value(text);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

signed_number_text split_keypad_number(std::string_view text) noexcept
{
    signed_number_text number{false, text};
    std::string_view& body = number.body;
    while (!body.empty() && body.front() == ' ') body.remove_prefix(1);
    while (!body.empty() && body.back() == ' ') body.remove_suffix(1);
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        number.negative = body.front() == '-';
        body.remove_prefix(1);
    }
    return number;
}

namespace {
std::optional<extended> read_keypad_number(std::string_view text)
{
    const signed_number_text number = split_keypad_number(text);
    const std::optional<extended> value = parse_number_text(number.body);
    if (!value || std::isinf(*value)) return std::nullopt;
    return number.negative ? -*value : *value;
}
}  // namespace

extended text_to_number(std::string_view text)
{
    const std::optional<extended> value = read_keypad_number(text);
    if (!value) throw conversion_error(text);
    return *value;
}

extended text_to_number_or_zero(std::string_view text) noexcept
{
    return read_keypad_number(text).value_or(0.0L);
}

}  // namespace cad_cal

#include "statistics/exact_item.h"

#include "number_text.h"
#include "text_util.h"

#include <optional>
#include <string>

namespace {

// Far beyond item_digit_bound plus the length of any text held in memory, so that
// stopping the exponent here changes nothing but its overflow.
constexpr std::int64_t exponent_cap = std::int64_t{1} << 40;

// Where a number text's significant digits lie, found in one pass without building
// any integer: the bound is checked before anything costs more than the text.
struct number_digits {
    bool negative = false;
    std::string_view mantissa;  // the digits and the point before any exponent
    std::size_t first = std::string_view::npos;  // first digit other than 0, in mantissa
    std::size_t last = std::string_view::npos;   // last digit other than 0
    std::int64_t last_place = 0;   // that last digit stands for 10^last_place
    std::int64_t first_place = 0;  // and the first for 10^first_place

    [[nodiscard]] bool zero() const { return first == std::string_view::npos; }
};

std::int64_t read_exponent(std::string_view digits)
{
    std::int64_t exponent = 0;
    for (const char c : digits) {
        if (exponent < exponent_cap) exponent = exponent * 10 + (c - '0');
    }
    return exponent;
}

// The calculator's reading of a keypad number (cad_cal::text_to_number_or_zero):
// blanks around it, one optional sign, then the engine's grammar (digits with at most
// one point, at least a digit or the point, then maybe "e" or "E", a sign and digits).
// Nothing for a text that is no number.
std::optional<number_digits> scan_number(std::string_view text)
{
    const auto [negative, body] = cad_cal::split_keypad_number(text);
    number_digits number;
    number.negative = negative;
    std::size_t point = std::string_view::npos;
    std::size_t pos = 0;
    for (; pos < body.size(); ++pos) {
        const char c = body[pos];
        if (c == '.' && point == std::string_view::npos) {
            point = pos;
        } else if (!cad_cal::is_ascii_digit(c)) {
            break;
        } else if (c != '0') {
            if (number.zero()) number.first = pos;
            number.last = pos;
        }
    }
    number.mantissa = body.substr(0, pos);
    // A lone point is 0, with or without an exponent; no digit and no point is no number.
    if (number.mantissa.empty()) return std::nullopt;
    std::int64_t exponent = 0;
    if (pos < body.size()) {
        if (body[pos] != 'e' && body[pos] != 'E') return std::nullopt;
        ++pos;
        bool exponent_negative = false;
        if (pos < body.size() && (body[pos] == '+' || body[pos] == '-')) exponent_negative = body[pos++] == '-';
        const std::string_view digits = body.substr(pos);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        exponent = read_exponent(digits);
        if (exponent_negative) exponent = -exponent;
    }
    if (number.zero()) return number;

    // Places are counted in digits: the point, where it lies between, is no digit.
    const std::size_t end = number.mantissa.size();
    if (point == std::string_view::npos) point = end;
    const auto digits_between = [point](std::size_t from, std::size_t to) {
        return static_cast<std::int64_t>(to - from) - (from <= point && point < to ? 1 : 0);
    };
    const std::int64_t fraction_digits = point < end ? static_cast<std::int64_t>(end - point - 1) : 0;
    number.last_place = exponent - fraction_digits + digits_between(number.last + 1, end);
    number.first_place = number.last_place + digits_between(number.first, number.last + 1) - 1;
    return number;
}

bool within_bound(const number_digits& number)
{
    return number.zero() || (number.last_place >= -item_digit_bound && number.first_place <= item_digit_bound);
}

}  // namespace

exact_item read_exact_item(std::string_view text)
{
    const std::optional<number_digits> number = scan_number(text);
    if (!number || number->zero() || !within_bound(*number)) return {};

    std::string digits;
    for (std::size_t pos = number->first; pos <= number->last; ++pos) {
        if (number->mantissa[pos] != '.') digits.push_back(number->mantissa[pos]);
    }
    exact_item item{mpz_class(digits, 10), number->last_place};
    if (number->negative) item.significand = -item.significand;
    return item;
}

bool is_beyond_item_bound(std::string_view text)
{
    const std::optional<number_digits> number = scan_number(text);
    return number && !within_bound(*number);
}

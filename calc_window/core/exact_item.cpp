#include "exact_item.h"

#include "number_text.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

using cad_cal::extended;

// Far beyond any exponent of an item taken exactly (at most about 4951 plus the
// text's length), so stopping the exponent here changes nothing but its overflow.
constexpr std::int64_t exponent_cap = std::int64_t{1} << 40;

std::int64_t read_exponent(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t exponent = 0;
    for (const char c : text) {
        if (exponent < exponent_cap) exponent = exponent * 10 + (c - '0');
    }
    return negative ? -exponent : exponent;
}

}  // namespace

exact_item read_exact_item(std::string_view text)
{
    // The calculator's reading of a keypad number (cad_cal::text_to_number_or_zero):
    // blanks around it, then one optional sign before the number text.
    const auto [negative, body] = cad_cal::split_keypad_number(text);
    // The engine checks the grammar and says whether the value fits the extended range.
    const std::optional<extended> reading = cad_cal::parse_number_text(body);
    if (!reading || std::isinf(*reading) || *reading == 0) return {};

    // The grammar holds: digits and at most one point, then maybe "e" and an exponent.
    std::string digits;
    std::int64_t fraction_digits = 0;
    bool after_point = false;
    std::size_t pos = 0;
    for (; pos < body.size() && body[pos] != 'e' && body[pos] != 'E'; ++pos) {
        const char c = body[pos];
        if (c == '.') {
            after_point = true;
            continue;
        }
        if (after_point) ++fraction_digits;
        if (digits.empty() && c == '0') continue;
        digits.push_back(c);
    }
    std::int64_t exponent = pos < body.size() ? read_exponent(body.substr(pos + 1)) : 0;
    exponent -= fraction_digits;
    // The reading is not 0, so a digit other than 0 is there.
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    exact_item item{mpz_class(digits, 10), exponent};
    if (negative) item.significand = -item.significand;
    return item;
}

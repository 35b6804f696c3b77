#include "number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

using cad_cal::extended;

// Both conversions right-align their texts for NaN and infinities in this width;
// the entry line shows those blanks.
constexpr std::size_t field_width = 20;
constexpr int fraction_places = 18;
constexpr int significant_places = 18;
// A rounded value with more integer digits than this leaves the plain fixed form.
constexpr int max_integer_digits = 18;
constexpr std::size_t min_exponent_digits = 3;
// Values this close to an integer are shown as the integer, so that a result that
// carries the rounding errors of earlier steps (0.1 * 3 - 0.3) shows as 0.
constexpr extended integer_snap = 1e-11L;

std::string right_aligned(std::string_view text)
{
    std::string out(text.size() < field_width ? field_width - text.size() : 0, ' ');
    out += text;
    return out;
}

// The text both conversions give a value without digits; empty for finite values.
std::string non_finite_text(extended value)
{
    if (std::isnan(value)) return right_aligned("NAN");
    if (std::isinf(value)) return right_aligned(value < 0 ? "-INF" : "INF");
    return {};
}

// Negative zero is written without its sign: it compares equal to zero and must
// not show as "-0" anywhere.
std::string sign_of(extended value)
{
    return value < 0 ? "-" : "";
}

// A finite magnitude rounded once to 18 significant digits: the digits without
// point, and the decimal exponent of the first one (1234.5 -> "123450...0", 3).
// Zero gives 18 zeros and exponent 0.
struct significant_digits {
    std::string digits;
    int exponent = 0;
};

significant_digits round_to_significant(extended magnitude)
{
    std::array<char, 48> buffer{};  // "d." + 17 digits + "e-4951": 26 characters at most
    const auto converted = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                         std::chars_format::scientific, significant_places - 1);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(converted.ptr - buffer.data()));
    const std::size_t e_pos = text.find('e');

    significant_digits result;
    result.digits += text.front();
    result.digits += text.substr(2, e_pos - 2);
    std::string_view exponent = text.substr(e_pos + 1);
    if (exponent.front() == '+') exponent.remove_prefix(1);  // from_chars takes only "-"
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
    return result;
}

// Below 1 the 18th decimal place comes before the 18th significant digit, so the
// value is rounded there, straight from the exact value.
std::string fixed_below_one(extended magnitude)
{
    std::array<char, 32> buffer{};  // "0." or "1." and 18 digits
    const auto converted = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                         std::chars_format::fixed, fraction_places);
    return std::string(buffer.data(), converted.ptr);
}

// From 1 on the 18th significant digit comes first. The digits are rounded there
// once and then laid out, never rounded again at the decimal places.
std::string fixed_from_one(extended magnitude)
{
    const significant_digits rounded = round_to_significant(magnitude);
    const std::string_view digits = rounded.digits;
    const auto integer_digits = static_cast<std::size_t>(rounded.exponent) + 1;

    if (integer_digits > max_integer_digits) {
        const std::string_view kept = digits.substr(0, digits.find_last_not_of('0') + 1);
        std::string text(1, kept.front());
        if (kept.size() > 1) {
            text += '.';
            text += kept.substr(1);
        }
        return text + 'E' + std::to_string(rounded.exponent);
    }
    std::string fraction(digits.substr(integer_digits));
    fraction.resize(fraction_places, '0');
    return std::string(digits.substr(0, integer_digits)) + '.' + fraction;
}

// The exponent marker becomes "e"; an unsigned exponent gains a "+". Texts with
// more than one "e" do not occur; all of them would gain the "+".
void normalise_exponent(std::string& text)
{
    const std::size_t e_pos = text.find('E');
    if (e_pos == std::string::npos) return;
    text[e_pos] = 'e';
    if (e_pos + 1 < text.size() && (text[e_pos + 1] == '+' || text[e_pos + 1] == '-')) return;

    std::string signed_text;
    for (const char c : text) {
        signed_text += c;
        if (c == 'e') signed_text += '+';
    }
    text = std::move(signed_text);
}

}  // namespace

std::string fixed_conversion(extended value)
{
    if (std::string special = non_finite_text(value); !special.empty()) return special;
    const extended magnitude = std::fabs(value);
    return sign_of(value) + (magnitude < 1 ? fixed_below_one(magnitude) : fixed_from_one(magnitude));
}

std::string exponent_conversion(extended value)
{
    if (std::string special = non_finite_text(value); !special.empty()) return special;
    const significant_digits rounded = round_to_significant(std::fabs(value));

    std::string exponent = std::to_string(std::abs(rounded.exponent));
    if (exponent.size() < min_exponent_digits) exponent.insert(0, min_exponent_digits - exponent.size(), '0');

    std::string text = sign_of(value);
    text += rounded.digits.front();
    text += '.';
    text += std::string_view(rounded.digits).substr(1);
    text += 'E';
    text += rounded.exponent < 0 ? '-' : '+';
    return text + exponent;
}

std::string trim_zeros(std::string_view text)
{
    const std::size_t e_pos = text.find('E');
    const std::string_view mantissa = text.substr(0, e_pos);
    const std::string_view exponent_part = e_pos == std::string_view::npos ? std::string_view{} : text.substr(e_pos);

    std::size_t kept = mantissa.size();
    while (kept > 0 && mantissa[kept - 1] == '0') --kept;
    if (kept > 0 && mantissa[kept - 1] == '.') --kept;

    std::string result(mantissa.substr(0, kept));
    result += exponent_part;
    normalise_exponent(result);
    return result;
}

std::string format_scientific(extended value)
{
    std::string text = exponent_conversion(value);
    // Only the blank-padded NaN and infinity texts lack a point; they are shown as
    // they are. trim_zeros leaves the exponent part alone, so the whole text can go in.
    if (text.find('.') == std::string::npos) return text;
    return trim_zeros(text);
}

std::string format_number(extended value, bool fe_mode)
{
    if (fe_mode) return format_scientific(value);

    // Values beyond the 64-bit range, NaN and infinities give -2^63 here and are
    // far from it, so they never take the integer path.
    const std::int64_t nearest = cad_cal::round_to_integer(value);
    const extended distance = std::fabs(value - static_cast<extended>(nearest));
    if (cad_cal::tolerant_compare(distance, integer_snap) == cad_cal::comparison::smaller) {
        return std::to_string(nearest);
    }

    std::string text = fixed_conversion(value);
    if (text.find("INF") != std::string::npos) return std::string(overflow_text);
    // Without a point the text is NaN's, or an exponent form with a single
    // significant digit (1E20), and is shown as the conversion wrote it.
    if (text.find('.') != std::string::npos) return trim_zeros(text);
    return text;
}

std::string exact_text(extended value)
{
    std::array<char, 64> buffer{};  // the longest round-trip text is about 30 characters
    const auto converted = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), converted.ptr);
}

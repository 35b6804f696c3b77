#include "formatting/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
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
// Fixed form shows at least this many of the 18 significant digits (all of them
// when fewer are not zero): no value loses more to the shorter form than the last
// three digits, where the rounding errors of earlier steps live.
constexpr int kept_significant_places = 15;
// A value this close to a whole number, and equal to it in its first 15 significant
// digits, is shown as that number: 2.99999999999999988 (an error in the 16th digit
// of an earlier step) shows as 3. The second condition keeps 3.000000000005 from
// losing the digits that make it what it is; and no value but 0 itself shows as 0.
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

// A finite magnitude rounded once to 18 (or `places`) significant digits: the digits
// without point, and the decimal exponent of the first one (1234.5 -> "123450...0",
// 3). Zero gives zeros and exponent 0.
struct significant_digits {
    std::string digits;
    int exponent = 0;
};

significant_digits round_to_significant(extended magnitude, int places = significant_places)
{
    std::array<char, 48> buffer{};  // "d." + 17 digits + "e-4951": 26 characters at most
    const auto converted = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                         std::chars_format::scientific, places - 1);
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

// The digits up to the last one that is not zero, with a point after the first when
// more follow: "150000" -> "1.5", "100" -> "1". Zero digits give "0".
std::string significant_mantissa(std::string_view digits)
{
    const std::size_t last = digits.find_last_not_of('0');
    const std::string_view kept = digits.substr(0, last == std::string_view::npos ? 1 : last + 1);
    std::string text(1, kept.front());
    if (kept.size() > 1) {
        text += '.';
        text += kept.substr(1);
    }
    return text;
}

// From 1 on the 18th significant digit comes first. The digits are rounded there
// once and then laid out, never rounded again at the decimal places.
std::string fixed_from_one(extended magnitude)
{
    const significant_digits rounded = round_to_significant(magnitude);
    const std::string_view digits = rounded.digits;
    const auto integer_digits = static_cast<std::size_t>(rounded.exponent) + 1;

    if (integer_digits > max_integer_digits) {
        return significant_mantissa(digits) + 'E' + std::to_string(rounded.exponent);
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

// The whole number a finite value is shown as, if any: its nearest 64-bit integer,
// when within the snap distance and equal to the value in 15 significant digits.
// Zero is never a nearby whole number: only an exact zero shows as 0.
std::optional<std::int64_t> shown_whole_number(extended value)
{
    // Values beyond the 64-bit range, NaN and infinities give -2^63 here and are
    // far from it, so they never take the integer path.
    const std::int64_t nearest = cad_cal::round_to_integer(value);
    const auto whole = static_cast<extended>(nearest);
    if (value == whole) return nearest;
    if (nearest == 0) return std::nullopt;
    const extended distance = std::fabs(value - whole);
    if (cad_cal::tolerant_compare(distance, integer_snap) != cad_cal::comparison::smaller) return std::nullopt;
    const significant_digits value_digits = round_to_significant(std::fabs(value), kept_significant_places);
    const significant_digits whole_digits = round_to_significant(std::fabs(whole), kept_significant_places);
    if (value_digits.digits != whole_digits.digits || value_digits.exponent != whole_digits.exponent) {
        return std::nullopt;
    }
    return nearest;
}

// Whether 18 decimal places reach the first 15 significant digits of a magnitude
// below 1 (all of them when its 18-digit rounding has fewer that are not zero).
bool decimal_places_keep_digits(extended magnitude)
{
    const significant_digits rounded = round_to_significant(magnitude);
    const auto nonzero_digits = static_cast<int>(rounded.digits.find_last_not_of('0') + 1);
    const int needed = std::min(nonzero_digits, kept_significant_places);
    // The n-th significant digit stands at the (n - 1 - exponent)-th decimal place.
    return needed - 1 - rounded.exponent <= fraction_places;
}

// A magnitude below 1 whose digits lie beyond the 18th decimal place, written as
// the large values are, with a signed exponent: 1.3252e-33, 1e-19.
std::string small_exponent_form(extended magnitude)
{
    const significant_digits rounded = round_to_significant(magnitude);
    return significant_mantissa(rounded.digits) + "e-" + std::to_string(-rounded.exponent);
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

    if (value == 0) return "0";  // negative zero too
    if (const std::optional<std::int64_t> whole = shown_whole_number(value)) return std::to_string(*whole);
    const extended magnitude = std::fabs(value);
    if (magnitude < 1 && !decimal_places_keep_digits(magnitude)) {
        return sign_of(value) + small_exponent_form(magnitude);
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

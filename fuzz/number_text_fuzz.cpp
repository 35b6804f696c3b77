// Number texts both ways: arbitrary texts through the conversions, and arbitrary
// extended values through the display formats and back.

#include "cad_cal.h"
#include "formatting/number_format.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

using cad_cal::extended;

void check(bool condition)
{
    if (!condition) std::abort();
}

void check_conversions(std::string_view text)
{
    bool converted = true;
    extended value = 0;
    try {
        value = cad_cal::text_to_number(text);
    } catch (const cad_cal::conversion_error& error) {
        converted = false;
        check(error.text() == text);
    }
    const extended or_zero = cad_cal::text_to_number_or_zero(text);
    if (converted) {
        check(!std::isinf(value));
        check(std::isnan(value) ? std::isnan(or_zero) : or_zero == value);
    } else {
        check(or_zero == 0);
    }
}

// Texts that are no numbers by design: the overflow message, NaN and infinities.
bool is_number_text(const std::string& text)
{
    return text.find("INF") == std::string::npos && text.find("NAN") == std::string::npos &&
           text != overflow_text;
}

extended unit_at(int exponent)
{
    return std::pow(10.0L, static_cast<extended>(exponent));
}

// The decimal exponent written after a display text's "e" or "E" (0 without one).
int decimal_exponent(const std::string& text)
{
    const std::size_t e = text.find_first_of("eE");
    return e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1 + (text[e + 1] == '+' ? 1 : 0));
}

void check_scientific(extended value)
{
    const std::string text = format_number(value, true);
    check(is_number_text(text));
    extended back = 0;
    try {
        back = cad_cal::text_to_number(text);
    } catch (const cad_cal::conversion_error&) {
        // Only the largest values round up beyond the range in 18 digits.
        check(std::fabs(value) > 1.18e4932L);
        return;
    }
    const extended half_unit = unit_at(decimal_exponent(text) - 17) / 2;
    const extended slack = std::nextafter(std::fabs(value), std::numeric_limits<extended>::infinity()) - std::fabs(value);
    check(std::fabs(back - value) <= half_unit * 1.000001L + slack);
}

void check_fixed(extended value)
{
    const std::string text = format_number(value, false);
    if (!is_number_text(text)) {
        check(std::isinf(value) || text.find("INF") == std::string::npos);
        return;
    }
    extended back = 0;
    try {
        back = cad_cal::text_to_number(text);
    } catch (const cad_cal::conversion_error&) {
        check(std::fabs(value) > 1.18e4932L);  // rounded up beyond the range, as above
        return;
    }
    const std::size_t point = text.find('.');
    const std::size_t e = text.find_first_of("eE");
    int last_place = 0;  // the decimal exponent of the last digit shown
    if (e != std::string::npos) {
        const std::size_t digits_after_point = point == std::string::npos ? 0 : e - point - 1;
        last_place = decimal_exponent(text) - static_cast<int>(digits_after_point);
    } else if (point != std::string::npos) {
        last_place = -static_cast<int>(text.size() - point - 1);
    }
    const extended half_unit = unit_at(last_place) / 2;
    const extended slack = std::nextafter(std::fabs(value), std::numeric_limits<extended>::infinity()) - std::fabs(value);
    const bool near = std::fabs(back - value) <= half_unit * 1.000001L + slack;
    // Values within 1e-11 of a whole number show as that number.
    const bool snapped = point == std::string::npos && e == std::string::npos && std::fabs(back - value) < 1.0000001e-11L;
    check(near || snapped);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_conversions(text);

    // Ten bytes are an extended value, unless their explicit integer bit contradicts
    // the exponent (encodings the arithmetic never produces).
    if (size >= 10) {
        const bool integer_bit = (data[7] & 0x80U) != 0;
        const bool zero_exponent = data[8] == 0 && (data[9] & 0x7FU) == 0;
        if (integer_bit == zero_exponent) return 0;
        extended value = 0;
        std::memcpy(&value, data, 10);
        if (std::isfinite(value)) {
            check_scientific(value);
            check_fixed(value);
        } else {
            check(!is_number_text(format_number(value, true)));
            check(!is_number_text(format_number(value, false)));
        }
    }
    return 0;
}

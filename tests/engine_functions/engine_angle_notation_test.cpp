// The degree-minute-second conversions: "DEG" reads D.MMSS and gives decimal degrees,
// "DMS" gives D.MMSS from decimal degrees, both from the argument's shown decimal digits.

#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine/engine_test_support.h"
#include "engine_functions/engine_function_support.h"
#include "number_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace engine_test;
using engine_test::nan;  // not the C library's nan()
using engine_test::show;

constexpr std::int32_t degrees = cad_cal::angle_degrees;
constexpr std::int32_t radians = cad_cal::angle_radians;
constexpr std::int32_t gradians = cad_cal::angle_gradians;

// A value's 18 significant digits, as the display rounds them: "1.25822222222222222e+01".
std::string eighteen_digits(extended value)
{
    std::array<char, 48> buffer{};
    const auto converted =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 17);
    return std::string(buffer.data(), converted.ptr);
}

extended apply(std::string_view function, extended x)
{
    cad_cal::Engine engine;
    const extended result = engine.apply_function(std::string(function), x);
    EXPECT_FALSE(engine.engine_failed) << function << "(" << show(x) << ")";
    return result;
}

// Arguments are the extended values nearest to the decimals written, as typed.
// Expected values are the exact results, worked out by hand in fractions (45.3 is
// 45 + 30/60; 12.3456 is 12 + 34/60 + 56/3600 = 12.58222...) and written with enough
// digits to name the extended value nearest to them.
TEST(angle_notation, conversions_use_the_shown_digits)
{
    const function_case cases[] = {
        {"deg_half_is_thirty_minutes", "DEG", degrees, 30.5L, 30.8333333333333333333333333L, 0},
        {"deg_negative_keeps_its_sign", "DEG", degrees, -30.5L, -30.8333333333333333333333333L, 0},
        // The binary 30.3 lies below its decimal; its digits still say 30 minutes.
        {"deg_thirty_minutes_held_below_decimal", "DEG", degrees, 30.3L, 30.5L, 0},
        {"deg_forty_five_thirty", "DEG", degrees, 45.3L, 45.5L, 0},
        {"deg_negative_forty_five_thirty", "DEG", degrees, -45.3L, -45.5L, 0},
        {"deg_with_seconds", "DEG", degrees, 12.3456L, 12.5822222222222222222222222L, 0},
        {"deg_second_fraction", "DEG", degrees, 1.000036L, 1.0001L, 0},
        // Minutes and seconds of 60 or more are read as they are written.
        {"deg_minutes_beyond_fifty_nine", "DEG", degrees, 10.75L, 11.25L, 0},
        {"deg_seconds_beyond_fifty_nine", "DEG", degrees, 10.0075L, 10.0208333333333333333333333L, 0},
        {"deg_zero", "DEG", degrees, 0.0L, 0.0L, 0},
        {"deg_below_one_second", "DEG", degrees, 1e-30L, 2.77777777777777777777777778e-30L, 0},
        // No 32-bit product or integer part wraps.
        {"deg_beyond_32_bit_product", "DEG", degrees, 214749.5L, 214749.833333333333333333333L, 0},
        {"deg_beyond_32_bit_product_minutes", "DEG", degrees, 214749.3L, 214749.5L, 0},
        {"deg_degrees_beyond_32_bits", "DEG", degrees, 3e9L + 0.5L, 3000000000.83333333333333333L, 0},
        // From 1e17 on the 18 digits show no decimals: whole degrees, unchanged, even
        // where the binary value has a fraction the display does not show.
        {"deg_without_shown_decimals", "DEG", degrees, 1e17L + 0.5L, 1e17L + 0.5L, 0},
        {"deg_huge", "DEG", degrees, 1e20L, 1e20L, 0},
        {"deg_beyond_64_bits", "DEG", degrees, -1e30L, -1e30L, 0},
        {"deg_infinity", "DEG", degrees, inf, nan, 0},
        {"deg_negative_infinity", "DEG", degrees, -inf, nan, 0},
        {"deg_nan", "DEG", degrees, nan, nan, 0},

        {"dms_half_is_thirty_minutes", "DMS", degrees, 30.5L, 30.3L, 0},
        {"dms_negative_keeps_its_sign", "DMS", degrees, -30.5L, -30.3L, 0},
        {"dms_eighteen_minutes", "DMS", degrees, 30.3L, 30.18L, 0},
        {"dms_twelve_minutes", "DMS", degrees, 10.2L, 10.12L, 0},
        {"dms_below_one_degree", "DMS", degrees, 0.1L, 0.06L, 0},
        {"dms_seconds_with_fraction", "DMS", degrees, 1.0001L, 1.000036L, 0},
        // 10 1/3 shows as 10.3333333333333333: 19 minutes 59.99999999999988 seconds, 60
        // seconds at the argument's last place, carried to a minute.
        {"dms_rounded_seconds_carry_to_minutes", "DMS", degrees, 10.0L + 1.0L / 3.0L, 10.2L, 0},
        // 10.9999999999999999: 59 minutes 59.9999999999996 seconds, carried twice.
        {"dms_rounded_minutes_carry_to_degrees", "DMS", degrees, 10.9999999999999999L, 11.0L, 0},
        // 0.000102777777777777778 is 0.37 seconds and 1e-21 more, which its own last
        // place (the 21st decimal) does not hold: the result stops there too.
        {"dms_keeps_no_more_places_than_its_argument", "DMS", degrees, 0.000102777777777777778L, 0.000037L, 0},
        {"dms_below_one_second", "DMS", degrees, 1e-30L, 3.6e-31L, 0},
        {"dms_degrees_beyond_32_bits", "DMS", degrees, 3e9L + 0.75L, 3000000000.45L, 0},
        // 17 integer digits leave one decimal: tens of minutes, 0.7 degrees is 42 minutes.
        {"dms_one_shown_decimal", "DMS", degrees, 12345678901234567.7L, 12345678901234567.4L, 0},
        {"dms_huge", "DMS", degrees, 1e20L, 1e20L, 0},
        {"dms_infinity", "DMS", degrees, inf, nan, 0},
        {"dms_nan", "DMS", degrees, nan, nan, 0},

        // Plain numbers: the angle unit does not matter.
        {"deg_in_radians", "DEG", radians, 30.3L, 30.5L, 0},
        {"dms_in_gradians", "DMS", gradians, 30.5L, 30.3L, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(function_trace(c));
        expect_function(c);
    }
}

// The display's view of the results: their 18 significant digits.
TEST(angle_notation, results_show_their_decimal_digits)
{
    struct shown_case {
        std::string_view name, function, typed, shown;
    };
    const shown_case cases[] = {
        {"deg_forty_five_thirty", "DEG", "45.3", "4.55000000000000000e+01"},
        {"deg_thirty_thirty", "DEG", "30.3", "3.05000000000000000e+01"},
        {"deg_with_seconds", "DEG", "12.3456", "1.25822222222222222e+01"},
        {"dms_twelve_minutes", "DMS", "10.2", "1.01200000000000000e+01"},
        {"dms_eighteen_minutes", "DMS", "30.3", "3.01800000000000000e+01"},
        {"dms_six_minutes", "DMS", "0.1", "6.00000000000000000e-02"},
        {"dms_third_of_a_degree", "DMS", "0.333333333333333333", "2.00000000000000000e-01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + std::string(c.function) + "(" + std::string(c.typed) + ")");
        EXPECT_EQ(eighteen_digits(apply(c.function, cad_cal::text_to_number(c.typed))), c.shown);
    }
}

// Every angle typed as D.MMSS with minutes and seconds below 60 comes back as typed
// from "DEG" and then "DMS", in all its 18 digits: whole and fractional seconds, small
// and large degrees, either sign.
TEST(angle_notation, dms_of_deg_gives_back_the_typed_angle)
{
    constexpr std::array<std::string_view, 13> whole_degrees = {
        "0", "1", "2", "9", "10", "29", "45", "89", "179", "359", "1000", "214749", "3000000000",
    };
    constexpr std::array<std::string_view, 4> second_fractions = {"", "5", "25", "1234"};
    std::vector<std::string> failures;
    for (const std::string_view d : whole_degrees) {
        for (int minutes = 0; minutes < 60; ++minutes) {
            for (int seconds = 0; seconds < 60; ++seconds) {
                for (const std::string_view fraction : second_fractions) {
                    std::string typed(d);
                    typed += '.';
                    typed += static_cast<char>('0' + minutes / 10);
                    typed += static_cast<char>('0' + minutes % 10);
                    typed += static_cast<char>('0' + seconds / 10);
                    typed += static_cast<char>('0' + seconds % 10);
                    typed += fraction;
                    if ((minutes + seconds) % 2 == 1) typed.insert(0, "-");
                    const extended x = cad_cal::text_to_number(typed);
                    const extended back = apply("DMS", apply("DEG", x));
                    if (eighteen_digits(back) != eighteen_digits(x) && failures.size() < 10) {
                        failures.push_back(typed + " came back as " + eighteen_digits(back));
                    }
                }
            }
        }
    }
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

}  // namespace

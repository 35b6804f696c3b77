// The values the engine gives without a full MPFR function: the rational sines,
// cosines and tangents at whole fractions of a turn, the powers whose exact value fits
// the extended type, and the logarithms of powers of two. Each row checks the value the engine gives, zeros' signs included, and
// whether the exact shortcut answered it: a shortcut that answered a row it cannot
// prove exact would be a wrong digit waiting, one that answered nothing a lost speed-up.
//
// Expected values: exact ones by hand; the others are the exact function of the
// extended argument rounded once to 64 bits, computed once at 400 bits by other
// formulas (the sine of x * pi / 180, a power as exp(e * ln b)) and written with 21
// digits, which name one extended value.

#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine/engine_test_support.h"
#include "exact_results.h"
#include "mpfr_functions.h"
#include "numeric.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace engine_test;
using engine_test::nan;  // not the C library's nan()
using engine_test::show;

enum class route { exact, mpfr };

struct angle_case {
    std::string_view name, function;
    std::int32_t unit;
    extended x, expected;
    route by;
};

// 30 * (2^59 + 1): a whole number of twelfths of a turn far beyond 2^64 ulps of 30,
// and 2^59 + 1 twelfths is 9 twelfths on from a whole number of turns (270 degrees).
constexpr extended far_three_quarters = 17293822569102704670.0L;
// 90 * 2^100: a whole number of turns.
constexpr extended far_whole_turns = 0x1.68p106L;

std::optional<extended> exact_of_turn(std::string_view function, extended x, std::int32_t unit)
{
    const unsigned long turn = unit == degrees ? 360 : 400;
    if (function == "SIN") return cad_cal::exact_sine(x, turn);
    if (function == "COS") return cad_cal::exact_cosine(x, turn);
    return cad_cal::exact_tangent(x, turn);
}

TEST(exact_results, rational_sines_cosines_and_tangents_at_whole_fractions_of_a_turn)
{
    const angle_case cases[] = {
        // The sine: odd, so a zero takes x's sign, as MPFR's does.
        {"sine_thirty", "SIN", degrees, 30.0L, 0.5L, route::exact},
        {"sine_minus_thirty", "SIN", degrees, -30.0L, -0.5L, route::exact},
        {"sine_hundred_fifty", "SIN", degrees, 150.0L, 0.5L, route::exact},
        {"sine_two_hundred_ten", "SIN", degrees, 210.0L, -0.5L, route::exact},
        {"sine_three_hundred_thirty", "SIN", degrees, 330.0L, -0.5L, route::exact},
        {"sine_right_angle", "SIN", degrees, 90.0L, 1.0L, route::exact},
        {"sine_minus_right_angle", "SIN", degrees, -90.0L, -1.0L, route::exact},
        {"sine_minus_three_right_angles", "SIN", degrees, -270.0L, 1.0L, route::exact},
        {"sine_zero", "SIN", degrees, 0.0L, 0.0L, route::exact},
        {"sine_minus_zero", "SIN", degrees, -0.0L, -0.0L, route::exact},
        {"sine_half_turn", "SIN", degrees, 180.0L, 0.0L, route::exact},
        {"sine_minus_half_turn", "SIN", degrees, -180.0L, -0.0L, route::exact},
        {"sine_minus_whole_turn", "SIN", degrees, -360.0L, -0.0L, route::exact},
        {"sine_many_turns_on", "SIN", degrees, 3600000000030.0L, 0.5L, route::exact},
        {"sine_far_three_quarters", "SIN", degrees, far_three_quarters, -1.0L, route::exact},
        {"sine_far_whole_turns", "SIN", degrees, -far_whole_turns, -0.0L, route::exact},
        // The cosine: even, its zeros are +0.
        {"cosine_sixty", "COS", degrees, 60.0L, 0.5L, route::exact},
        {"cosine_minus_sixty", "COS", degrees, -60.0L, 0.5L, route::exact},
        {"cosine_hundred_twenty", "COS", degrees, 120.0L, -0.5L, route::exact},
        {"cosine_right_angle", "COS", degrees, 90.0L, 0.0L, route::exact},
        {"cosine_minus_right_angle", "COS", degrees, -90.0L, 0.0L, route::exact},
        {"cosine_three_right_angles", "COS", degrees, 270.0L, 0.0L, route::exact},
        {"cosine_half_turn", "COS", degrees, 180.0L, -1.0L, route::exact},
        {"cosine_minus_zero", "COS", degrees, -0.0L, 1.0L, route::exact},
        {"cosine_far_three_quarters", "COS", degrees, far_three_quarters, 0.0L, route::exact},
        // The tangent: odd; at a half turn sin/cos is +0/-1 = -0.
        {"tangent_forty_five", "TAN", degrees, 45.0L, 1.0L, route::exact},
        {"tangent_minus_forty_five", "TAN", degrees, -45.0L, -1.0L, route::exact},
        {"tangent_hundred_thirty_five", "TAN", degrees, 135.0L, -1.0L, route::exact},
        {"tangent_two_hundred_twenty_five", "TAN", degrees, 225.0L, 1.0L, route::exact},
        {"tangent_half_turn", "TAN", degrees, 180.0L, -0.0L, route::exact},
        {"tangent_minus_half_turn", "TAN", degrees, -180.0L, 0.0L, route::exact},
        {"tangent_minus_whole_turn", "TAN", degrees, -360.0L, -0.0L, route::exact},
        {"tangent_minus_zero", "TAN", degrees, -0.0L, -0.0L, route::exact},
        // Gradians: only the quarter turns are rational for the sine and cosine (a
        // twelfth of 400 is no extended value), the eighths for the tangent.
        {"gradian_sine_right_angle", "SIN", gradians, 100.0L, 1.0L, route::exact},
        {"gradian_sine_three_right_angles", "SIN", gradians, 300.0L, -1.0L, route::exact},
        {"gradian_sine_minus_half_turn", "SIN", gradians, -200.0L, -0.0L, route::exact},
        {"gradian_cosine_half_turn", "COS", gradians, 200.0L, -1.0L, route::exact},
        {"gradian_cosine_right_angle", "COS", gradians, 100.0L, 0.0L, route::exact},
        {"gradian_tangent_fifty", "TAN", gradians, 50.0L, 1.0L, route::exact},
        {"gradian_tangent_hundred_fifty", "TAN", gradians, 150.0L, -1.0L, route::exact},
        {"gradian_tangent_half_turn", "TAN", gradians, 200.0L, -0.0L, route::exact},
        // Irrational values and the neighbours of the exact angles stay with MPFR.
        {"sine_sixty_is_irrational", "SIN", degrees, 60.0L, 8.660254037844386467869e-01L, route::mpfr},
        {"cosine_thirty_is_irrational", "COS", degrees, 30.0L, 8.660254037844386467869e-01L, route::mpfr},
        {"gradian_sine_fifty_is_irrational", "SIN", gradians, 50.0L, 7.07106781186547524382e-01L, route::mpfr},
        {"cosine_just_above_sixty", "COS", degrees, std::nextafter(60.0L, 61.0L), 0.5L - 0x1p-64L, route::mpfr},
        {"sine_just_below_half_turn", "SIN", degrees, std::nextafter(180.0L, 0.0L),
         2.422130901394883263514e-19L, route::mpfr},
        // Radians keep MPFR's functions of the radian argument: 30 and 180 are ordinary.
        {"radian_sine_thirty", "SIN", radians, 30.0L, -9.880316240928617900095e-01L, route::mpfr},
        {"radian_sine_hundred_eighty", "SIN", radians, 180.0L, -8.011526357338304777300e-01L, route::mpfr},
        {"radian_sine_minus_zero", "SIN", radians, -0.0L, -0.0L, route::mpfr},
        {"radian_cosine_zero", "COS", radians, 0.0L, 1.0L, route::mpfr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + std::string(c.function) + "(" + show(c.x) + "), angle unit " +
                     std::to_string(c.unit));
        messaging_engine run(c.unit);
        EXPECT_TRUE(identical(run.engine.apply_function(std::string(c.function), c.x), c.expected));
        EXPECT_FALSE(run.engine.engine_failed);
        if (c.unit == radians) continue;  // no turn: the shortcut is never asked
        const std::optional<extended> exact = exact_of_turn(c.function, c.x, c.unit);
        EXPECT_EQ(exact.has_value(), c.by == route::exact);
        if (exact) {
            EXPECT_TRUE(identical(*exact, c.expected));
        }
    }
}

// Where the shortcut must stay silent although the engine has an answer or a message.
TEST(exact_results, no_angle_shortcut_for_poles_or_values_that_are_no_angle)
{
    struct silent_case {
        std::string_view name, function;
        extended x;
        unsigned long turn;
    };
    const silent_case cases[] = {
        {"tangent_pole", "TAN", 90.0L, 360},
        {"tangent_pole_below", "TAN", -270.0L, 360},
        {"gradian_tangent_pole", "TAN", 300.0L, 400},
        {"infinity", "SIN", inf, 360},
        {"minus_infinity", "COS", -inf, 360},
        {"not_a_number", "TAN", nan, 400},
        {"gradian_thirty_is_no_twelfth", "SIN", 30.0L, 400},
        {"smallest_subnormal", "SIN", 0x1p-16445L, 360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + std::string(c.function) + "(" + show(c.x) + "), turn " +
                     std::to_string(c.turn));
        const std::int32_t unit = c.turn == 360 ? degrees : gradians;
        EXPECT_FALSE(exact_of_turn(c.function, c.x, unit).has_value());
    }
}

struct power_case {
    std::string_view name;
    extended base, exponent, expected;
    route by;
};

TEST(exact_results, whole_powers_that_fit_64_bits_are_exact_and_the_rest_rounded_once)
{
    const power_case cases[] = {
        {"two_to_the_ten", 2.0L, 10.0L, 1024.0L, route::exact},
        {"three_to_forty_fills_64_bits", 3.0L, 40.0L, 12157665459056928801.0L, route::exact},
        {"ten_to_twenty_seven", 10.0L, 27.0L, 1e27L, route::exact},
        {"fraction_with_short_significand", 1.5L, 7.0L, 17.0859375L, route::exact},
        {"negative_base_odd_power", -1.5L, 3.0L, -3.375L, route::exact},
        {"negative_base_even_power", -1.5L, 2.0L, 2.25L, route::exact},
        {"half_to_minus_three", 0.5L, -3.0L, 8.0L, route::exact},
        // A negative exponent: the exact power's reciprocal, rounded once by the division.
        {"reciprocal_of_seven_to_the_fifth", 7.0L, -5.0L, 5.949901826619860772385e-05L, route::exact},
        {"reciprocal_of_negative_odd_power", -1.5L, -3.0L, -2.962962962962962963013e-01L, route::exact},
        {"reciprocal_of_square", 0.75L, -2.0L, 1.777777777777777777754e+00L, route::exact},
        // The ends of the normal range.
        {"largest_power_of_two", 2.0L, 16383.0L, 0x1p16383L, route::exact},
        {"smallest_normal_power_of_two", 0.5L, 16382.0L, 0x1p-16382L, route::exact},
        {"reciprocal_near_the_smallest_normal", -2.0L, -16381.0L, -0x1p-16381L, route::exact},
        // 1 / (1.5 * 2^16381) = 4/3 * 2^-16382, just above the smallest normal.
        {"reciprocal_of_large_odd_multiple", 0x1.8p16381L, -1.0L, 0xa.aaaaaaaaaaaaaabp-16385L, route::exact},
        // 3^41 needs 65 bits and lies halfway between two extended values: the tie goes
        // to the even significand.
        {"tie_beyond_64_bits_goes_to_even", 3.0L, 41.0L, 36472996377170786404.0L, route::mpfr},
        {"ten_to_twenty_eight", 10.0L, 28.0L, 9.999999999999999999732e+27L, route::mpfr},
        {"reciprocal_of_inexact_power", 3.0L, -41.0L, 2.741754446656653027099e-20L, route::mpfr},
        {"tenth_squared", 0.1L, 2.0L, 1.000000000000000000064e-02L, route::mpfr},
        {"eleven_tenths_cubed", 1.1L, 3.0L, 1.331000000000000000060e+00L, route::mpfr},
        // Beyond the normal range MPFR gives the infinity or the subnormal rounded once.
        {"overflow", 2.0L, 16384.0L, inf, route::mpfr},
        {"subnormal_power_of_two", 2.0L, -16383.0L, 0x1p-16383L, route::mpfr},
        {"subnormal_power_of_a_half", 0.5L, 16383.0L, 0x1p-16383L, route::mpfr},
        // (3^20 * 2^-8232)^2: 3^40 needs 64 bits, the subnormal there has room for 48.
        {"subnormal_power_rounded_once", 0xcfd41b91p-8232L, 2.0L, 0x1.517168a4524p-16401L, route::mpfr},
        {"reciprocal_that_is_subnormal", 0x1.8p16382L, -1.0L, 0x5.555555555555555p-16385L, route::mpfr},
        // The special values stay with MPFR and C's pow.
        {"zero_power", 5.0L, 0.0L, 1.0L, route::mpfr},
        {"minus_zero_base", -0.0L, 3.0L, -0.0L, route::mpfr},
        {"infinite_base", -inf, 3.0L, -inf, route::mpfr},
        {"fraction_exponent", 4.0L, 0.5L, 2.0L, route::mpfr},
        {"minus_one_to_huge_odd_exponent", -1.0L, 2147483649.0L, -1.0L, route::mpfr},
        {"not_a_number_base", nan, 2.0L, nan, route::mpfr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": power(" + show(c.base) + ", " + show(c.exponent) + ")");
        EXPECT_TRUE(identical(cad_cal::power(c.base, c.exponent), c.expected));
        const std::optional<extended> exact = cad_cal::exact_power(c.base, c.exponent);
        EXPECT_EQ(exact.has_value(), c.by == route::exact);
        if (exact) {
            EXPECT_TRUE(identical(*exact, c.expected));
        }
    }
}

// ln 2^k = k ln 2, from MPFR's kept ln 2 bracketed at 128 bits; any other argument
// goes to mpfr_log. Expected values: computed at 600 bits with another library and
// rounded once to 64.
TEST(exact_results, logarithms_of_powers_of_two_are_multiples_of_ln_two)
{
    struct log_case {
        std::string_view name;
        extended x, expected;
        route by;  // exact: the multiple of ln 2 answers
    };
    const log_case cases[] = {
        {"two", 2.0L, 0xb17217f7d1cf79acp-64L, route::exact},
        {"four", 4.0L, 0xb17217f7d1cf79acp-63L, route::exact},
        {"half", 0.5L, -0xb17217f7d1cf79acp-64L, route::exact},
        {"two_to_the_ten", 1024.0L, 0xddce9df5c6435817p-61L, route::exact},
        {"two_to_the_minus_ten", 0x1p-10L, -0xddce9df5c6435817p-61L, route::exact},
        {"two_to_the_sixty_two", two_pow_62, 0xabe687381340fddep-58L, route::exact},
        {"largest_power_of_two", 0x1p16383L, 0xb16f522f71f0326ep-50L, route::exact},
        {"smallest_normal", 0x1p-16382L, -0xb16c8c671210eb30p-50L, route::exact},
        {"smallest_subnormal", 0x1p-16445L, -0xb21b38b6aa03736cp-50L, route::exact},
        // Not a power of two: mpfr_log.
        {"three", 3.0L, 0x8c9f53d5681854bbp-63L, route::mpfr},
        {"one", 1.0L, 0.0L, route::mpfr},
        {"zero", 0.0L, -inf, route::mpfr},
        {"minus_two", -2.0L, nan, route::mpfr},
        {"infinity", inf, inf, route::mpfr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": LN(" + show(c.x) + ")");
        messaging_engine run;
        EXPECT_TRUE(identical(run.engine.apply_function("LN", c.x), c.expected));
        EXPECT_FALSE(run.engine.engine_failed);
        if (c.by == route::exact) {
            int binary_exponent = 0;
            std::frexp(c.x, &binary_exponent);
            const std::optional<extended> multiple = cad_cal::correctly_rounded_multiple_of_log_two(binary_exponent - 1);
            ASSERT_TRUE(multiple.has_value());
            EXPECT_TRUE(identical(*multiple, c.expected));
        }
    }
}

// The texts of the engine's benchmark that take the shortcuts, end to end.
TEST(exact_results, texts_with_exact_values)
{
    struct text_case {
        std::string_view name, text;
        std::int32_t unit;
        extended expected;
    };
    const text_case cases[] = {
        {"sine_and_cosine_in_degrees", "sin(30)+cos(60)*2", degrees, 1.5L},
        {"power_and_square_root", "2^10+sqrt(9)", degrees, 1027.0L},
        {"negative_base_and_tangent", "(-2)^3+tan(225)", degrees, -7.0L},
        {"gradians", "sin(300)*cos(-200)", gradians, 1.0L},
        // Each step rounded once: 1027 - ln 2, and the square root of 50 + ln 4.
        {"power_root_and_logarithm", "2^10+sqrt(9)-ln(2)", degrees, 0x8049d1bd0105c611p-53L},
        {"nested_calls", "sqrt(abs(sin(30)*100)+ln(sqrt(16)))", degrees, 0xe563b9845299332ap-61L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + std::string(c.text));
        messaging_engine run(c.unit);
        EXPECT_TRUE(run.evaluate(std::string(c.text)));
        EXPECT_TRUE(run.messages.empty());
        EXPECT_TRUE(identical(run.value, c.expected));
    }
}

}  // namespace

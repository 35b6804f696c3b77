// The values of the engine's functions, each applied to one argument in one angle unit.

#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine/engine_test_support.h"
#include "engine_functions/engine_function_support.h"

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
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
// Any value other than the three units leaves angles unconverted.
constexpr std::int32_t unknown_unit = 7;

// ---------------------------------------------------------------------------

// Expected values are the exact function of the extended argument rounded once to 64
// bits, computed once at 400 bits by other formulas (the sine of x * pi / 180, the
// arc sine as an arc tangent, ...) and written with 21 digits, which name one
// extended value. A trigonometric function of an exact angle has an exact result.
TEST(functions, trigonometry_in_each_angle_unit)
{
    const function_case cases[] = {
        {"sine_degrees", "SIN", degrees, 30.0L, 0.5L, 0},
        {"sine_radians", "SIN", radians, 30.0L, -9.88031624092861790009e-01L, 0},
        {"sine_gradians", "SIN", gradians, 50.0L, 7.07106781186547524382e-01L, 0},
        {"sine_unknown_unit_is_radians", "SIN", unknown_unit, 30.0L, -9.88031624092861790009e-01L, 0},
        {"cosine_degrees", "COS", degrees, 60.0L, 0.5L, 0},
        {"cosine_radians", "COS", radians, 1.0L, 5.40302305868139717414e-01L, 0},
        {"cosine_gradians", "COS", gradians, 50.0L, 7.07106781186547524382e-01L, 0},
        {"tangent_degrees", "TAN", degrees, 45.0L, 1.0L, 0},
        {"tangent_half_turn", "TAN", degrees, 180.0L, 0.0L, 0},
        {"tangent_near_right_angle", "TAN", degrees, 89.9L, 5.72957213354287739071e+02L, 0},
        // Only exact odd multiples of a right angle fail; their neighbours are ordinary.
        {"tangent_just_above_right_angle", "TAN", degrees, std::nextafter(90.0L, 100.0L),
         -8.25719204048062844950e+18L, 0},
        {"tangent_just_below_right_angle_gradians", "TAN", gradians, std::nextafter(100.0L, 0.0L),
         9.17465782275625383300e+18L, 0},
        {"tangent_gradians", "TAN", gradians, 50.0L, 1.0L, 0},
        {"tangent_gradians_half_turn", "TAN", gradians, 200.0L, 0.0L, 0},
        {"tangent_radians", "TAN", radians, 1.0L, 1.55740772465490223046e+00L, 0},
        // In radians nothing is a zero cosine: 90 and pi/2 are ordinary arguments.
        {"tangent_radians_ninety", "TAN", radians, 90.0L, -1.99520041220824202526e+00L, 0},
        {"tangent_radians_half_pi", "TAN", radians, pi / 2.0L, -3.98679762981171070680e+19L, 0},
        {"arc_tangent_radians", "ATAN", radians, 1.0L, 7.85398163397448309628e-01L, 0},
        {"arc_tangent_gradians", "ATAN", gradians, 1.0L, 50.0L, 0},
        {"arc_sine_unknown_unit_is_radians", "ASIN", unknown_unit, 0.5L, 5.23598775598298873067e-01L, 0},
        {"arc_sine_negative_gradians", "ASIN", gradians, -1.0L, -100.0L, 0},
        {"arc_sine_outside_domain", "ASIN", degrees, 2.0L, nan, 0},
        {"arc_cosine_radians", "ACOS", radians, -1.0L, pi, 0},
        {"arc_cosine_outside_domain", "ACOS", radians, 2.0L, nan, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(function_trace(c));
        expect_function(c);
    }
}

// The functions of a fraction of a turn are exact where the angle is: sin 180 degrees
// and cos 100 gradians are 0, not the tiny values that pi's rounding used to leave.
TEST(functions, exact_angles_come_out_exactly)
{
    const function_case cases[] = {
        {"sine_of_thirty_degrees_is_a_half", "SIN", degrees, 30.0L, 0.5L, 0},
        {"sine_of_half_turn_is_zero", "SIN", degrees, 180.0L, 0.0L, 0},
        {"sine_of_half_turn_in_gradians_is_zero", "SIN", gradians, 200.0L, 0.0L, 0},
        {"cosine_of_right_angle_is_zero", "COS", degrees, 90.0L, 0.0L, 0},
        {"cosine_of_right_angle_in_gradians_is_zero", "COS", gradians, 100.0L, 0.0L, 0},
        {"cosine_of_three_right_angles_is_zero", "COS", degrees, -270.0L, 0.0L, 0},
        {"arc_sine_of_one_in_degrees", "ASIN", degrees, 1.0L, 90.0L, 0},
        {"arc_sine_of_one_in_radians", "ASIN", radians, 1.0L, pi / 2.0L, 0},
        {"arc_sine_of_one_in_gradians", "ASIN", gradians, 1.0L, 100.0L, 0},
        {"arc_tangent_of_one_in_degrees", "ATAN", degrees, 1.0L, 45.0L, 0},
        {"arc_cosine_of_half_in_degrees", "ACOS", degrees, 0.5L, 60.0L, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(function_trace(c));
        expect_function(c);
    }
}

TEST(functions, algebraic_and_exponential_functions)
{
    const function_case cases[] = {
        {"square", "SQR", degrees, 3.0L, 9.0L, 0},
        {"square_of_negative", "SQR", degrees, -1.5L, 2.25L, 0},
        {"square_root", "SQRT", degrees, 16.0L, 4.0L, 0},
        {"square_root_of_two", "SQRT", degrees, 2.0L, 1.41421356237309504876e+00L, 0},
        {"square_root_of_zero", "SQRT", degrees, 0.0L, 0.0L, 0},
        {"absolute_value", "ABS", degrees, -2.5L, 2.5L, 0},
        {"absolute_value_of_infinity", "ABS", degrees, -inf, inf, 0},
        {"natural_log", "LN", degrees, 10.0L, 2.30258509299404568404e+00L, 0},
        {"natural_log_of_zero", "LN", degrees, 0.0L, -inf, 0},
        {"natural_log_of_negative", "LN", degrees, -1.0L, nan, 0},
        {"e_to_one", "POWE", degrees, 1.0L, 2.71828182845904523543e+00L, 0},
        {"e_to_minus_one", "POWE", degrees, -1.0L, 3.67879441171442321583e-01L, 0},
        {"e_overflow", "POWE", degrees, 100000.0L, inf, 0},
        {"cube", "CUBE", degrees, -2.0L, -8.0L, 0},
        {"cube_of_fraction", "CUBE", degrees, 1.5L, 3.375L, 0},
        {"cube_root", "CUBEROOT", degrees, 27.0L, 3.0L, 0},
        {"cube_root_of_two", "CUBEROOT", degrees, 2.0L, 1.25992104989487316475e+00L, 0},
        {"cube_root_of_zero", "CUBEROOT", degrees, 0.0L, 0.0L, 0},
        // Negative numbers have a real cube root.
        {"cube_root_of_minus_eight", "CUBEROOT", degrees, -8.0L, -2.0L, 0},
        {"cube_root_of_minus_twenty_seven", "CUBEROOT", degrees, -27.0L, -3.0L, 0},
        {"common_log", "LOG", degrees, 100.0L, 2.0L, 0},
        {"common_log_of_two", "LOG", degrees, 2.0L, 3.01029995663981195226e-01L, 0},
        {"ten_to_three", "POWTEN", degrees, 3.0L, 1000.0L, 0},
        {"ten_to_minus_two", "POWTEN", degrees, -2.0L, 1.0L / 100.0L, 0},
        {"ten_to_fraction", "POWTEN", degrees, 0.5L, 3.16227766016837933197e+00L, 0},
        {"ten_overflow", "POWTEN", degrees, 5000.0L, inf, 0},
        {"hyperbolic_sine", "SINH", degrees, 1.0L, 1.17520119364380145688e+00L, 0},
        {"hyperbolic_sine_overflow", "SINH", degrees, 20000.0L, inf, 0},
        // The hyperbolic functions never convert angles.
        {"hyperbolic_cosine", "COSH", degrees, 1.0L, 1.54308063481524377844e+00L, 0},
        {"hyperbolic_tangent", "TANH", gradians, 0.5L, 4.62117157260009758514e-01L, 0},
        {"inverse_hyperbolic_sine", "ASINH", degrees, 1.0L, 8.81373587019543025241e-01L, 0},
        {"inverse_hyperbolic_cosine", "ACOSH", degrees, 2.0L, 1.31695789692481670860e+00L, 0},
        {"inverse_hyperbolic_cosine_below_one", "ACOSH", degrees, 0.5L, nan, 0},
        {"inverse_hyperbolic_tangent", "ATANH", degrees, 0.5L, 5.49306144334054845680e-01L, 0},
        {"inverse_hyperbolic_tangent_at_one", "ATANH", degrees, 1.0L, inf, 0},
        {"inverse_hyperbolic_tangent_beyond_one", "ATANH", degrees, 2.0L, nan, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(function_trace(c));
        expect_function(c);
    }
}

// x! is gamma(x + 1) for every x, not n! of x rounded. The expected values of the
// fractions: gamma of a half-integer is a rational multiple of the square root of pi
// (2.5! = 15/8 sqrt(pi)); the others are gamma computed once at 300 bits by another
// program, each rounded once to 64 bits and written with 21 digits.
TEST(functions, factorial_is_gamma_of_one_more)
{
    const function_case cases[] = {
        {"five", "FACT", degrees, 5.0L, 120.0L, 0},
        {"zero", "FACT", degrees, 0.0L, 1.0L, 0},
        {"negative_zero", "FACT", degrees, -0.0L, 1.0L, 0},
        {"one", "FACT", degrees, 1.0L, 1.0L, 0},
        {"twenty", "FACT", degrees, 20.0L, 2432902008176640000.0L, 0},
        // Still exact in 64 significant bits.
        {"twenty_five", "FACT", degrees, 25.0L, 15511210043330985984000000.0L, 0},
        {"hundred", "FACT", degrees, 100.0L, 9.33262154439441526805e+157L, 0},
        {"largest_whole_finite", "FACT", degrees, 1754.0L, 1.97926189010501005529e+4930L, 0},
        // Fractions used to be rounded to a whole number first (2.5 gave 2! = 2, 3.5
        // gave 4! = 24).
        {"half", "FACT", degrees, 0.5L, 8.86226925452758013655e-01L, 0},
        {"two_and_a_half", "FACT", degrees, 2.5L, 3.32335097044784255117e+00L, 0},
        {"three_and_a_half", "FACT", degrees, 3.5L, 1.16317283965674489292e+01L, 0},
        {"minus_a_half", "FACT", degrees, -0.5L, 1.77245385090551602731e+00L, 0},
        {"minus_one_and_a_half_is_negative", "FACT", degrees, -1.5L, -3.54490770181103205462e+00L, 0},
        {"minus_two_and_a_half", "FACT", degrees, -2.5L, 2.36327180120735470315e+00L, 0},
        {"far_below_zero", "FACT", degrees, -1000.5L, 2.46922086076760132799e-2566L, 0},
        // Rounded once to the fewer bits of a subnormal: 5921296970026136 * 2^-16445.
        {"subnormal_result", "FACT", degrees, -1756.5L, 0x2a12c6c504193p-16442L, 0},
        {"far_below_zero_underflows", "FACT", degrees, -4e18L - 0.5L, 0.0L, 0},
        // x + 1 rounded to 64 bits before gamma would give ...515438 and ...925553.
        {"sum_with_one_formed_exactly", "FACT", degrees, 0xe5c8e71b5bc8fbbcp-70L, 9.92096659851803515384e-01L, 0},
        {"sum_with_one_carries_exactly", "FACT", degrees, 0xa0b26c1c9f767c45p-63L, 1.13655015425864925564e+00L, 0},
        // Near 0 gamma(1 + x) is 1 - 0.577 x: 2^-64 is the first positive x whose
        // result leaves 1; on the negative side 2^-64 is still within half a unit.
        {"smallest_step_below_one", "FACT", degrees, 0x1p-64L, 1.0L - 0x1p-64L, 0},
        {"tiny_positive", "FACT", degrees, 0x1p-65L, 1.0L, 0},
        {"tiny_negative", "FACT", degrees, -0x1p-64L, 1.0L, 0},
        {"subnormal_argument", "FACT", degrees, -0x1p-16445L, 1.0L, 0},
        {"just_above_minus_one", "FACT", degrees, -1.0L + 0x1p-63L, 9223372036854775807.5L, 0},
        // The largest finite results lie a little above 1754.5.
        {"largest_half_finite", "FACT", degrees, 1754.5L, 8.29107588937943269063e+4931L, 0},
        {"first_fraction_beyond_the_range", "FACT", degrees, 1754.75L, inf, 0},
        {"first_whole_overflow", "FACT", degrees, 1755.0L, inf, 0},
        {"large", "FACT", degrees, 1e6L, inf, 0},
        {"huge", "FACT", degrees, 1e30L, inf, 0},
        {"infinity", "FACT", degrees, inf, inf, 0},
        // The negative whole numbers are gamma's poles; -infinity has no limit.
        {"pole_at_minus_one", "FACT", degrees, -1.0L, nan, 0},
        {"pole_at_minus_three", "FACT", degrees, -3.0L, nan, 0},
        {"pole_beyond_32_bits", "FACT", degrees, -3e9L, nan, 0},
        {"pole_beyond_64_bits", "FACT", degrees, -1e30L, nan, 0},
        {"negative_infinity", "FACT", degrees, -inf, nan, 0},
        {"nan", "FACT", degrees, nan, nan, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(function_trace(c));
        expect_function(c);
    }
}

TEST(functions, int_rounds_to_even_and_frac_truncates)
{
    const function_case cases[] = {
        {"int_tie_down", "INT", degrees, 2.5L, 2.0L, 0},
        {"int_tie_up", "INT", degrees, 3.5L, 4.0L, 0},
        {"int_negative_rounds_to_nearest", "INT", degrees, -2.7L, -3.0L, 0},
        {"int_negative_tie", "INT", degrees, -2.5L, -2.0L, 0},
        {"int_large_tie", "INT", degrees, two_pow_62 + 0.5L, two_pow_62, 0},
        // Beyond 64 bits the value is already whole and comes back as it is.
        {"int_two_pow_63", "INT", degrees, two_pow_63, two_pow_63, 0},
        {"int_huge", "INT", degrees, 1e30L, 1e30L, 0},
        {"int_huge_negative", "INT", degrees, -1e30L, -1e30L, 0},
        {"int_infinity", "INT", degrees, inf, inf, 0},
        {"int_negative_infinity", "INT", degrees, -inf, -inf, 0},
        {"int_nan", "INT", degrees, nan, nan, 0},
        {"frac_negative_keeps_sign", "FRAC", degrees, -2.75L, -0.75L, 0},
        {"frac_positive", "FRAC", degrees, 2.75L, 0.75L, 0},
        {"frac_whole", "FRAC", degrees, 5.0L, 0.0L, 0},
        {"frac_huge", "FRAC", degrees, 1e30L, 0.0L, 0},
        {"frac_below_one", "FRAC", degrees, -0.5L, -0.5L, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(function_trace(c));
        expect_function(c);
    }
}

}  // namespace

// Every digit the display shows is right: each function result is the exact
// function of its extended argument rounded once to the 64-bit significand.
//
// Each row gives the 18 significant digits the entry line shows and the exact
// expected value. Both were computed once at 400 bits by formulas other than the
// engine's (the sine of x * pi / 180, exp(y * ln x), n! as an exact product, the
// factorial of a half-integer as a rational multiple of the square root of pi), rounded
// to 64 bits (subnormals to their fewer bits) and only then to 18 digits. The value
// has 21 digits, which name one extended value: about a hundred neighbours share
// one 18-digit display, so the digits alone would let a wrong last bit pass.
// The failures that stay (tan 90 degrees, the square root of a negative number,
// log 0) are in the failure tables of engine_functions_test.cpp.

#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine/engine_test_support.h"

#include <mpfr.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace engine_test;
using engine_test::show;

struct known_value {
    std::string_view name, text;
    std::int32_t unit;
    std::string_view digits;  // 18 significant digits, trailing zeros dropped
    extended exact;
};

std::string eighteen_digits(extended value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 18);
    return {buffer, result.ptr};
}

void expect_known_value(const known_value& c)
{
    SCOPED_TRACE(std::string(c.name) + ": \"" + std::string(c.text) + "\", angle unit " + std::to_string(c.unit));
    messaging_engine run(c.unit);
    ASSERT_TRUE(run.evaluate(std::string(c.text))) << run.messages.front();
    EXPECT_EQ(eighteen_digits(run.value), c.digits) << show(run.value);
    EXPECT_TRUE(same_value(run.value, c.exact));
}

TEST(correct_rounding, examples_that_used_to_show_a_wrong_digit)
{
    const known_value cases[] = {
        {"fractional_power_near_e", "1.000001^1000000", degrees, "2.71828046931944296", 2.71828046931944295687e+00L},
        {"fractional_power_above_2_to_58", "1.5^100.5", degrees, "497933717093180189", 4.97933717093180188781e+17L},
        {"fractional_power_of_ten", "10^33.3", degrees, "1.9952623149688796e+33", 1.99526231496887959812e+33L},
        {"large_whole_power", "1.0000001^2000000000", degrees, "7.22590150800587693e+86",
         7.22590150800587693413e+86L},
        {"cube_root", "cuberoot(34.3)", degrees, "3.24911218352894522", 3.24911218352894522470e+00L},
        {"sine_of_a_huge_angle", "sin(1000000000000000)", degrees, "-0.984807753012208059",
         -9.84807753012208059347e-01L},
        {"sine_just_past_a_half_turn", "sin(180.0001)", degrees, "-1.74532925199349347e-06",
         -1.74532925199349347351e-06L},
        {"factorial_by_exact_product", "fact(170)", degrees, "7.25741561530799897e+306", 7.25741561530799896739e+306L},
        // The factorial of a fraction is gamma(x + 1); it used to be n! of x rounded.
        // 2.5! = 15/8 sqrt(pi), 3.5! = 105/16 sqrt(pi), (-2.5)! = 4/3 sqrt(pi).
        {"factorial_of_two_and_a_half", "fact(2.5)", degrees, "3.32335097044784255", 3.32335097044784255117e+00L},
        {"factorial_of_three_and_a_half", "fact(3.5)", degrees, "11.6317283965674489", 1.16317283965674489292e+01L},
        {"factorial_of_minus_two_and_a_half", "fact(-2.5)", degrees, "2.3632718012073547",
         2.36327180120735470315e+00L},
    };
    for (const auto& c : cases) expect_known_value(c);
}

TEST(correct_rounding, exact_values_are_exact)
{
    const known_value cases[] = {
        {"sine_of_thirty_degrees", "sin(30)", degrees, "0.5", 0.5L},
        {"sine_of_half_turn", "sin(180)", degrees, "0", 0.0L},
        {"cosine_of_right_angle", "cos(90)", degrees, "0", 0.0L},
        {"cosine_of_right_angle_in_gradians", "cos(100)", gradians, "0", 0.0L},
        {"tangent_of_half_a_right_angle", "tan(45)", degrees, "1", 1.0L},
        {"arc_sine_of_one_in_degrees", "asin(1)", degrees, "90", 90.0L},
        {"arc_sine_of_one_in_gradians", "asin(1)", gradians, "100", 100.0L},
        {"ten_to_the_third", "powten(3)", degrees, "1000", 1000.0L},
        {"ten_to_the_third_by_power", "10^3", degrees, "1000", 1000.0L},
        {"cube_root_of_27", "cuberoot(27)", degrees, "3", 3.0L},
        {"cube_root_of_minus_8", "cuberoot(-8)", degrees, "-2", -2.0L},
        // The square root of two to the last bit.
        {"half_power_of_two", "2^0.5", degrees, "1.41421356237309505", 1.41421356237309504876e+00L},
    };
    for (const auto& c : cases) expect_known_value(c);
}

TEST(correct_rounding, subnormal_and_overflow_edges)
{
    const known_value cases[] = {
        // Subnormal results keep the bits the type has left, rounded once:
        // 10^-4950 has two significant bits.
        {"e_power_subnormal", "powe(-11356)", degrees, "1.41861159972323731e-4932", 1.41861159972323730773e-4932L},
        {"ten_power_subnormal", "powten(-4950)", degrees, "1.09355985956474238e-4950", 1.09355985956474238076e-4950L},
        {"ten_power_below_half_the_smallest_subnormal", "powten(-4951)", degrees, "0", 0.0L},
        {"e_power_overflow", "powe(11357)", degrees, "inf", inf},
        {"ten_power_overflow", "powten(4933)", degrees, "inf", inf},
        {"largest_finite_factorial", "fact(1754)", degrees, "1.97926189010501006e+4930",
         1.97926189010501005529e+4930L},
        {"first_infinite_factorial", "fact(1755)", degrees, "inf", inf},
        {"largest_finite_factorial_of_a_fraction", "fact(1754.5)", degrees, "8.29107588937943269e+4931",
         8.29107588937943269063e+4931L},
        {"fraction_beyond_the_range", "fact(1754.75)", degrees, "inf", inf},
    };
    for (const auto& c : cases) expect_known_value(c);
}

// Every whole factorial the range holds is the exact product 1 * 2 * ... * n (1754!
// has 16,379 bits, so 16,400 hold each one) rounded once to 64 bits.
TEST(correct_rounding, every_whole_factorial_is_the_exact_product_rounded_once)
{
    mpfr_t product;
    mpfr_t rounded;
    mpfr_init2(product, 16400);
    mpfr_init2(rounded, std::numeric_limits<extended>::digits);
    mpfr_set_ui(product, 1, MPFR_RNDN);
    cad_cal::Engine engine;
    for (unsigned long n = 0; n <= 1754; ++n) {
        if (n > 1) {
            ASSERT_EQ(mpfr_mul_ui(product, product, n, MPFR_RNDN), 0) << "the product is exact";
        }
        mpfr_set(rounded, product, MPFR_RNDN);
        const extended expected = mpfr_get_ld(rounded, MPFR_RNDN);
        const extended got = engine.apply_function("fact", static_cast<extended>(n));
        if (!same_value(got, expected)) {
            ADD_FAILURE() << n << "! " << same_value(got, expected).message();
            break;
        }
    }
    mpfr_clears(product, rounded, static_cast<mpfr_ptr>(nullptr));
}

// The cube of 2642247 * 2^-5483 lies just below the midpoint between two neighbouring
// subnormals (61 significant bits there). Rounded first to 64 bits it would land on
// the midpoint, and the tie would then go to the upper neighbour. The expected value
// is exact integer arithmetic: 2642247^3 rounded once at 2^-16445.
TEST(correct_rounding, a_subnormal_result_is_rounded_once)
{
    const extended x = std::ldexp(2642247.0L, -5483);
    const extended expected = std::ldexp(1152922879568525201.0L, -16445);
    cad_cal::Engine engine;
    EXPECT_TRUE(same_value(engine.apply_function("cube", x), expected));
    EXPECT_TRUE(same_value(cad_cal::power(x, 3.0L), expected));
}

// MPFR keeps its exponent range and flags per thread; a program that uses MPFR itself
// must find them as it left them after the engine computed with its narrower range.
TEST(correct_rounding, the_threads_mpfr_settings_stay_as_they_were)
{
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_clear_flags();
    mpfr_set_erangeflag();
    cad_cal::Engine engine;
    extended value = 0;
    ASSERT_TRUE(engine.evaluate_expression("sin(30)+ln(0)+1.5^100.5+fact(20)+8yroot3+powten(-4950)", value));
    EXPECT_EQ(mpfr_get_emin(), emin);
    EXPECT_EQ(mpfr_get_emax(), emax);
    EXPECT_EQ(mpfr_flags_save(), MPFR_FLAGS_ERANGE);
    mpfr_clear_flags();
}

}  // namespace

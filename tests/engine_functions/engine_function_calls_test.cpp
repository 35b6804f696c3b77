// The functions by name: any letter case, the failures and their messages, and calls
// written inside expression texts.

#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine/engine_test_support.h"
#include "engine_functions/engine_function_support.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace engine_test;
using engine_test::nan;  // not the C library's nan()
using engine_test::show;

// The tables below read a right angle as 90 in degrees and 100 in gradians, so each row's unit
// decides whether TAN fails at its argument.
constexpr std::int32_t degrees = cad_cal::angle_degrees;
constexpr std::int32_t radians = cad_cal::angle_radians;
constexpr std::int32_t gradians = cad_cal::angle_gradians;

// ---------------------------------------------------------------------------
// Names and failures

TEST(functions, names_match_in_any_letter_case)
{
    // The rows differ only in how the name is written: sin, Sin and sIN must all give 0.5 for 30
    // degrees, so the lookup ignores letter case.
    const function_case cases[] = {
        {"lower_case", "sin", degrees, 30.0L, 0.5L, 0},
        {"capitalised", "Sin", degrees, 30.0L, 0.5L, 0},
        {"mixed_case", "sIN", degrees, 30.0L, 0.5L, 0},
        {"long_name_lower_case", "cubeRoot", degrees, 27.0L, 3.0L, 0},
        {"four_letter_e_power", "powe", degrees, 1.0L, 2.71828182845904523543e+00L, 0},
    };
    // SCOPED_TRACE tags every failed expectation inside expect_function with this row, so one
    // failing row names itself without stopping the others.
    for (const auto& c : cases) {
        SCOPED_TRACE(function_trace(c));
        expect_function(c);
    }
}

// message is a std::string rather than a view because most rows build it by appending the reported
// name to the unknown_function prefix.
struct function_failure_case {
    std::string_view name, function;
    std::int32_t unit;
    extended x;
    std::string message;
};

// Each row must fail, return zero and send exactly one message. The unknown-name rows also pin
// down how the name is reported: upper-cased ASCII, kept blanks, other characters unchanged, and
// cut to 16 characters ("abcdefghijklmnopqrst" has 20, and the message stops after P).
TEST(functions, failures_report_their_message_and_return_zero)
{
    // An empty name gives the prefix alone, with nothing appended.
    const std::string unknown(unknown_function);
    const function_failure_case cases[] = {
        // The name in the table is POWE; POWER is no function.
        {"power_is_not_a_name", "power", degrees, 2.0L, unknown + "POWER"},
        {"unknown_name_upper_cased", "foo", degrees, 1.0L, unknown + "FOO"},
        {"name_with_digit", "sin2", degrees, 1.0L, unknown + "SIN2"},
        {"log_ten_is_not_a_name", "log10", degrees, 1.0L, unknown + "LOG10"},
        {"blank_is_part_of_the_name", " sin", degrees, 1.0L, unknown + " SIN"},
        {"empty_name", "", degrees, 1.0L, unknown},
        // Only ASCII letters change case.
        {"non_ascii_kept", "sin中", degrees, 1.0L, unknown + "SIN中"},
        {"long_name_cut_to_16", "abcdefghijklmnopqrst", degrees, 1.0L, unknown + "ABCDEFGHIJKLMNOP"},
        {"square_root_of_negative", "SQRT", degrees, -4.0L, std::string(calculation_failed)},
        {"square_root_of_nan", "SQRT", degrees, nan, std::string(calculation_failed)},
        {"square_root_of_negative_infinity", "SQRT", degrees, -inf, std::string(calculation_failed)},
        {"log_of_zero", "LOG", degrees, 0.0L, std::string(invalid_input)},
        {"log_of_negative", "LOG", degrees, -1.0L, std::string(invalid_input)},
        {"log_of_nan", "LOG", degrees, nan, std::string(invalid_input)},
        // An odd multiple of a right angle has a zero cosine: tan fails there and only there.
        {"tangent_of_right_angle", "TAN", degrees, 90.0L, std::string(division_by_zero)},
        {"tangent_of_negative_right_angle", "TAN", degrees, -90.0L, std::string(division_by_zero)},
        {"tangent_of_three_right_angles", "TAN", degrees, 270.0L, std::string(division_by_zero)},
        {"tangent_of_five_right_angles", "TAN", degrees, 450.0L, std::string(division_by_zero)},
        {"tangent_of_large_odd_multiple", "TAN", degrees, 900090.0L, std::string(division_by_zero)},
        {"tangent_of_right_angle_gradians", "TAN", gradians, 100.0L, std::string(division_by_zero)},
        {"tangent_of_negative_three_right_angles_gradians", "TAN", gradians, -300.0L,
         std::string(division_by_zero)},
        {"tangent_of_five_right_angles_gradians", "TAN", gradians, 500.0L, std::string(division_by_zero)},
    };
    for (const auto& c : cases) {
        // The trace quotes the name so that a leading blank, as in " sin", can be seen in a
        // failure report.
        std::ostringstream where;
        where << c.name << ": \"" << c.function << "\"(" << show(c.x) << "), angle unit " << c.unit;
        SCOPED_TRACE(where.str());
        // A new engine for each row means no failure flag or message carries over from the row
        // before.
        cad_cal::Engine engine;
        std::vector<std::string> messages;
        // The handler records every message, so the one-element comparison below rejects both a
        // missing message and an extra one.
        engine.set_message_handler([&messages](const std::string& m) { messages.push_back(m); });
        // The unit is set before the call because the TAN rows depend on it: 100 is a pole in
        // gradians but not in degrees.
        engine.angle_unit = c.unit;
        const extended got = engine.apply_function(std::string(c.function), c.x);
        EXPECT_TRUE(engine.engine_failed);
        // same_value is used rather than ==, so the failed call must return the zero itself and
        // not merely compare equal to it.
        EXPECT_TRUE(same_value(got, 0.0L));
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
    }
}

// ASIN(2) gives NaN and LN(0) gives -inf, yet both pass through expect_function like ordinary
// results. These functions check no domain, unlike SQRT and LOG above.
TEST(functions, no_domain_check_means_no_failure)
{
    // Out-of-domain arguments give NaN or an infinity without any message.
    const function_case cases[] = {
        {"arc_sine_of_two", "ASIN", degrees, 2.0L, nan, 0},
        {"natural_log_of_zero", "LN", degrees, 0.0L, -inf, 0},
        {"sine_of_nan", "SIN", degrees, nan, nan, 0},
        {"tangent_of_nan", "TAN", degrees, nan, nan, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(function_trace(c));
        expect_function(c);
    }
}

// The failure flag reports only the most recent call.
TEST(functions, each_call_clears_the_failure_flag_first)
{
    cad_cal::Engine engine;
    // The flag is set by hand, so the sqr(3) = 9 call must clear it itself.
    engine.engine_failed = true;
    EXPECT_TRUE(same_value(engine.apply_function("sqr", 3.0L), 9.0L));
    EXPECT_FALSE(engine.engine_failed);

    // On the same engine, sqrt(-1) sets the flag, and the following abs(-1) must clear it again.
    EXPECT_TRUE(same_value(engine.apply_function("sqrt", -1.0L), 0.0L));
    EXPECT_TRUE(engine.engine_failed);
    EXPECT_TRUE(same_value(engine.apply_function("abs", -1.0L), 1.0L));
    EXPECT_FALSE(engine.engine_failed);
}

// ---------------------------------------------------------------------------
// Function calls inside expressions

struct expression_case {
    std::string_view name, text;
    std::int32_t unit;
    extended expected;
    // 0 asks for the exact value through same_value, and any other count allows that many ulps
    // through within_ulps. Every row below uses 0.
    int ulps;
};

TEST(function_calls, are_evaluated_inside_expressions)
{
    // sin 30 degrees is exactly 0.5 in binary, so the rows that use it can demand the value
    // exactly.
    const extended sin30 = 0.5L;
    const expression_case cases[] = {
        {"call", "sin(30)", degrees, sin30, 0},
        {"upper_case_call", "SIN(30)", degrees, sin30, 0},
        {"capitalised_call", "Sqrt(16)", degrees, 4.0L, 0},
        {"missing_closing_parenthesis", "sin(30", degrees, sin30, 0},
        {"argument_with_leading_minus", "sin(-30)", degrees, -0.5L, 0},
        {"argument_with_leading_plus", "sin(+30)", degrees, sin30, 0},
        {"negative_argument", "cuberoot(-8)", degrees, -2.0L, 0},
        {"radians", "sin(30)", radians, -9.88031624092861790009e-01L, 0},
        {"gradians", "cos(50)", gradians, 7.07106781186547524382e-01L, 0},
        {"arc_function_in_degrees", "asin(1)", degrees, 90.0L, 0},
        {"call_in_product", "2*sqrt(9)", degrees, 6.0L, 0},
        {"call_then_operator", "fact(5)+1", degrees, 121.0L, 0},
        {"negated_call", "-sqrt(4)", degrees, -2.0L, 0},
        {"nested_calls", "sqrt(sqrt(16))", degrees, 2.0L, 0},
        {"parentheses_inside_argument", "abs((0-2)*(3))", degrees, 6.0L, 0},
        {"double_parentheses", "sqrt((1+3))", degrees, 2.0L, 0},
        {"argument_with_word_operator", "abs(7 mod 2)", degrees, 1.0L, 0},
        {"two_calls", "int(2.5)+frac(2.75)", degrees, 2.75L, 0},
        {"call_raised_to_power", "sqrt(4)^3", degrees, 8.0L, 0},
        // A number right after a call is dropped: the call's value is the result.
        {"number_after_call_is_dropped", "sin(30)2", degrees, sin30, 0},
        {"number_after_call_then_sum", "sin(30)2+1", degrees, sin30 + 1.0L, 0},
        {"e_power", "powe(1)", degrees, 2.71828182845904523543e+00L, 0},
        {"ten_power", "powten(3)", degrees, 1000.0L, 0},
        {"unit_free_hyperbolic", "sinh(1)", degrees, 1.17520119364380145688e+00L, 0},
        // A typed factorial is gamma(x + 1) too; its poles are NaN, a value and no
        // failure, as ln of a negative number is.
        {"factorial_of_a_fraction", "fact(0.5)*2", degrees, 1.77245385090551602731e+00L, 0},
        {"factorial_pole", "fact(0-2)", degrees, nan, 0},
        {"factorial_pole_in_a_sum", "1+fact(-4)", degrees, nan, 0},
        {"logarithm_of_a_negative_number", "ln(-1)", degrees, nan, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": text \"" + std::string(c.text) + "\", angle unit " +
                     std::to_string(c.unit));
        // Each text gets its own engine and handler, so every row starts with no messages and the
        // unit it asks for.
        cad_cal::Engine engine;
        std::vector<std::string> messages;
        engine.set_message_handler([&messages](const std::string& m) { messages.push_back(m); });
        engine.angle_unit = c.unit;
        extended value = 0;
        // If evaluation fails, the ASSERT prints the last message and ends the whole test, so a
        // value is never checked after a failed evaluation. It also means later rows are not run.
        ASSERT_TRUE(engine.evaluate_expression(std::string(c.text), value))
            << (messages.empty() ? "no message" : messages.back());
        // A successful text must stay silent too, including the NaN results from fact(-2) and
        // ln(-1).
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(c.ulps == 0 ? same_value(value, c.expected) : within_ulps(value, c.expected, c.ulps));
    }
}

TEST(function_calls, failures_inside_expressions)
{
    const std::string unknown(unknown_function);
    struct call_failure_case {
        std::string_view name, text;
        std::string message;
    };
    // Each text must fail with exactly one message. In "x(2)", a name followed by a parenthesis is
    // taken as a call even though it is one letter. In "sin(x)", the undefined variable reports
    // calculation_failed instead of an unknown name.
    const call_failure_case cases[] = {
        {"power_is_not_a_name", "power(2)", unknown + "POWER"},
        {"name_then_parenthesis_is_a_call", "x(2)", unknown + "X"},
        {"empty_argument", "sin()", std::string(calculation_failed)},
        {"undefined_variable_as_argument", "sin(x)", std::string(calculation_failed)},
        {"negative_square_root", "sqrt(-4)", std::string(calculation_failed)},
        {"log_of_zero", "log(0)", std::string(invalid_input)},
        {"tangent_of_right_angle", "tan(90)", std::string(division_by_zero)},
        {"tangent_of_right_angle_in_sum", "1+tan(270)", std::string(division_by_zero)},
        {"failing_argument", "sin(1/0)", std::string(division_by_zero)},
        {"failing_inner_call", "abs(sqrt(-1))+1", std::string(calculation_failed)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": text \"" + std::string(c.text) + "\"");
        cad_cal::Engine engine;
        std::vector<std::string> messages;
        engine.set_message_handler([&messages](const std::string& m) { messages.push_back(m); });
        extended value = 0;
        // If the text unexpectedly succeeds, the value it produced is printed to help explain why.
        EXPECT_FALSE(engine.evaluate_expression(std::string(c.text), value)) << "value " << show(value);
        EXPECT_TRUE(engine.engine_failed);
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
    }
}

TEST(function_calls, unreadable_argument_fails_silently)
{
    cad_cal::Engine engine;
    std::vector<std::string> messages;
    engine.set_message_handler([&messages](const std::string& m) { messages.push_back(m); });
    extended value = 0;
    // "sin(2pi)" must fail and set the flag, yet unlike every text above it must send no message
    // at all.
    EXPECT_FALSE(engine.evaluate_expression("sin(2pi)", value));
    EXPECT_TRUE(engine.engine_failed);
    EXPECT_TRUE(messages.empty());
}

}  // namespace

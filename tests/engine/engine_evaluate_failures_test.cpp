// Texts that fail: every failure reports exactly one message and sets the failure
// flag, except a number text the reader cannot read, which fails without a message.

#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine/engine_evaluation_support.h"
#include "engine/engine_test_support.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace engine_test;
using engine_test::show;

// One row of the failures that speak: a name for the trace, the text to evaluate and the one
// message that evaluation must report.
struct failure_case {
    std::string_view name, text, message;
};

// One row of the silent failures: only a name and a text, since these texts must report no message
// at all.
struct silent_case {
    std::string_view name, text;
};

// Each row's text goes to evaluate_fresh on its own, and expect_failure checks the outcome against
// that row's message, so one failing row does not hide the others.
TEST(evaluation, failures_report_one_message)
{
    // The rows split by message. division_by_zero covers divisors that are zero only after
    // evaluation, such as 0-0, an underflow or a mod divisor that rounds to zero. An unmatched "("
    // gives bad_operator only when it has two operands to act on.
    const failure_case cases[] = {
        {"empty_text", "", calculation_failed},
        {"only_blanks", "   ", calculation_failed},
        {"lone_equals_is_the_empty_text", "=", calculation_failed},
        {"missing_right_operand", "5+", calculation_failed},
        {"missing_left_operand", "*5", calculation_failed},
        {"operator_after_operator", "2*-3", calculation_failed},
        {"closing_without_opening", "2+3)", calculation_failed},
        {"lone_closing", ")", calculation_failed},
        {"empty_parentheses", "()", calculation_failed},
        {"lone_opening", "(", calculation_failed},
        // The unmatched "(" reaches the operand stage and finds a single operand.
        {"unclosed_parenthesis_single_operand", "(2+3", calculation_failed},
        {"unclosed_double_parenthesis", "((2", calculation_failed},
        // The unmatched "(" is applied as an operator to two operands.
        {"unclosed_parenthesis_applied", "2*(3+4", bad_operator},
        {"unclosed_parenthesis_after_sum", "1+(2", bad_operator},
        {"second_equals_makes_a_definition_of_nothing", "1+2==", calculation_failed},
        {"name_e_is_a_variable_not_an_exponent", "e-5", calculation_failed},
        {"division_by_zero", "5/0", division_by_zero},
        {"division_by_negative_zero", "5/(0-0)", division_by_zero},
        {"division_by_a_signed_zero", "5/(0*(0-1))", division_by_zero},
        {"divisor_that_underflows_to_zero", "5/1e-5000", division_by_zero},
        {"remainder_by_zero", "5mod0", division_by_zero},
        {"remainder_by_divisor_rounding_to_zero", "5mod0.4", division_by_zero},
        {"remainder_by_half_rounds_to_even_zero", "5mod0.5", division_by_zero},
        {"remainder_by_negative_rounding_to_zero", "5mod(0-0.4)", division_by_zero},
    };
    for (const auto& c : cases) {
        // The trace names both the row and its text, so a failing row can be found in the output.
        SCOPED_TRACE(trace(c.name, c.text));
        // The table holds string_views, and evaluation is given a std::string built from each one.
        expect_failure(evaluate_fresh(std::string(c.text)), c.message);
    }
}

// These texts fail with the failure flag set and an empty message list, the one exception to the
// one-message rule.
TEST(evaluation, unreadable_numbers_fail_without_a_message)
{
    const silent_case cases[] = {
        // Upper-case words are not replaced: the whole run is one number text.
        {"upper_case_mod", "7MOD2"},
        {"mixed_case_mod", "7Mod2"},
        {"upper_case_yroot", "8YROOT3"},
        {"letters_after_digits", "2pi"},
        // A number text runs on through "(" .
        {"parenthesis_after_digits", "2(3)"},
        {"dollar_inside_number", "3$4"},
        {"dollar_after_number", "5$"},
        {"at_sign_after_number", "5@"},
        {"tab_after_number", "1\t+2"},
        {"two_points", "1..2"},
        {"three_parts", "1.2.3"},
        {"comma_is_no_decimal_point", "1,5"},
        {"exponent_without_digits", "5e"},
        {"exponent_sign_without_digits", "1e-"},
        {"exponent_plus_without_digits", "1e+"},
        {"doubled_exponent_sign", "1e--5"},
        {"exponent_sign_then_operator", "1e+-5"},
        {"letters_after_exponent_sign", "1e-x"},
        {"second_exponent", "1e5e5"},
        {"non_ascii_after_digit", "1中"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(trace(c.name, c.text));
        // The three checks below all read this one outcome: not ok, flag set and no messages.
        const outcome got = evaluate_fresh(std::string(c.text));
        // The streamed text is built only when the check fails, that is when got.ok is true, so
        // show only sees a value that was produced.
        EXPECT_FALSE(got.ok) << "succeeded with " << show(got.value);
        EXPECT_TRUE(got.failed_flag);
        // The message is streamed only when the list is not empty, so front() is never called on
        // an empty list.
        EXPECT_TRUE(got.messages.empty()) << "message: " << got.messages.front();
    }
}

}  // namespace

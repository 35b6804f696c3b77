// Pasted text planned as keys for the calculator panel: a lone number becomes the
// entry in the keypad's form, an expression the keys that type it. Plans are written
// back as key names ("ce 1 . 5 exp 3").

#include "paste/paste_key_names.h"
#include "paste/paste_plan.h"
#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace {

using paste_test::key_names;
using kind = calculator_paste::kind;

struct plan_case {
    std::string_view name;
    std::string_view text;
    kind what;
    std::string_view keys;
};

void PrintTo(const plan_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.text << "]";
}

class calculator_plan : public testing::TestWithParam<plan_case> {};

TEST_P(calculator_plan, presses_the_keys_that_type_the_text)
{
    const plan_case& row = GetParam();
    const calculator_paste paste = plan_calculator_paste(row.text);
    EXPECT_EQ(paste.what, row.what) << paste.reason;
    EXPECT_EQ(key_names(paste.keys), row.keys);
    EXPECT_EQ(paste.refusal, paste_refusal::none);
    EXPECT_EQ(paste.reason, "");
}

// A lone number, with an optional sign, becomes the entry in the keypad's form. CE comes
// first so that a number being typed is replaced, not continued.
const plan_case number_cases[] = {
    {"integer", "42", kind::number, "ce 4 2"},
    {"blanks_around_are_ignored", " \t42\r\n", kind::number, "ce 4 2"},
    {"capital_exponent", "1.5E3", kind::number, "ce 1 . 5 exp 3"},
    // ± before Exp negates the mantissa; after the exponent digits it flips their sign.
    {"negative_mantissa_and_exponent", "-2.5e-7", kind::number, "ce 2 . 5 ± exp 7 ±"},
    {"plus_signs_are_not_typed", "+3e+2", kind::number, "ce 3 exp 2"},
    {"leading_zeros_are_dropped", "007.50", kind::number, "ce 7 . 5 0"},
    {"leading_point", ".5", kind::number, "ce 0 . 5"},
    {"trailing_point", "5.", kind::number, "ce 5 ."},
    {"exponent_leading_zeros_are_dropped", "1e-0012", kind::number, "ce 1 exp 1 2 ±"},
    {"four_exponent_digits", "1e4931", kind::number, "ce 1 exp 4 9 3 1"},
    {"zero_exponent", "2E0", kind::number, "ce 2 exp 0"},
    // ± does nothing on an entry of "0"; it is not pressed.
    {"negative_zero", "-0", kind::number, "ce 0"},
    {"negative_zero_point_zero_keeps_its_sign", "-0.0", kind::number, "ce 0 . 0 ±"},
    {"unicode_minus_sign", "\u2212" "5", kind::number, "ce 5 ±"},
    {"blank_between_sign_and_number", "- 5", kind::number, "ce 5 ±"},
    // "=" on an empty expression line would repeat the last calculation instead.
    {"equals_after_lone_number_is_left_out", "5 =", kind::number, "ce 5"},
    // Commas that group thousands, as a spreadsheet shows the number, are not typed.
    {"thousands_commas", "1,234,567.5", kind::number, "ce 1 2 3 4 5 6 7 . 5"},
    {"negative_grouped_number_with_exponent", "-12,345e3", kind::number, "ce 1 2 3 4 5 ± exp 3"},
    {"three_digit_first_group", "100,000", kind::number, "ce 1 0 0 0 0 0"},
};

INSTANTIATE_TEST_SUITE_P(number, calculator_plan, testing::ValuesIn(number_cases), row_name);

const plan_case expression_cases[] = {
    {"sum", "1+2", kind::expression, "ce 1 + 2"},
    {"ascii_operators", "8-2*3/4", kind::expression, "ce 8 - 2 * 3 / 4"},
    {"unicode_operators", "6\u00D7" "2\u00F7" "3\u2212" "1", kind::expression, "ce 6 * 2 / 3 - 1"},
    {"blanks_and_line_breaks_between_tokens", " 1 +\r\n2 = ", kind::expression, "ce 1 + 2 ="},
    {"parentheses_and_equals", "2*(3+4)=", kind::expression, "ce 2 * ( 3 + 4 ) ="},
    {"no_ce_before_a_parenthesis", "(1+2)*3", kind::expression, "( 1 + 2 ) * 3"},
    {"missing_closing_parentheses_are_fine", "((1+2", kind::expression, "( ( 1 + 2"},
    {"leading_negative_number", "-2*3", kind::expression, "ce 2 ± * 3"},
    {"negative_number_after_parenthesis", "2*(-3)", kind::expression, "ce 2 * ( 3 ± )"},
    {"plus_sign_after_parenthesis_is_dropped", "(+3)", kind::expression, "( 3 )"},
    {"plus_sign_before_parenthesis_is_dropped", "+(3)", kind::expression, "( 3 )"},
    {"power_between_plain_operands", "2^3", kind::expression, "ce 2 ^ 3"},
    {"power_after_sum", "1+2^3", kind::expression, "ce 1 + 2 ^ 3"},
    {"product_after_power", "2^3*4", kind::expression, "ce 2 ^ 3 * 4"},
    {"power_of_a_group", "(2*3)^2", kind::expression, "( 2 * 3 ) ^ 2"},
    {"power_in_the_exponent_group", "2^(3^2)", kind::expression, "ce 2 ^ ( 3 ^ 2 )"},
    {"plus_ends_the_product", "2*3+4^2", kind::expression, "ce 2 * 3 + 4 ^ 2"},
    {"negative_base_in_parentheses", "(-3)^2", kind::expression, "( 3 ± ) ^ 2"},
    {"numbers_in_keypad_form", "1.5E3+.5e-02", kind::expression, "ce 1 . 5 exp 3 + 0 . 5 exp 2 ±"},
    {"grouped_numbers", "1,234.5 + 2*1,000", kind::expression, "ce 1 2 3 4 . 5 + 2 * 1 0 0 0"},
    // ")" right after ")" would count the entry twice; at the end "=" closes the rest.
    {"closing_run_at_the_end", "(1+(2*3))=", kind::expression, "( 1 + ( 2 * 3 ) ) ="},
    {"closing_run_without_equals", "(1+(2*3))", kind::expression, "( 1 + ( 2 * 3 ) )"},
    {"closing_run_inside", "((1+2))*3", kind::expression, "( ( 1 + 2 ) ) * 3"},
    {"group_alone", "(5)", kind::expression, "( 5 )"},
    {"group_with_equals", "(5)=", kind::expression, "( 5 ) ="},
};

INSTANTIATE_TEST_SUITE_P(expression, calculator_plan, testing::ValuesIn(expression_cases), row_name);

}  // namespace

// The keys a paste plans, pressed on the real calculator core after other keys:
// the entry and the expression line show the pasted text as typed.

#include "calculator/calculator_driver.h"
#include "paste/paste_plan.h"
#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace {

using kind = calculator_paste::kind;

// The planned keys pressed on the real core, after the keys of `before`.
struct typed_case {
    std::string_view name;
    std::string_view before;  // driver key names
    std::string_view text;
    std::string_view entry;
    std::string_view expression;
};

void PrintTo(const typed_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.before << "] then [" << row.text << "]";
}

class pasted_on_the_core : public testing::TestWithParam<typed_case> {};

TEST_P(pasted_on_the_core, shows_the_text_as_typed)
{
    const typed_case& row = GetParam();
    calculator_driver calc;
    ASSERT_TRUE(calc.press(row.before));
    const calculator_paste paste = plan_calculator_paste(row.text);
    ASSERT_NE(paste.what, kind::refused) << paste.reason;
    for (const keypad_key& key : paste.keys) calc.calc.press(key);
    EXPECT_EQ(calc.display.input, row.entry);
    EXPECT_EQ(calc.display.expr, row.expression);
    EXPECT_TRUE(calc.display.boxes.empty());
}

const typed_case typed_cases[] = {
    {"integer", "", "42", "42", ""},
    {"exponent_in_keypad_form", "", "1.5E3", "1.5e+3", ""},
    {"negative_mantissa_and_exponent", "", "-2.5e-7", "-2.5e-7", ""},
    {"leading_zeros", "", "007.50", "7.50", ""},
    {"leading_point", "", ".5", "0.5", ""},
    {"negative_zero", "", "-0", "0", ""},
    {"exponent_leading_zeros", "", "1e-0012", "1e-12", ""},
    // CE first: the pasted number replaces the one being typed, in either part.
    {"replaces_number_being_typed", "12", "5", "5", ""},
    {"replaces_exponent_being_typed", "1 exp 3", ".5", "0.5", ""},
    {"operand_after_operator", "7 +", "-3", "-3", " 7 +"},
    // The "=" of a lone number is left out: here it would have added 3 once more.
    {"number_with_equals_after_result", "2 + 3 =", "4=", "4", ""},
    {"expression_waits_for_more", "", "12+3*4", "4", " 12 + 3 *"},
    {"expression_with_equals", "", "12+3*4=", "24", ""},
    {"parentheses", "", "2*(3+4)=", "14", ""},
    {"group_first", "", "(1+2)*3", "3", "( 1 +2) *"},
    {"negative_first_number", "", "-5*3=", "-15", ""},
    {"negative_number_in_parentheses", "", "2*(-3)=", "-6", ""},
    {"unicode_operators", "", "6\u00D7" "2\u00F7" "3\u2212" "1=", "3", ""},
    {"closing_run_at_the_end", "", "(1+(2*3))=", "7", ""},
    {"closing_run_inside", "", "((1+2))*3=", "9", ""},
    {"expression_continues_the_calculation", "5 *", "2+3=", "13", ""},
    {"grouped_number", "", "1,234.5", "1234.5", ""},
    {"grouped_number_in_a_sum", "", "1,234.5 + 2 =", "1236.5", ""},
    // A divisor far below 1e-15 divides: only an exact zero is refused.
    {"tiny_divisor_divides", "", "3/2e-20=", "1.5e+20", ""},
};

INSTANTIATE_TEST_SUITE_P(typed, pasted_on_the_core, testing::ValuesIn(typed_cases), row_name);

}  // namespace

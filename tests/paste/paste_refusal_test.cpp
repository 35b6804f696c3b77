// Pasted text the calculator panel refuses: nothing is pressed, the refusal says
// which rule the text breaks, the length limit counts characters, and the notice
// names the problem in words.

#include "paste/paste_key_names.h"
#include "paste/paste_plan.h"
#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

using paste_test::key_names;
using kind = calculator_paste::kind;

// One refused paste: the row's name, the pasted text, and the rule the plan must report as broken.
struct refusal_case {
    std::string_view name;
    std::string_view text;
    paste_refusal why;
};

// Lets gtest print a row as its name and its text in brackets, so a failing case shows what was
// pasted.
void PrintTo(const refusal_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.text << "]";
}

class calculator_refusal : public testing::TestWithParam<refusal_case> {};

// Every refused text must leave the keys empty and give a reason that starts with the same prefix
// as every reason in this file; the reason is printed on failure so the whole notice can be read.
TEST_P(calculator_refusal, changes_nothing_and_says_why)
{
    const refusal_case& row = GetParam();
    const calculator_paste paste = plan_calculator_paste(row.text);
    EXPECT_EQ(paste.what, kind::refused);
    // The refusal is checked by its kind here; the exact notice text is checked by its own table
    // below.
    EXPECT_EQ(paste.refusal, row.why);
    EXPECT_EQ(key_names(paste.keys), "");
    EXPECT_TRUE(paste.reason.starts_with("无法粘贴：")) << paste.reason;
}

// Each text breaks one rule, and exponent digits are counted after leading zeros are dropped:
// 1e-0012 plans as exp 1 2, but 2*1E-00012345 still has the five digits 12345 and is refused as
// exponent_too_long.
const refusal_case refusal_cases[] = {
    {"empty", "", paste_refusal::empty},
    {"blanks_only", " \t\r\n\u3000", paste_refusal::empty},
    {"letter", "2x3", paste_refusal::unknown_character},
    {"function_name", "sin(30)", paste_refusal::unknown_character},
    // A comma that groups no thousands is no part of a number (1,234.5 is one).
    {"comma_before_two_digits", "1,50", paste_refusal::unknown_character},
    {"comma_before_four_digits", "1,5000", paste_refusal::unknown_character},
    {"first_group_of_four_digits", "1234,567", paste_refusal::unknown_character},
    {"first_group_starting_with_zero", "0,500", paste_refusal::unknown_character},
    {"short_group_after_a_good_one", "1,234,5", paste_refusal::unknown_character},
    {"comma_after_the_point", "1.234,567", paste_refusal::unknown_character},
    {"european_number", "1.234,50", paste_refusal::unknown_character},
    {"comma_between_values", "1,2,3", paste_refusal::unknown_character},
    {"fullwidth_comma_groups_nothing", "1\uFF0C234", paste_refusal::unknown_character},
    {"percent", "50%", paste_refusal::unknown_character},
    {"two_points", "1.2.3", paste_refusal::malformed_number},
    {"exponent_without_digits", "1e", paste_refusal::malformed_number},
    {"exponent_sign_without_digits", "1e+", paste_refusal::malformed_number},
    {"point_alone", ".", paste_refusal::malformed_number},
    {"two_exponents", "1e2e3", paste_refusal::malformed_number},
    {"five_exponent_digits", "1e12345", paste_refusal::exponent_too_long},
    {"five_exponent_digits_after_zeros", "2*1E-00012345", paste_refusal::exponent_too_long},
    // The keypad has no way to type a sign between an operator and its number.
    {"sign_after_times", "2*-3", paste_refusal::sign_after_operator},
    {"sign_after_minus", "2--3", paste_refusal::sign_after_operator},
    {"sign_after_power", "2^-1", paste_refusal::sign_after_operator},
    {"two_leading_signs", "--3", paste_refusal::sign_after_operator},
    // The keypad reads × ÷ ^ left to right: these would become (2*3)^2, (2^3)^2, ...
    {"power_after_times", "2*3^2", paste_refusal::power_after_product},
    {"power_after_divide", "8/2^2", paste_refusal::power_after_product},
    {"power_after_power", "2^3^2", paste_refusal::power_after_product},
    {"power_of_group_after_times", "2*(1+1)^2", paste_refusal::power_after_product},
    {"power_after_times_inside_group", "1+(2*3^2)", paste_refusal::power_after_product},
    // -3^2 is -(3^2), but the keys would type (-3)^2.
    {"leading_negative_base", "-3^2", paste_refusal::negative_power_base},
    {"negative_base_after_parenthesis", "(-3^2)", paste_refusal::negative_power_base},
    {"minus_before_parenthesis", "-(1+2)", paste_refusal::sign_before_parenthesis},
    {"numbers_side_by_side", "2 3", paste_refusal::missing_operator},
    {"number_before_parenthesis", "2(3)", paste_refusal::missing_operator},
    {"groups_side_by_side", "(1)(2)", paste_refusal::missing_operator},
    {"number_after_group", "(1)2", paste_refusal::missing_operator},
    {"operator_at_the_end", "2+", paste_refusal::missing_operand},
    {"operator_at_the_start", "*3", paste_refusal::missing_operand},
    {"operators_side_by_side", "2*/3", paste_refusal::missing_operand},
    {"empty_parentheses", "()", paste_refusal::missing_operand},
    {"equals_alone", "=", paste_refusal::missing_operand},
    {"equals_after_operator", "2+=", paste_refusal::missing_operand},
    {"sign_alone", "-", paste_refusal::missing_operand},
    {"open_parenthesis_alone", "(", paste_refusal::missing_operand},
    {"surplus_closing_parenthesis", "1+2)", paste_refusal::surplus_right_parenthesis},
    {"surplus_in_closing_run", "(1))", paste_refusal::surplus_right_parenthesis},
    {"equals_inside", "1=2", paste_refusal::equals_not_at_end},
    {"equals_first", "=1+2", paste_refusal::equals_not_at_end},
    {"equals_twice", "1+2==", paste_refusal::equals_not_at_end},
};

// row_name is given as the name generator for the instances of this suite.
INSTANTIATE_TEST_SUITE_P(refused, calculator_refusal, testing::ValuesIn(refusal_cases), row_name);

// With the limit L, "11" plus (L-2)/2 copies of "×1" makes 2 + (L-2) = L characters but 2 +
// 3(L-2)/2 bytes, since "×" takes two bytes in UTF-8. A limit counted in bytes would refuse this
// text; a limit counted in characters accepts it.
TEST(calculator_paste_length, counts_characters_of_the_text_without_surrounding_blanks)
{
    // The longest text, of which half the characters are the two-byte "×".
    const std::size_t longest = calculator_paste_max_characters;
    std::string text = "11";
    for (std::size_t i = 0; i < (longest - 2) / 2; ++i) text += "\u00D7" "1";
    // The limit must be even for the copies to reach exactly L characters; an odd limit would
    // leave the text one character short, and the edge would go untested.
    ASSERT_EQ(longest % 2, 0U);
    EXPECT_EQ(plan_calculator_paste(text).what, kind::expression);
    // Blanks and line breaks around the text are not counted, so the padded text is still within
    // the limit.
    EXPECT_EQ(plan_calculator_paste("\n  " + text + "  \r\n").what, kind::expression);
    // One more character than the limit is refused as too_long.
    EXPECT_EQ(plan_calculator_paste("1" + text).refusal, paste_refusal::too_long);
    // The length notice names the count; here it is checked on plain digits, whose bytes and
    // characters agree.
    EXPECT_EQ(plan_calculator_paste(std::string(longest + 1, '1')).reason, "无法粘贴：超过 32768 个字符");
}

// A pasted text and the whole notice its refusal must produce.
struct reason_case {
    std::string_view name;
    std::string_view text;
    std::string_view reason;
};

void PrintTo(const reason_case& row, std::ostream* os)
{
    *os << row.name;
}

class refusal_notice : public testing::TestWithParam<reason_case> {};

TEST_P(refusal_notice, names_the_problem)
{
    // The whole reason is compared, so a quoted character or the advice in it must match exactly.
    EXPECT_EQ(plan_calculator_paste(GetParam().text).reason, GetParam().reason);
}

// The unknown character is quoted when it can be shown; control characters and broken
// UTF-8 are not.
const reason_case reason_cases[] = {
    {"letter_is_quoted", "2x3", "无法粘贴：不能识别“x”"},
    {"fullwidth_digit_is_quoted", "1+\uFF12", "无法粘贴：不能识别“\uFF12”"},
    {"control_character_is_not_quoted", "1+\x01", "无法粘贴：含有不能识别的字符"},
    {"broken_utf8_is_not_quoted", "1+\xC3", "无法粘贴：含有不能识别的字符"},
    {"power_advice", "2*3^2", "无法粘贴：^ 跟在 ×、÷ 或 ^ 之后时请加括号，如 2*(3^2)"},
    {"sign_advice", "2*-3", "无法粘贴：运算符后的正负号请加括号，如 2*(-3)"},
    {"exponent_limit", "1e99999", "无法粘贴：指数最多 4 位"},
    {"stray_comma_is_quoted", "1,23+2", "无法粘贴：不能识别“,”"},
};

// row_name is the name generator here too.
INSTANTIATE_TEST_SUITE_P(reasons, refusal_notice, testing::ValuesIn(reason_cases), row_name);

}  // namespace

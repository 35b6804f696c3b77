// Pasted text planned as keys for the calculator panel. Plans are written back as key
// names ("ce 1 . 5 exp 3"); the planned keys are also pressed on the real core, and
// random arithmetic texts that are accepted must give the value of their usual reading.

#include "calculator_driver.h"
#include "number_text.h"
#include "paste_plan.h"
#include "test_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string key_name(const keypad_key& key)
{
    switch (key.action) {
    case key_action::bt_0Click:
        return std::string(1, key.character);
    case key_action::bt_dotClick:
        return ".";
    case key_action::bt_ceClick:
        return "ce";
    case key_action::bt_negtiveClick:
        return "±";
    case key_action::bt_expClick:
        return "exp";
    case key_action::bt_plusClick:
        return std::string(1, key.character);
    case key_action::bt_left_calClick:
        return "(";
    case key_action::bt_right_calClick:
        return ")";
    case key_action::bt_eqClick:
        return "=";
    default:
        return "?";
    }
}

std::string key_names(const std::vector<keypad_key>& keys)
{
    std::string names;
    for (const keypad_key& key : keys) {
        if (!names.empty()) names += ' ';
        names += key_name(key);
    }
    return names;
}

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
    // ")" right after ")" would count the entry twice; at the end "=" closes the rest.
    {"closing_run_at_the_end", "(1+(2*3))=", kind::expression, "( 1 + ( 2 * 3 ) ) ="},
    {"closing_run_without_equals", "(1+(2*3))", kind::expression, "( 1 + ( 2 * 3 ) )"},
    {"closing_run_inside", "((1+2))*3", kind::expression, "( ( 1 + 2 ) ) * 3"},
    {"group_alone", "(5)", kind::expression, "( 5 )"},
    {"group_with_equals", "(5)=", kind::expression, "( 5 ) ="},
};

INSTANTIATE_TEST_SUITE_P(expression, calculator_plan, testing::ValuesIn(expression_cases), row_name);

struct refusal_case {
    std::string_view name;
    std::string_view text;
    paste_refusal why;
};

void PrintTo(const refusal_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.text << "]";
}

class calculator_refusal : public testing::TestWithParam<refusal_case> {};

TEST_P(calculator_refusal, changes_nothing_and_says_why)
{
    const refusal_case& row = GetParam();
    const calculator_paste paste = plan_calculator_paste(row.text);
    EXPECT_EQ(paste.what, kind::refused);
    EXPECT_EQ(paste.refusal, row.why);
    EXPECT_EQ(key_names(paste.keys), "");
    EXPECT_TRUE(paste.reason.starts_with("无法粘贴：")) << paste.reason;
}

const refusal_case refusal_cases[] = {
    {"empty", "", paste_refusal::empty},
    {"blanks_only", " \t\r\n\u3000", paste_refusal::empty},
    {"letter", "2x3", paste_refusal::unknown_character},
    {"function_name", "sin(30)", paste_refusal::unknown_character},
    {"thousands_separator", "1,500", paste_refusal::unknown_character},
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

INSTANTIATE_TEST_SUITE_P(refused, calculator_refusal, testing::ValuesIn(refusal_cases), row_name);

TEST(calculator_paste_length, counts_characters_of_the_text_without_surrounding_blanks)
{
    // 254 characters of which 126 are the two-byte "×": 380 bytes.
    std::string text = "11";
    for (int i = 0; i < 126; ++i) text += "\u00D7" "1";
    EXPECT_EQ(plan_calculator_paste(text).what, kind::expression);
    EXPECT_EQ(plan_calculator_paste("\n  " + text + "  \r\n").what, kind::expression);
    EXPECT_EQ(plan_calculator_paste("1" + text).refusal, paste_refusal::too_long);
    EXPECT_EQ(plan_calculator_paste(std::string(255, '1')).reason, "无法粘贴：超过 254 个字符");
}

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
};

INSTANTIATE_TEST_SUITE_P(reasons, refusal_notice, testing::ValuesIn(reason_cases), row_name);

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
    // A divisor far below 1e-15 divides: only an exact zero is refused.
    {"tiny_divisor_divides", "", "3/2e-20=", "1.5e+20", ""},
};

INSTANTIATE_TEST_SUITE_P(typed, pasted_on_the_core, testing::ValuesIn(typed_cases), row_name);

// The usual reading of the generated texts: + - below * /, ^ above them and grouped
// from the right, a leading sign below ^ (-3^2 is -9), missing ")" closed at the end.
class usual_reading {
public:
    explicit usual_reading(std::string_view text) : text_(text) {}

    // Nothing for a division by zero or a value that is no finite number (a negative
    // base with a fractional exponent on the way included).
    std::optional<cad_cal::extended> value()
    {
        const cad_cal::extended result = sum();
        if (failed_ || !std::isfinite(result)) return std::nullopt;
        return result;
    }

private:
    char peek()
    {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }

    cad_cal::extended sum()
    {
        cad_cal::extended value = product();
        for (char op = peek(); op == '+' || op == '-'; op = peek()) {
            ++pos_;
            const cad_cal::extended right = product();
            value = op == '+' ? value + right : value - right;
        }
        return value;
    }

    cad_cal::extended product()
    {
        cad_cal::extended value = signed_power();
        for (char op = peek(); op == '*' || op == '/'; op = peek()) {
            ++pos_;
            const cad_cal::extended right = signed_power();
            // The engine refuses only a divisor that is exactly zero (either sign); a
            // tiny one divides like any other.
            if (op == '/' && right == 0) failed_ = true;
            value = op == '*' ? value * right : (right == 0 ? 0 : value / right);
        }
        return value;
    }

    cad_cal::extended signed_power()
    {
        if (peek() == '-') {
            ++pos_;
            return -signed_power();
        }
        if (peek() == '+') ++pos_;
        const cad_cal::extended base = primary();
        if (peek() != '^') return base;
        ++pos_;
        const cad_cal::extended exponent = signed_power();
        // The engine's power gives C's special values of pow, huge exponents and
        // infinities included; a negative base with a fractional exponent is NaN in
        // both, which value() leaves out.
        return std::pow(base, exponent);
    }

    cad_cal::extended primary()
    {
        if (peek() == '(') {
            ++pos_;
            const cad_cal::extended value = sum();
            if (peek() == ')') {
                ++pos_;
                // The keypad shows the value of each group its ")" closes: one beyond
                // the range is an overflow there, even where the whole would be finite.
                if (!std::isfinite(value)) failed_ = true;
            }
            return value;
        }
        const std::size_t start = pos_;
        const auto skip = [this](std::string_view characters) {
            while (pos_ < text_.size() && characters.find(text_[pos_]) != std::string_view::npos) ++pos_;
        };
        skip("0123456789.");
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            ++pos_;
            skip("+-");
            skip("0123456789");
        }
        return cad_cal::parse_number_text(text_.substr(start, pos_ - start)).value_or(0);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// Random arithmetic texts; many break a rule on purpose.
class text_generator {
public:
    explicit text_generator(std::uint32_t seed) : random_(seed) {}

    std::string expression(int depth)
    {
        std::string text;
        if (chance(6)) text += chance(3) ? "+" : "-";
        const int operands = 1 + below(3);
        for (int i = 0; i < operands; ++i) {
            if (i > 0) text += blank() + std::string(1, "+-*/^"[below(5)]) + blank();
            text += operand(depth);
        }
        return text;
    }

private:
    std::string operand(int depth)
    {
        if (depth < 3 && chance(3)) {
            std::string group = "(" + expression(depth + 1);
            if (!chance(8)) group += ")";
            return group;
        }
        constexpr std::string_view numbers[] = {"1", "2", "3", "7", "9", "12", "0.5", ".25", "2.", "1.5e1", "2E-1", "4e-17"};
        return std::string(numbers[below(static_cast<int>(std::size(numbers)))]);
    }

    std::string blank() { return chance(2) ? " " : ""; }
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
    bool chance(int one_in) { return below(one_in) == 0; }

    std::mt19937 random_;
};

TEST(pasted_expression, means_on_the_keypad_what_it_usually_means)
{
    text_generator generate(20240612);
    int compared = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string text = generate.expression(0) + (i % 2 == 0 ? "=" : "");
        const calculator_paste paste = plan_calculator_paste(text);
        if (paste.what == kind::refused) continue;
        const std::optional<cad_cal::extended> expected = usual_reading(text).value();
        if (!expected || std::fabs(*expected) > 1e300L) continue;

        calculator_driver calc;
        // Scientific form: the fixed form shows tiny results such as 7^-14 as 0.
        ASSERT_TRUE(calc.press("fe"));
        for (const keypad_key& key : paste.keys) calc.calc.press(key);
        if (!text.ends_with('=')) calc.calc.press(plain_key(key_action::bt_eqClick));
        const std::optional<cad_cal::extended> shown = cad_cal::parse_number_text(
            calc.display.input.starts_with('-') ? std::string_view(calc.display.input).substr(1)
                                                : std::string_view(calc.display.input));
        ASSERT_TRUE(shown.has_value()) << text << " shows " << calc.display.input;
        const cad_cal::extended value = calc.display.input.starts_with('-') ? -*shown : *shown;
        EXPECT_NEAR(static_cast<double>(value), static_cast<double>(*expected),
                    1e-12 * std::fmax(1.0, std::fabs(static_cast<double>(*expected))))
            << text << " typed as " << key_names(paste.keys);
        ++compared;
    }
    // Enough accepted texts to mean something; the rest were refused or left the range.
    EXPECT_GT(compared, 1000);
}

}  // namespace

// The engine's bounds as the keys meet them: long calculations are evaluated whole, and
// the key (or paste) that would take the expression past a bound is refused with a
// notice, leaving the expression and the entry as they were. No key loses what was
// typed.

#include "calculator/calculator_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

std::string repeated(std::string_view piece, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// "1 + 1 + ... 1" as keys: terms ones.
std::string sum_keys(std::size_t terms)
{
    return repeated("1 + ", terms - 1) + "1";
}

struct lines {
    std::string entry;
    std::string expression;
};

lines shown(const calculator_driver& driver)
{
    return {driver.display.input, driver.display.expr};
}

void expect_unchanged(const calculator_driver& driver, const lines& before, std::string_view notice)
{
    EXPECT_EQ(driver.display.input, before.entry);
    EXPECT_EQ(driver.display.expr, before.expression);
    EXPECT_EQ(driver.keypad().expr_text(), before.expression) << "the keypad itself was put back";
    ASSERT_FALSE(driver.display.notices.empty());
    EXPECT_EQ(driver.display.notices.back(), notice);
    EXPECT_FALSE(driver.keypad().in_failure());
}

TEST(long_calculations, a_sum_of_140_ones_is_140)
{
    calculator_driver driver;
    ASSERT_TRUE(driver.press(sum_keys(140) + " ="));
    EXPECT_EQ(driver.display.input, "140");
    EXPECT_TRUE(driver.display.notices.empty());
}

TEST(long_calculations, a_typed_sum_of_a_thousand_terms_is_evaluated_and_the_next_plus_refused)
{
    calculator_driver driver;
    ASSERT_TRUE(driver.press(sum_keys(1000)));
    const lines before = shown(driver);
    // "=" after this "+" would read 2,001 tokens (the entry is the right operand).
    ASSERT_TRUE(driver.press("+"));
    expect_unchanged(driver, before, "此键未执行：表达式将超过 1999 个数和运算符");
    ASSERT_TRUE(driver.press("="));
    EXPECT_EQ(driver.display.input, "1000");
    EXPECT_EQ(driver.display.clipboard, "1000");
}

TEST(long_calculations, the_digit_that_would_make_a_number_too_long_is_refused)
{
    calculator_driver driver;
    ASSERT_TRUE(driver.press("2 + " + repeated("1", 134)));
    const lines before = shown(driver);
    ASSERT_TRUE(driver.press("5"));
    expect_unchanged(driver, before, "此键未执行：数字将超过 134 个字符");
    ASSERT_TRUE(driver.press("* 0 ="));
    EXPECT_EQ(driver.display.input, "2");
}

TEST(long_calculations, the_call_that_would_nest_too_deep_is_refused)
{
    calculator_driver driver;
    ASSERT_TRUE(driver.press("1 + 0 " + repeated("sin ", 256)));
    const lines before = shown(driver);
    ASSERT_TRUE(driver.press("cos"));
    expect_unchanged(driver, before, "此键未执行：函数将嵌套超过 256 层");
    ASSERT_TRUE(driver.press("="));
    EXPECT_EQ(driver.display.input, "1");
}

TEST(long_calculations, a_refused_unit_switch_keeps_the_unit)
{
    // A call is written as its value when the unit changes: cos(120) becomes (-0.5),
    // five tokens for one, so at the end of the token list the switch is the key that
    // would pass the bound.
    calculator_driver driver;
    ASSERT_TRUE(driver.press(sum_keys(998) + " + 120 cos"));
    ASSERT_FALSE(driver.keypad().exceeded_limit().has_value());
    const lines before = shown(driver);
    ASSERT_TRUE(driver.press("rad"));
    expect_unchanged(driver, before, "此键未执行：表达式将超过 1999 个数和运算符");
    EXPECT_EQ(driver.keypad().angle_unit(), cad_cal::angle_degrees);
    EXPECT_EQ(driver.display.angle_unit, cad_cal::angle_degrees);
    ASSERT_TRUE(driver.press("="));
    EXPECT_EQ(driver.display.input, "997.5");
}

TEST(long_calculations, a_pasted_sum_of_a_thousand_terms_is_evaluated)
{
    calculator_driver driver;
    driver.calc.paste(repeated("1+", 999) + "1=");
    EXPECT_EQ(driver.display.input, "1000");
}

TEST(long_calculations, a_paste_that_would_pass_a_bound_is_refused_whole)
{
    calculator_driver driver;
    ASSERT_TRUE(driver.press("5 + 2"));
    const lines before = shown(driver);
    driver.calc.paste(repeated("1+", 1000) + "1");
    expect_unchanged(driver, before, "粘贴未执行：表达式将超过 1999 个数和运算符");
    ASSERT_TRUE(driver.press("="));
    EXPECT_EQ(driver.display.input, "7");
}

}  // namespace

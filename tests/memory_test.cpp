// The memory register's own rules and the register both panels share, reached the way
// the program reaches them: keys pressed on the calculator core, which owns the one
// register and hands it to both panels' keys. The key sequences and the marks they show
// are in calculator_memory_test.cpp; here the register's value and validity are read
// through calculator::memory().

#include "calculator_driver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

// The calculator panel's keys that type a number text such as "0.00000000001".
std::string typed_keys(std::string_view number)
{
    std::string keys;
    for (const char c : number) {
        if (!keys.empty()) keys += ' ';
        keys += c == '.' ? std::string("bt_dot") : "bt_" + std::string(1, c);
    }
    return keys;
}

TEST(memory_register_rules, the_zero_guard_ignores_only_a_plain_zero)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_5 bt_ms"));
    EXPECT_EQ(calc.display.mark, "M");
    calc.display.mark.reset();
    ASSERT_TRUE(calc.press("bt_c bt_ms"));
    EXPECT_FALSE(calc.display.mark.has_value()) << "MS of a plain 0 did not act";
    EXPECT_EQ(calc.calc.memory().value(), 5.0L);
    EXPECT_TRUE(calc.calc.memory().marked());
    // A zero with a sign is no plain "0".
    ASSERT_TRUE(calc.press("bt_dot bt_negtive"));
    ASSERT_EQ(calc.display.input, "-0.");
    ASSERT_TRUE(calc.press("bt_ms"));
    EXPECT_EQ(calc.display.mark, "M");
    EXPECT_EQ(calc.calc.memory().value(), 0.0L);
    EXPECT_TRUE(calc.calc.memory().marked()) << "a stored zero still counts as a value";
}

TEST(memory_register_rules, subtracting_back_to_zero_clears_the_mark_but_adding_does_not)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_5 bt_ms bt_5 bt_m_dec"));
    EXPECT_FALSE(calc.calc.memory().marked());
    EXPECT_EQ(calc.display.mark, " ");
    ASSERT_TRUE(calc.press("bt_5 bt_ms bt_5 bt_negtive bt_m_inc"));
    EXPECT_TRUE(calc.calc.memory().marked());
    EXPECT_EQ(calc.calc.memory().value(), 0.0L);
}

struct near_zero_case {
    std::string_view name;
    std::string_view stored, subtracted;
    bool marked;
};

void PrintTo(const near_zero_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.stored << " - " << row.subtracted << "]";
}

constexpr near_zero_case near_zero_cases[] = {
    {"tiny_rest_clears", "1", "0.999999999999", false},
    {"rest_of_2e_minus_11_stays", "1", "0.99999999998", true},
    {"rest_just_within_tolerance_of_the_bound_stays", "0.00000000001", "0.0000000000000000001", true},
};

class memory_near_zero : public ::testing::TestWithParam<near_zero_case> {};

TEST_P(memory_near_zero, m_minus_clears_a_rest_below_1e_11)
{
    const near_zero_case& row = GetParam();
    calculator_driver calc;
    ASSERT_TRUE(calc.press(typed_keys(row.stored) + " bt_ms " + typed_keys(row.subtracted) + " bt_m_dec"));
    EXPECT_EQ(calc.calc.memory().marked(), row.marked) << row.stored << " - " << row.subtracted;
    if (!row.marked) {
        EXPECT_EQ(calc.calc.memory().value(), 0.0L);
    }
}

INSTANTIATE_TEST_SUITE_P(rests, memory_near_zero, ::testing::ValuesIn(near_zero_cases),
                         [](const auto& row) { return std::string(row.param.name); });

// The statistics prompt and an exponent beyond the extended range are texts the memory
// keys cannot read: the error box says so, titled with the panel in front. The
// overflow text is the calculator's failure state, in which its memory keys do nothing.
TEST(memory_register_rules, an_unreadable_operand_changes_nothing)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_5 bt_ms"));

    ASSERT_TRUE(calc.press("bt_tj btnSub bt_m_plus_sta"));
    ASSERT_EQ(calc.display.boxes.size(), 1U);
    EXPECT_EQ(calc.display.boxes[0].text, "'输入要计算的数据' is not a valid floating point value.");
    EXPECT_EQ(calc.display.boxes[0].caption, "统计");

    ASSERT_TRUE(calc.press("bt_tj_cal bt_1 bt_0 bt_sqr_y bt_5 bt_0 bt_0 bt_0 bt_eq"));
    ASSERT_EQ(calc.display.input, "数据溢出...");
    ASSERT_TRUE(calc.press("bt_m_dec"));
    EXPECT_EQ(calc.display.boxes.size(), 1U) << "the failure state reads no operand";

    ASSERT_TRUE(calc.press("bt_1 bt_exp bt_9 bt_9 bt_9 bt_9"));
    ASSERT_EQ(calc.display.input, "1e+9999");
    ASSERT_TRUE(calc.press("bt_ms"));
    ASSERT_EQ(calc.display.boxes.size(), 2U);
    EXPECT_EQ(calc.display.boxes[1].text, "'1e+9999' is not a valid floating point value.");
    EXPECT_EQ(calc.display.boxes[1].caption, "计算器");

    EXPECT_EQ(calc.calc.memory().value(), 5.0L);
    EXPECT_TRUE(calc.calc.memory().marked());
}

TEST(shared_memory, a_value_stored_on_one_panel_is_recalled_on_the_other)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_tj bt_tj_2 bt_dot_tj bt_tj_5 bt_ms_sta"));
    EXPECT_EQ(calc.calc.statistics().input_state(), entry_state::state_ready);
    ASSERT_TRUE(calc.press("bt_tj_cal bt_mr"));
    EXPECT_EQ(calc.display.input, "2.5");

    ASSERT_TRUE(calc.press("bt_f_e bt_tj bt_mr_sta"));
    EXPECT_EQ(calc.display.stats_entry, "2.5e+000") << "the statistics MR formats with the calculator's F-E form";

    ASSERT_TRUE(calc.press("bt_tj_cal bt_mc bt_tj"));
    calc.display.stats_entry = "unchanged";
    ASSERT_TRUE(calc.press("bt_mr_sta"));
    EXPECT_EQ(calc.display.stats_entry, "unchanged");
}

TEST(shared_memory, the_statistics_panel_reads_its_entry_trimmed_and_rejects_the_prompt)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_tj btnSub"));  // empty list: the prompt
    ASSERT_TRUE(calc.press("bt_ms_sta"));
    ASSERT_EQ(calc.display.boxes.size(), 1U);
    EXPECT_EQ(calc.display.boxes[0].text, "'输入要计算的数据' is not a valid floating point value.");
    EXPECT_FALSE(calc.calc.memory().marked());
}

// Each panel keeps its own entry, and typing on one ends a number typed on the other:
// the calculator's next digit starts a new number, as the statistics panel's does.
TEST(shared_memory, typing_on_one_panel_never_continues_the_other_panels_entry)
{
    calculator_driver calc;
    ASSERT_TRUE(calc.press("bt_1 bt_5 bt_tj bt_tj_3"));
    EXPECT_EQ(calc.display.stats_entry, "3");
    ASSERT_TRUE(calc.press("bt_tj_add bt_tj_cal bt_2"));
    EXPECT_EQ(calc.display.input, "2") << "a new entry, not 152";
    ASSERT_TRUE(calc.press("bt_tj bt_tj_4"));
    EXPECT_EQ(calc.display.stats_entry, "4");
}

}  // namespace

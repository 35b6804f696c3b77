// The memory register that both panels share, and its keys on each panel.

#include "keypad_driver.h"
#include "memory_register.h"
#include "stats_keypad.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

class null_stats_display : public stats_display {
public:
    void show_entry(std::string_view text) override { entry = text; }
    void show_count(std::string_view) override {}
    void append_item(std::string_view) override {}
    void remove_item(std::size_t) override {}
    void clear_items() override {}
    std::string entry = "0";
};

TEST(memory_register_rules, the_zero_guard_ignores_only_a_plain_zero)
{
    memory_register memory;
    EXPECT_TRUE(memory.store("5"));
    EXPECT_FALSE(memory.store("0"));
    EXPECT_EQ(memory.value(), 5.0L);
    EXPECT_TRUE(memory.marked());
    EXPECT_TRUE(memory.store("-0"));
    EXPECT_EQ(memory.value(), 0.0L);
    EXPECT_TRUE(memory.marked()) << "a stored zero still counts as a value";
}

TEST(memory_register_rules, subtracting_back_to_zero_clears_the_mark_but_adding_does_not)
{
    memory_register memory;
    memory.store("5");
    memory.subtract("5");
    EXPECT_FALSE(memory.marked());
    EXPECT_EQ(memory.mark_text(), " ");
    memory.store("5");
    memory.add("-5");
    EXPECT_TRUE(memory.marked());
    EXPECT_EQ(memory.value(), 0.0L);
}

struct near_zero_case {
    std::string_view name;
    std::string_view stored, subtracted;
    bool marked;
};

constexpr near_zero_case near_zero_cases[] = {
    {"tiny_rest_clears", "1", "0.999999999999", false},
    {"rest_of_2e_minus_11_stays", "1", "0.99999999998", true},
    {"rest_just_within_tolerance_of_the_bound_stays", "0.00000000001", "0.0000000000000000001", true},
};

class memory_near_zero : public ::testing::TestWithParam<near_zero_case> {};

TEST_P(memory_near_zero, m_minus_clears_a_rest_below_1e_11)
{
    memory_register memory;
    memory.store(GetParam().stored);
    memory.subtract(GetParam().subtracted);
    EXPECT_EQ(memory.marked(), GetParam().marked) << GetParam().stored << " - " << GetParam().subtracted;
    if (!GetParam().marked) {
        EXPECT_EQ(memory.value(), 0.0L);
    }
}

INSTANTIATE_TEST_SUITE_P(rests, memory_near_zero, ::testing::ValuesIn(near_zero_cases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(memory_register_rules, an_unreadable_operand_changes_nothing)
{
    memory_register memory;
    memory.store("5");
    EXPECT_THROW(memory.add("输入要计算的数据"), cad_cal::conversion_error);
    EXPECT_THROW(memory.subtract("数据溢出..."), cad_cal::conversion_error);
    EXPECT_THROW(memory.store("1e99999"), cad_cal::conversion_error);
    EXPECT_EQ(memory.value(), 5.0L);
    EXPECT_TRUE(memory.marked());
}

struct calculator_memory_case {
    std::string_view name;
    std::string_view before, memory_key, after;
    std::string_view input;
};

// The memory keys keep a typed number as an operand: the operator that follows still
// takes it into the expression.
constexpr calculator_memory_case calculator_cases[] = {
    {"m_plus_keeps_the_typed_operand", "5", "m+", "+ 3 =", "8"},
    {"recalled_value_is_an_operand", "4", "ms", "c 2 * mr + 1 =", "9"},
    {"ms_after_a_function_keeps_its_record", "2 + 9 sqrt", "ms", "4 =", "6"},
    {"mr_after_a_function_replaces_its_call", "4", "ms", "c 2 + 9 sqrt mr =", "6"},
    {"mc_keeps_the_typed_operand", "7", "mc", "+ 1 =", "8"},
    {"ms_of_zero_does_nothing", "0", "ms", "mr", "0"},
};

class calculator_memory : public ::testing::TestWithParam<calculator_memory_case> {};

TEST_P(calculator_memory, memory_keys_keep_the_expression_whole)
{
    const calculator_memory_case& row = GetParam();
    keypad_driver calc;
    memory_register memory;
    calc.press(row.before);
    const auto press_memory_key = [&](std::string_view key) {
        if (key == "ms") calc.keypad.ms_key(memory);
        else if (key == "m+") calc.keypad.m_plus_key(memory);
        else if (key == "m-") calc.keypad.m_minus_key(memory);
        else if (key == "mc") calc.keypad.mc_key(memory);
        else if (key == "mr") calc.keypad.mr_key(memory);
    };
    press_memory_key(row.memory_key);
    // "mr" may stand among the later keys too.
    std::string_view rest = row.after;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        const std::string_view key = rest.substr(0, blank);
        if (key == "mr") press_memory_key(key);
        else calc.press_key(key);
        rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
    }
    EXPECT_EQ(calc.display.input, row.input) << row.before << " " << row.memory_key << " " << row.after;
}

INSTANTIATE_TEST_SUITE_P(sequences, calculator_memory, ::testing::ValuesIn(calculator_cases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(shared_memory, a_value_stored_on_one_panel_is_recalled_on_the_other)
{
    keypad_driver calc;
    null_stats_display stats_view;
    stats_keypad stats(stats_view);
    memory_register memory;

    stats.digit_key(2);
    stats.point_key();
    stats.digit_key(5);
    stats.ms_key(memory);
    EXPECT_EQ(stats.input_state(), entry_state::state_ready);
    calc.keypad.mr_key(memory);
    EXPECT_EQ(calc.display.input, "2.5");

    calc.press("fe");
    stats.mr_key(memory, calc.keypad.fe_mode());
    EXPECT_EQ(stats_view.entry, "2.5e+000") << "the statistics MR formats with the calculator's F-E form";

    calc.keypad.mc_key(memory);
    stats_view.entry = "unchanged";
    stats.mr_key(memory, false);
    EXPECT_EQ(stats_view.entry, "unchanged");
}

TEST(shared_memory, the_statistics_panel_reads_its_entry_trimmed_and_rejects_the_prompt)
{
    null_stats_display stats_view;
    stats_keypad stats(stats_view);
    memory_register memory;
    stats.statistic_key(statistic::mean);  // empty list: the prompt
    EXPECT_THROW(stats.ms_key(memory), cad_cal::conversion_error);
    EXPECT_FALSE(memory.marked());
}

TEST(shared_memory, typing_on_one_panel_never_continues_the_other_panels_entry)
{
    keypad_driver calc;
    null_stats_display stats_view;
    stats_keypad stats(stats_view);
    calc.press("15");
    stats.digit_key(3);
    stats.add_key();
    calc.press("2");
    EXPECT_EQ(calc.display.input, "152") << "the calculator's own entry continues";
    stats.digit_key(4);
    EXPECT_EQ(stats_view.entry, "4");
}

}  // namespace

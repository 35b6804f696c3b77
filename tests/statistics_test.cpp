// The statistics panel without widgets: its six statistics, their result text, its own
// entry rules and the data list.

#include "stats_keypad.h"
#include "test_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct text_case {
    std::string_view name;
    double value;
    std::string_view text;
};

// Rounding to 15 significant digits comes before the choice of form, which is why
// 999999999999999.9 becomes 1E15 and is not printed in fixed form. Fixed form covers 0.0001 up to
// 999999999999999. Exponents are written with no plus sign and no leading zeros. Negative zero
// prints as 0, and NaN prints without a sign.
const text_case text_cases[] = {
    {"fraction", 2.5, "2.5"},
    {"whole", 120, "120"},
    {"third_has_15_digits", 1.0 / 3, "0.333333333333333"},
    {"smallest_fixed", 0.0001, "0.0001"},
    {"below_fixed_is_scientific", 0.00001, "1E-5"},
    {"largest_fixed", 999999999999999.0, "999999999999999"},
    {"ten_to_the_15_is_scientific", 1e15, "1E15"},
    {"rounding_carries_into_scientific", 999999999999999.9, "1E15"},
    {"large_with_digits", 1.5e20, "1.5E20"},
    {"negative", -2.25, "-2.25"},
    {"negative_scientific", -1.5e-7, "-1.5E-7"},
    {"zero", 0.0, "0"},
    {"negative_zero", -0.0, "0"},
    {"rounded_at_15_digits", 1.29099444873580562, "1.29099444873581"},
    {"infinity", std::numeric_limits<double>::infinity(), "INF"},
    {"negative_infinity", -std::numeric_limits<double>::infinity(), "-INF"},
    {"nan_has_no_sign", -std::numeric_limits<double>::quiet_NaN(), "NAN"},
};

class statistic_texts : public ::testing::TestWithParam<text_case> {};

TEST_P(statistic_texts, follow_the_15_digit_general_form)
{
    // Streaming the double means a failing row shows the value that was formatted, not only the
    // text that was expected.
    EXPECT_EQ(statistic_text(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(values, statistic_texts, ::testing::ValuesIn(text_cases), row_name);

struct statistic_case {
    std::string_view name;
    statistic kind;
    std::vector<std::string> items;
    std::string_view text;  // empty when the list is too short
};

// For 1 to 4 the mean is 10/4 = 2.5 and the sum of squares is 30, so the mean of squares is 7.5.
// The squared deviations from 2.5 add up to 5, giving sqrt(5/4) = 1.11803… and sqrt(5/3) =
// 1.29099…. Item texts that do not read as numbers add zero, so 5 + "12." makes 17.
const statistic_case statistic_cases[] = {
    {"mean", statistic::mean, {"1", "2", "3", "4"}, "2.5"},
    {"mean_of_squares", statistic::mean_of_squares, {"1", "2", "3", "4"}, "7.5"},
    {"sum", statistic::sum, {"1", "2", "3", "4"}, "10"},
    {"sum_of_squares", statistic::sum_of_squares, {"1", "2", "3", "4"}, "30"},
    {"population_sd", statistic::population_sd, {"1", "2", "3", "4"}, "1.11803398874989"},
    {"sample_sd", statistic::sample_sd, {"1", "2", "3", "4"}, "1.29099444873581"},
    {"single_item_population_sd", statistic::population_sd, {"7"}, "0"},
    {"single_item_sample_sd_is_too_short", statistic::sample_sd, {"7"}, ""},
    {"empty_list_is_too_short", statistic::mean, {}, ""},
    {"texts_that_are_no_numbers_count_as_zero", statistic::sum, {"5", "输入要计算的数据", "-", "", "e5", "12."}, "17"},
    {"scientific_items_are_read", statistic::sum, {"1E-5", "1e+001"}, "10.00001"},
    {"sum_overflows_to_infinity", statistic::sum, {"1e308", "1e308"}, "INF"},
};

class statistics_of_lists : public ::testing::TestWithParam<statistic_case> {};

TEST_P(statistics_of_lists, compute_in_double_accumulators)
{
    const statistic_case& row = GetParam();
    const std::optional<double> value = compute_statistic(row.kind, row.items);
    // An empty expected text stands for a list too short for the statistic. Here compute_statistic
    // has to return an empty optional rather than a number.
    if (row.text.empty()) {
        EXPECT_FALSE(value.has_value());
    } else {
        // This is an ASSERT rather than an EXPECT, so that an empty optional is never dereferenced
        // on the next line.
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(statistic_text(*value), row.text);
    }
}

INSTANTIATE_TEST_SUITE_P(lists, statistics_of_lists, ::testing::ValuesIn(statistic_cases), row_name);

TEST(statistics_accumulate, each_step_is_rounded_to_double)
{
    // 1 + 2^-60 is exact in extended precision but not in double: a sum kept in
    // extended precision would keep the small term.
    const std::vector<std::string> items = {"1", "0.000000000000000000867361737988403547"};
    const std::optional<double> sum = compute_statistic(statistic::sum, items);
    ASSERT_TRUE(sum.has_value());
    // The check is exact equality, because double's half-ulp at 1 is 2^-53. The 2^-60 term must
    // therefore vanish at the rounding step.
    EXPECT_EQ(*sum, 1.0);
}

TEST(statistics_accumulate, deviations_are_taken_from_the_mean_in_a_second_pass)
{
    // A single pass through the sum of squares would lose every digit here: the
    // squares near 1e18 carry an error of hundreds in double precision.
    const std::vector<std::string> items = {"1000000000.1", "1000000000.2", "1000000000.3"};
    // The mean is 1000000000.2 and the deviations are -0.1, 0 and 0.1. Their squares sum to 0.02,
    // which over n-1 = 2 gives 0.01 and a deviation of 0.1. The 1e-9 tolerance covers the inputs
    // not being exact in binary.
    const std::optional<double> sd = compute_statistic(statistic::sample_sd, items);
    ASSERT_TRUE(sd.has_value());
    EXPECT_NEAR(*sd, 0.1, 1e-9);
}

// Records every call the keypad makes, so the tests can compare the panel's texts and list
// directly.
class fake_stats_display : public stats_display {
public:
    void show_entry(std::string_view text) override { entry = text; }
    void show_count(std::string_view text) override { count = text; }
    void append_item(std::string_view text) override { items.emplace_back(text); }
    // The index has to be below the list's size; erase is not checked.
    void remove_item(std::size_t index) override { items.erase(items.begin() + static_cast<std::ptrdiff_t>(index)); }
    void clear_items() override { items.clear(); }

    std::string entry = "0";
    std::string count = "计数器=0";
    std::vector<std::string> items;
};

struct stats_fixture {
    fake_stats_display display;
    // display is declared first, so it is already constructed when the keypad is built from it.
    stats_keypad keys{display};

    void type(std::string_view text)
    {
        // The text may hold only digits and '.'; any other character becomes an out-of-range
        // digit.
        for (const char c : text) {
            if (c == '.') keys.point_key();
            else keys.digit_key(c - '0');
        }
    }
};

// Items keep their typed text, so "12." is stored as it is. Adding a lone "0." makes three items,
// and 12 + 5 + 0 gives the sum 17.
TEST(stats_entry, add_stores_the_entry_text_and_starts_a_new_one)
{
    stats_fixture panel;
    panel.type("12.");
    panel.keys.add_key();
    EXPECT_EQ(panel.display.items, std::vector<std::string>{"12."});
    EXPECT_EQ(panel.display.entry, "0");
    EXPECT_EQ(panel.display.count, "计数=1");
    panel.type("5");
    EXPECT_EQ(panel.display.entry, "5");
    panel.keys.add_key();
    panel.keys.point_key();
    EXPECT_EQ(panel.display.entry, "0.");
    panel.keys.add_key();
    EXPECT_EQ(panel.display.count, "计数=3");
    panel.keys.statistic_key(statistic::sum);
    EXPECT_EQ(panel.display.entry, "17");
}

TEST(stats_entry, a_digit_after_a_statistic_continues_a_typed_entry)
{
    stats_fixture panel;
    panel.type("1");
    panel.keys.add_key();
    panel.type("2");
    panel.keys.add_key();
    panel.type("3");
    // The sum of the added 1 and 2 is 3. The next digit appends to the shown text, giving 35.
    panel.keys.statistic_key(statistic::sum);
    EXPECT_EQ(panel.display.entry, "3");
    panel.type("5");
    EXPECT_EQ(panel.display.entry, "35");
}

TEST(stats_entry, clear_shows_a_zero_count_but_keeps_the_list)
{
    stats_fixture panel;
    for (int i = 0; i < 3; ++i) {
        panel.type("4");
        panel.keys.add_key();
    }
    // C resets only the count text. The next add adds the entry "0" as a fourth item, and the
    // count shows 4.
    panel.keys.c_key();
    EXPECT_EQ(panel.display.count, "计数=0");
    EXPECT_EQ(panel.display.items.size(), 3U);
    panel.keys.add_key();
    EXPECT_EQ(panel.display.count, "计数=4");
    panel.keys.cad_key();
    EXPECT_TRUE(panel.display.items.empty());
    EXPECT_EQ(panel.display.count, "计数=0");
    // A statistic on the emptied list shows stats_prompt instead of a number.
    panel.keys.statistic_key(statistic::mean);
    EXPECT_EQ(panel.display.entry, stats_prompt);
    panel.type("7");
    EXPECT_EQ(panel.display.entry, stats_prompt) << "digits do nothing on the prompt";
}

TEST(stats_entry, sign_and_backspace)
{
    stats_fixture panel;
    panel.type("5");
    panel.keys.negate_key();
    EXPECT_EQ(panel.display.entry, "-5");
    // Backspace on "-5" gives "0", and negate leaves that 0 unsigned.
    panel.keys.backspace_key();
    EXPECT_EQ(panel.display.entry, "0");
    panel.keys.negate_key();
    EXPECT_EQ(panel.display.entry, "0");
    panel.type("12");
    panel.keys.backspace_key();
    EXPECT_EQ(panel.display.entry, "1");
}

TEST(stats_entry, a_point_typed_before_any_digit_survives_the_next_digit)
{
    stats_fixture panel;
    // The point on the starting "0" gives "0.". The digit then extends it to "0.5" and puts the
    // keypad in the typing state.
    panel.keys.point_key();
    panel.type("5");
    EXPECT_EQ(panel.display.entry, "0.5");
    EXPECT_EQ(panel.keys.input_state(), entry_state::state_typing);
}

}  // namespace

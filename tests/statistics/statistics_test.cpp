// The statistics panel without widgets: its six statistics, their result text, its own
// entry rules and the data list.

#include "statistics/stats_keypad.h"
#include "support/test_tables.h"

#include "statistics/exact_sums.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct text_case {
    std::string_view name;
    rounded_statistic value;
    std::string_view text;
};

constexpr rounded_statistic number(std::uint64_t significand, std::int64_t exponent, bool negative = false)
{
    return {statistic_form::number, negative, significand, exponent};
}

const text_case text_cases[] = {
    {"fraction", number(25, -1), "2.5"},
    {"whole", number(120, 0), "120"},
    {"third_has_15_digits", number(333333333333333, -15), "0.333333333333333"},
    {"smallest_fixed", number(1, -4), "0.0001"},
    {"below_fixed_is_scientific", number(1, -5), "1E-5"},
    {"largest_fixed", number(999999999999999, 0), "999999999999999"},
    {"ten_to_the_15_is_scientific", number(100000000000000, 1), "1E15"},
    {"large_with_digits", number(15, 19), "1.5E20"},
    {"negative", number(225, -2, true), "-2.25"},
    {"negative_scientific", number(15, -8, true), "-1.5E-7"},
    {"trailing_zeros_of_the_15_digits_are_dropped", number(250000000000000, -14), "2.5"},
    {"exponent_beyond_the_double_range", number(118973149535723, 4918), "1.18973149535723E4932"},
    {"exponent_below_the_double_range", number(21, -600), "2.1E-599"},
    {"zero", number(0, 0), "0"},
    {"negative_zero", number(0, 0, true), "0"},
    {"infinity", {statistic_form::infinity, false, 0, 0}, "INF"},
    {"negative_infinity", {statistic_form::infinity, true, 0, 0}, "-INF"},
    {"nan_has_no_sign", {statistic_form::not_a_number, true, 0, 0}, "NAN"},
};

class statistic_texts : public ::testing::TestWithParam<text_case> {};

TEST_P(statistic_texts, follow_the_15_digit_general_form)
{
    EXPECT_EQ(statistic_text(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(values, statistic_texts, ::testing::ValuesIn(text_cases), row_name);

// The six texts of a list, in the order of the statistic enumeration; an empty text
// where the list is too short for the statistic. Every expected text was computed
// apart from this code, in decimal arithmetic at 300 digits, rounded to 15 digits
// with ties to even.
struct list_case {
    std::string_view name;
    std::vector<std::string> items;
    std::array<std::string_view, 6> texts;  // x̄, x̄², ∑x, ∑x², σₙ, σₙ₋₁
};

void PrintTo(const list_case& row, std::ostream* os)
{
    *os << row.name;
}

constexpr std::array<statistic, 6> all_statistics = {statistic::mean, statistic::mean_of_squares, statistic::sum,
                                                     statistic::sum_of_squares, statistic::population_sd,
                                                     statistic::sample_sd};
constexpr std::array<std::string_view, 6> statistic_names = {"mean", "mean of squares", "sum", "sum of squares",
                                                             "population sd", "sample sd"};

const list_case list_cases[] = {
    {"one_to_four", {"1", "2", "3", "4"}, {"2.5", "7.5", "10", "30", "1.11803398874989", "1.29099444873581"}},
    // In double precision: σₙ 2.58198889747161.
    {"integers_beyond_double_precision",
     {"10000000000000002", "10000000000000004", "10000000000000006"},
     {"1E16", "1E32", "3E16", "3E32", "1.63299316185545", "2"}},
    // In double precision: σₙ₋₁ 0.332999999984186.
    {"decimals_that_cancel_in_the_spread",
     {"1700000000.123", "1700000000.456", "1700000000.789"},
     {"1700000000.456", "2.8900000015504E18", "5100000001.368", "8.6700000046512E18", "0.271893361448933", "0.333"}},
    {"three_tenths_apart",
     {"1000000000.1", "1000000000.2", "1000000000.3"},
     {"1000000000.2", "1.0000000004E18", "3000000000.6", "3.0000000012E18", "0.0816496580927726", "0.1"}},
    // In double precision: σₙ 8.32802793740428E-18.
    {"repeated_tenths_do_not_spread",
     {"0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1"},
     {"0.1", "0.01", "1", "0.1", "0", "0"}},
    {"huge_terms_cancel_in_the_sum", {"1e20", "1", "-1e20"},
     {"0.333333333333333", "6.66666666666667E39", "1", "2E40", "8.16496580927726E19", "1E20"}},
    {"mixed_signs", {"-2.5", "1.5", "3", "-0.75"},
     {"0.3125", "4.515625", "1.25", "18.0625", "2.10189646510003", "2.42706097986845"}},
    {"signs_blanks_and_exponents", {"1.5E+20", "+4", "-1.5e20", " 2 "},
     {"1.5", "1.125E40", "6", "4.5E40", "1.06066017177982E20", "1.22474487139159E20"}},
    {"one_item", {"-7.25"}, {"-7.25", "52.5625", "-7.25", "52.5625", "0", ""}},
    {"beyond_the_double_range", {"1e400", "3e400"},
     {"2E400", "5E800", "4E400", "1E801", "1E400", "1.4142135623731E400"}},
    {"squares_below_the_double_range", {"1e-300", "2e-300", "4e-300"},
     {"2.33333333333333E-300", "7E-600", "7E-300", "2.1E-599", "1.24721912892465E-300", "1.52752523165195E-300"}},
    // The squares lie below the smallest subnormal extended value; they are shown all
    // the same.
    {"squares_below_the_extended_range", {"1e-4000", "3e-4000"},
     {"2E-4000", "5E-8000", "4E-4000", "1E-7999", "1E-4000", "1.4142135623731E-4000"}},
    {"smallest_subnormal_item_is_exact", {"3e-4951"}, {"3E-4951", "9E-9902", "3E-4951", "9E-9902", "0", ""}},
    // No number, a sign alone, a number with a digit beyond the list's bound (which the
    // list never holds), an absurd exponent either way: each counts as 0, and counts.
    {"texts_that_are_no_numbers_count_as_zero",
     {"5", "输入要计算的数据", "-", "", "e5", "12.", "INF", "1e99999", "--3", "1e999999999", "-1e-999999999",
      "1e-20001"},
     {"1.41666666666667", "14.0833333333333", "17", "169", "3.47510991033217", "3.62963392427424"}},
    // Items count as the numbers they write beyond the extended range, either way.
    {"item_beyond_the_extended_range_makes_the_sums_infinite", {"1.6E15000", "2E7"},
     {"INF", "INF", "INF", "INF", "INF", "INF"}},
    {"items_beyond_the_extended_range_cancel", {"1.6E15000", "-1.6E15000"}, {"0", "INF", "0", "INF", "INF", "INF"}},
    {"huge_items_cancel_around_an_ordinary_one", {"9e9999", "-9e9999", "1"},
     {"0.333333333333333", "INF", "1", "INF", "INF", "INF"}},
    // Below half the smallest subnormal value, which the extended range rounds to 0.
    {"item_below_the_subnormals_counts_as_itself", {"1.8E-4951"},
     {"1.8E-4951", "3.24E-9902", "1.8E-4951", "3.24E-9902", "0", ""}},
    {"tiny_items_on_either_side_of_the_subnormal_rounding", {"1.8E-4951", "2E-4951"},
     {"1.9E-4951", "3.62E-9902", "3.8E-4951", "7.24E-9902", "1E-4952", "1.4142135623731E-4952"}},
    {"items_at_the_bound", {"1e-20000", "-1.5e-19999"},
     {"-7E-20000", "1.13E-39998", "-1.4E-19999", "2.26E-39998", "8E-20000", "1.13137084989848E-19999"}},
    {"finest_item_beside_ordinary_ones", {"1e-20000", "2", "3"},
     {"1.66666666666667", "4.33333333333333", "5", "13", "1.24721912892465", "1.52752523165195"}},
    {"sum_beyond_the_extended_range_is_infinite", {"1e4932", "1e4932"}, {"1E4932", "INF", "INF", "INF", "0", "0"}},
    {"negative_sum_beyond_the_extended_range", {"-1e4932", "-1e4932"},
     {"-1E4932", "INF", "-INF", "INF", "0", "0"}},
    {"spread_beyond_the_extended_range", {"1.1e4932", "-1.1e4932"}, {"0", "INF", "0", "INF", "1.1E4932", "INF"}},
    // Twice these halves lies just above and just below the largest extended value,
    // 1.18973149535723176502126...E4932; both round to the same 15 digits.
    {"sum_just_above_the_largest_extended_value",
     {"5.9486574767861588254e4931", "5.9486574767861588254e4931"},
     {"5.94865747678616E4931", "INF", "INF", "INF", "0", "0"}},
    {"sum_just_below_the_largest_extended_value",
     {"5.9486574767861588251e4931", "5.9486574767861588251e4931"},
     {"5.94865747678616E4931", "INF", "1.18973149535723E4932", "INF", "0", "0"}},
    // Exactly half a unit of the 15th digit goes to the even digit.
    {"tie_stays_on_the_even_digit", {"123456789012344.5"},
     {"123456789012344", "1.52415787532385E28", "123456789012344", "1.52415787532385E28", "0", ""}},
    {"tie_rounds_up_to_the_even_digit", {"123456789012345.5"},
     {"123456789012346", "1.52415787532388E28", "123456789012346", "1.52415787532388E28", "0", ""}},
    // σₙ of two items is half their distance: here exactly 123456789012344.5.
    {"root_with_an_exact_tie", {"0", "246913578024689"},
     {"123456789012344", "3.04831575064771E28", "246913578024689", "6.09663150129542E28", "123456789012344",
      "174594265388291"}},
};

exact_sums sums_of(const std::vector<std::string>& items)
{
    exact_sums sums;
    for (const std::string& item : items) sums.add(item);
    return sums;
}

std::string shown(statistic kind, const exact_sums& sums)
{
    const std::optional<rounded_statistic> value = compute_statistic(kind, sums);
    return value ? statistic_text(*value) : std::string();
}

class statistics_of_lists : public ::testing::TestWithParam<list_case> {};

TEST_P(statistics_of_lists, are_the_exact_values_rounded_once_to_15_digits)
{
    const list_case& row = GetParam();
    const exact_sums sums = sums_of(row.items);
    for (std::size_t i = 0; i < all_statistics.size(); ++i) {
        EXPECT_EQ(shown(all_statistics[i], sums), row.texts[i]) << statistic_names[i];
    }
}

INSTANTIATE_TEST_SUITE_P(lists, statistics_of_lists, ::testing::ValuesIn(list_cases), row_name);

TEST(statistics_of_an_empty_list, are_not_there)
{
    const exact_sums none;
    for (const statistic kind : all_statistics) EXPECT_FALSE(compute_statistic(kind, none).has_value());
}

class fake_stats_display : public stats_display {
public:
    void show_entry(std::string_view text) override
    {
        entry = text;
        ++entries_shown;
    }
    void show_count(std::string_view text) override
    {
        count = text;
        ++counts_shown;
    }
    void append_items(std::span<const std::string> added) override
    {
        items.insert(items.end(), added.begin(), added.end());
        ++appends;
    }
    void remove_item(std::size_t index) override { items.erase(items.begin() + static_cast<std::ptrdiff_t>(index)); }
    void insert_item(std::size_t index, const std::string& text) override
    {
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), text);
    }
    void clear_items() override { items.clear(); }

    std::string entry = "0";
    std::string count;
    std::vector<std::string> items;
    // How often each was shown: a window lays its list out at each append.
    std::size_t entries_shown = 0;
    std::size_t counts_shown = 0;
    std::size_t appends = 0;
};

struct stats_fixture {
    fake_stats_display display;
    stats_keypad keys{display};

    void type(std::string_view text)
    {
        for (const char c : text) {
            if (c == '.') keys.point_key();
            else keys.digit_key(c - '0');
        }
    }
};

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
    panel.keys.c_key();
    EXPECT_EQ(panel.display.count, "计数=3") << "C keeps the list, and the label its count";
    EXPECT_EQ(panel.display.items.size(), 3U);
    panel.keys.add_key();
    EXPECT_EQ(panel.display.count, "计数=4");
    panel.keys.cad_key();
    EXPECT_TRUE(panel.display.items.empty());
    EXPECT_EQ(panel.display.count, "计数=0");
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
    panel.keys.point_key();
    panel.type("5");
    EXPECT_EQ(panel.display.entry, "0.5");
    EXPECT_EQ(panel.keys.input_state(), entry_state::state_typing);
}

// What the panel shows for each statistic, the prompt where the list is too short.
std::vector<std::string> shown_statistics(stats_fixture& panel)
{
    std::vector<std::string> texts;
    for (const statistic kind : all_statistics) {
        panel.keys.statistic_key(kind);
        texts.push_back(panel.display.entry);
    }
    return texts;
}

std::vector<std::string> statistics_of_a_new_panel(const std::vector<std::string>& items)
{
    stats_fixture panel;
    for (const std::string& item : items) panel.keys.add_text(item);
    return shown_statistics(panel);
}

// Delete takes back exactly what Add put in, the items with the most decimal places
// and the largest and smallest magnitudes included: after each Delete the panel shows
// what a panel holding only the remaining items shows.
TEST(stats_list, delete_leaves_the_statistics_of_the_remaining_items)
{
    stats_fixture panel;
    for (const std::string_view item :
         {"1700000000.123", "0.0000001", "junk", "1700000000.456", "1e400", "-2.5", "1700000000.789", "1e-300"}) {
        panel.keys.add_text(item);
    }
    for (const std::size_t index : {1U, 1U, 2U, 2U, 3U}) {
        const std::string removed = panel.keys.items()[index];
        panel.keys.remove_item(index);
        EXPECT_EQ(shown_statistics(panel), statistics_of_a_new_panel(panel.keys.items())) << "after " << removed;
    }
    ASSERT_EQ(panel.keys.items(), (std::vector<std::string>{"1700000000.123", "1700000000.456", "1700000000.789"}));
    panel.keys.statistic_key(statistic::sample_sd);
    EXPECT_EQ(panel.display.entry, "0.333");
    for (std::size_t left = 3; left > 0; --left) panel.keys.remove_item(0);
    panel.keys.statistic_key(statistic::mean);
    EXPECT_EQ(panel.display.entry, stats_prompt);
}

TEST(stats_list, clear_all_starts_the_sums_again)
{
    stats_fixture panel;
    for (const std::string_view item : {"1e400", "0.001", "7"}) panel.keys.add_text(item);
    panel.keys.cad_key();
    panel.keys.add_text("2");
    panel.keys.add_text("4");
    EXPECT_EQ(shown_statistics(panel), statistics_of_a_new_panel({"2", "4"}));
    panel.keys.statistic_key(statistic::sample_sd);
    EXPECT_EQ(panel.display.entry, "1.4142135623731");
}

// A batch (a paste, a restored list) leaves the panel as adding each number in turn
// would: the same list, sums, entry, count and typing state; but the display hears of
// the new items in one call and of the entry and count once, however many there are.
struct batch_case {
    std::string_view name;
    std::vector<std::string> before;  // added one by one first
    std::vector<std::string> batch;
};

void PrintTo(const batch_case& row, std::ostream* os)
{
    *os << row.name;
}

class stats_batch : public testing::TestWithParam<batch_case> {};

TEST_P(stats_batch, adds_as_one_by_one_and_shows_the_result_once)
{
    const batch_case& row = GetParam();
    stats_fixture one_by_one;
    stats_fixture batched;
    for (const std::string& item : row.before) {
        one_by_one.keys.add_text(item);
        batched.keys.add_text(item);
    }
    for (const std::string& item : row.batch) one_by_one.keys.add_text(item);
    const fake_stats_display shown_before = batched.display;
    batched.keys.add_texts(row.batch);

    EXPECT_EQ(batched.keys.items(), one_by_one.keys.items());
    EXPECT_EQ(batched.display.items, batched.keys.items());
    EXPECT_EQ(batched.display.appends - shown_before.appends, 1U);
    EXPECT_EQ(batched.display.counts_shown - shown_before.counts_shown, 1U);
    EXPECT_EQ(batched.display.entries_shown - shown_before.entries_shown, 1U);
    EXPECT_EQ(batched.display.count, one_by_one.display.count);
    EXPECT_EQ(batched.display.entry, "0");
    EXPECT_EQ(batched.keys.input_state(), one_by_one.keys.input_state());
    EXPECT_EQ(batched.keys.new_entry(), one_by_one.keys.new_entry());
    EXPECT_EQ(shown_statistics(batched), shown_statistics(one_by_one));

    // The next digit starts a new entry on both; a Delete inside the batch takes its
    // number out of the sums again.
    batched.type("5");
    one_by_one.type("5");
    EXPECT_EQ(batched.display.entry, one_by_one.display.entry);
    const std::size_t inside = row.before.size() + row.batch.size() / 2;
    batched.keys.remove_item(inside);
    EXPECT_EQ(shown_statistics(batched), statistics_of_a_new_panel(batched.keys.items()));
}

const batch_case batch_cases[] = {
    {"onto_an_empty_list", {}, {"1.5", "-2", "3e+2"}},
    {"after_typed_items", {"7", "8"}, {"0.001", "9"}},
    {"one_number", {"4"}, {"6"}},
    // The scale widens inside the batch and narrows again at the Delete.
    {"with_extreme_and_broken_items", {"1700000000.123"}, {"1e-300", "junk", "1e400", "-0.0", "1700000000.456"}},
};

INSTANTIATE_TEST_SUITE_P(batches, stats_batch, testing::ValuesIn(batch_cases), row_name);

TEST(stats_batch_of_nothing, changes_nothing_and_shows_nothing)
{
    stats_fixture panel;
    panel.keys.add_text("3");
    panel.type("12");
    const fake_stats_display shown_before = panel.display;
    panel.keys.add_texts({});
    EXPECT_EQ(panel.keys.items(), std::vector<std::string>{"3"});
    EXPECT_EQ(panel.display.appends, shown_before.appends);
    EXPECT_EQ(panel.display.entries_shown, shown_before.entries_shown);
    EXPECT_EQ(panel.display.counts_shown, shown_before.counts_shown);
    panel.type("4");
    EXPECT_EQ(panel.display.entry, "124") << "the typed entry goes on";
}

}  // namespace

// Pasted text planned as numbers for the statistics panel: every number of the text in
// the form the list holds when it is typed, the other parts counted, the limit, and the
// notice.

#include "calculator/calculator_driver.h"
#include "paste/paste_plan.h"
#include "statistics/exact_item.h"
#include "support/test_tables.h"
#include "text_util.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string joined(const std::vector<std::string>& numbers)
{
    std::string text;
    for (const std::string& number : numbers) {
        if (!text.empty()) text += '|';
        text += number;
    }
    return text;
}

struct statistics_case {
    std::string_view name;
    std::string_view text;
    std::string_view numbers;  // joined by "|"
    std::size_t skipped;
};

void PrintTo(const statistics_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.text << "]";
}

class statistics_plan : public testing::TestWithParam<statistics_case> {};

TEST_P(statistics_plan, takes_every_number_and_counts_the_rest)
{
    const statistics_case& row = GetParam();
    const statistics_paste paste = plan_statistics_paste(row.text);
    EXPECT_EQ(joined(paste.numbers), row.numbers);
    EXPECT_EQ(paste.skipped, row.skipped);
    EXPECT_FALSE(paste.truncated);
}

const statistics_case statistics_cases[] = {
    {"spreadsheet_column", "1\r\n2.5\r\n-3\r\n", "1|2.5|-3", 0},
    {"every_separator", "1 2\t3,4;5\n6\r7", "1|2|3|4|5|6|7", 0},
    {"fullwidth_separators", "1\uFF0C" "2\uFF1B" "3\u3001" "4\u3000" "5\u00A0" "6", "1|2|3|4|5|6", 0},
    {"keypad_form", "007 .5 5. -0 -0.0 +4 \u2212" "6", "7|0.5|5.|0|-0.0|4|-6", 0},
    {"exponent_kept_in_keypad_form", "1.5E3 2e-05 -1e+0", "1.5e+3|2e-5|-1e+0", 0},
    {"words_are_skipped", "Name,Value\nA,1\nB,2", "1|2", 4},
    {"malformed_parts_are_skipped", "1.2.3 1e 1e5x . - -- 12 3%", "12", 7},
    // Exp types four exponent digits; the calculator panel refuses a fifth.
    {"five_exponent_digits_are_skipped", "1e99999 3 1.6E15000 2e-00012345", "3", 3},
    // The list counts them as the numbers they are: INF in a sum, not 0.
    {"beyond_the_extended_range_is_taken", "9e9999 -1.6E4933 1.8e-4951 2e-9999", "9e+9999|-1.6e+4933|1.8e-4951|2e-9999",
     0},
    {"empty_parts_are_not_counted", ",,1,,2;;\n\n3,", "1|2|3", 0},
    {"empty_text", "", "", 0},
};

INSTANTIATE_TEST_SUITE_P(parts, statistics_plan, testing::ValuesIn(statistics_cases), row_name);

// Numbers with thousands commas, and commas between values: the numbers taken, what was
// skipped, the commas that could have been read within a number, and the notice.
struct comma_case {
    std::string_view name;
    std::string_view text;
    std::string_view numbers;  // joined by "|"
    std::size_t skipped;
    std::size_t unclear_commas;
    std::string_view notice;
};

void PrintTo(const comma_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.text << "]";
}

class comma_reading : public testing::TestWithParam<comma_case> {};

TEST_P(comma_reading, groups_thousands_or_separates_values_for_the_whole_text)
{
    const comma_case& row = GetParam();
    const statistics_paste paste = plan_statistics_paste(row.text);
    EXPECT_EQ(joined(paste.numbers), row.numbers);
    EXPECT_EQ(paste.skipped, row.skipped);
    EXPECT_EQ(paste.unclear_commas, row.unclear_commas);
    EXPECT_EQ(statistics_paste_notice(paste), row.notice);
}

const comma_case comma_cases[] = {
    // As a spreadsheet column or row is copied: line breaks and tabs between numbers
    // shown with thousands separators.
    {"spreadsheet_column", "1,234.50\r\n2,345.75\r\n3,456.00\r\n", "1234.50|2345.75|3456.00", 0, 0,
     "已添加 3 个数"},
    {"spreadsheet_row", "1,234\t-12,345,678.9\t\u2212" "1,000\t+999", "1234|-12345678.9|-1000|999", 0, 0,
     "已添加 4 个数"},
    {"grouped_number_with_exponent", "1,234.5e3", "1234.5e+3", 0, 0, "已添加 1 个数"},
    // Nothing in the text separates values by commas, so three-digit groups are one
    // number: a CSV row of such values would need another comma to show it.
    {"three_digit_values_are_one_number", "100,200,300", "100200300", 0, 0, "已添加 1 个数"},
    // A comma at the end of a part separates like the blank after it.
    {"list_of_grouped_numbers", "1,234, 5,678, 9", "1234|5678|9", 0, 0, "已添加 3 个数"},
    {"parts_whose_commas_group_badly_are_skipped", "1234,567 0,123 $1,234 7", "7", 3, 0,
     "已添加 1 个数，跳过 3 项"},
    // One comma between values makes every comma of the text one.
    {"csv_values", "1,2,3", "1|2|3", 0, 0, "已添加 3 个数"},
    {"two_digit_groups_are_values", "12,34", "12|34", 0, 0, "已添加 2 个数"},
    {"short_last_group_makes_values", "1,234,5", "1|234|5", 0, 1, "已添加 3 个数，1 处逗号读法不明确"},
    {"header_makes_every_line_values", "x,y\n1,234\n5,6", "1|234|5|6", 2, 1,
     "已添加 4 个数，跳过 2 项，1 处逗号读法不明确"},
    {"one_csv_line_among_grouped_numbers", "1,234.50\n2,5", "1|234.50|2|5", 0, 1,
     "已添加 4 个数，1 处逗号读法不明确"},
    {"word_before_three_digits_is_a_value", "a,123", "123", 1, 0, "已添加 1 个数，跳过 1 项"},
    {"empty_fields", "1,,2,", "1|2", 0, 0, "已添加 2 个数"},
    // 1.234,50 is 1234.5 in much of Europe: not taken as 1.234 and 50 without a word.
    {"european_number_is_skipped", "1.234,50\n7", "7", 1, 0, "已添加 1 个数，跳过 1 项"},
    {"european_number_among_values", "a,b\n1.234,50", "1.234|50", 2, 1,
     "已添加 2 个数，跳过 2 项，1 处逗号读法不明确"},
    // Blanks always separate; the full-width comma of Chinese text too.
    {"blank_groups_nothing", "1 234.50", "1|234.50", 0, 0, "已添加 2 个数"},
    {"fullwidth_comma_separates", "1\uFF0C" "234\uFF0C" "5", "1|234|5", 0, 0, "已添加 3 个数"},
};

INSTANTIATE_TEST_SUITE_P(commas, comma_reading, testing::ValuesIn(comma_cases), row_name);

// A number's digits must lie within the list's bound (exact_item.h), wherever the
// point and the exponent put them; beyond it the part is skipped, not cut.
TEST(statistics_numbers, skip_digits_beyond_the_bound_of_the_list)
{
    const auto bound = static_cast<std::size_t>(item_digit_bound);
    const std::string largest = "1" + std::string(bound, '0');
    const std::string finest = "0." + std::string(bound - 1, '0') + "1";
    const std::string text = largest + "\n" + largest + "0\n" + finest + "\n0" + finest + "\n" + "0." +
                             std::string(bound, '0') + "1";
    const statistics_paste paste = plan_statistics_paste(text);
    EXPECT_EQ(paste.numbers, (std::vector<std::string>{largest, finest, finest}));
    EXPECT_EQ(paste.skipped, 2U);
}

// Each number is what the statistics keys leave in the list when the user types it:
// digits and point in order, ± after them (± does nothing on "0"), then Add.
TEST(statistics_numbers, match_what_typing_them_adds)
{
    constexpr std::string_view parts[] = {"007", ".5",      "5.",       "-0",     "-0.0",
                                          "+4",  "-12.50", "0.0",      "000.100", "1,234.50", "-12,345,678"};
    for (const std::string_view part : parts) {
        calculator_driver calc;
        ASSERT_TRUE(calc.press("bt_tj"));
        std::string keys;
        for (const char c : part) {
            if (c == '.') keys += " bt_dot_tj";
            else if (cad_cal::is_ascii_digit(c)) keys += " bt_tj_" + std::string(1, c);
        }
        if (part.starts_with('-')) keys += " btnEqual";
        ASSERT_TRUE(calc.press(keys + " bt_tj_add"));
        const statistics_paste paste = plan_statistics_paste(part);
        ASSERT_EQ(paste.numbers.size(), 1U) << part;
        EXPECT_EQ(paste.numbers.front(), calc.display.items.back()) << part;
    }
}

// A comma is counted once the number after it is taken: a paste cut short by the limit
// counts only the commas in what it took.
TEST(statistics_numbers, count_unclear_commas_only_in_what_was_taken)
{
    std::string text = "x,y\n";
    for (std::size_t i = 1; i < statistics_paste_max_numbers; ++i) text += "1\n";
    const statistics_paste taken = plan_statistics_paste(text + "2,345");
    EXPECT_EQ(taken.numbers.size(), statistics_paste_max_numbers);
    EXPECT_EQ(taken.numbers.back(), "2");
    EXPECT_EQ(taken.unclear_commas, 0U);
    EXPECT_TRUE(taken.truncated);

    const statistics_paste whole = plan_statistics_paste(text.substr(0, text.size() - 2) + "2,345");
    EXPECT_EQ(whole.numbers.back(), "345");
    EXPECT_EQ(whole.unclear_commas, 1U);
    EXPECT_FALSE(whole.truncated);
}

TEST(statistics_numbers, stop_after_the_limit)
{
    std::string text;
    for (std::size_t i = 0; i < statistics_paste_max_numbers; ++i) text += (i % 2 == 0) ? "1\n" : "x\n2\n";
    const statistics_paste at_limit = plan_statistics_paste(text);
    EXPECT_EQ(at_limit.numbers.size(), statistics_paste_max_numbers);
    EXPECT_EQ(at_limit.skipped, statistics_paste_max_numbers / 2);
    EXPECT_FALSE(at_limit.truncated);

    const statistics_paste over = plan_statistics_paste(text + "x\n3\n4\n");
    EXPECT_EQ(over.numbers.size(), statistics_paste_max_numbers);
    EXPECT_EQ(over.numbers.back(), "2");
    EXPECT_EQ(over.skipped, statistics_paste_max_numbers / 2 + 1);
    EXPECT_TRUE(over.truncated);
}

struct notice_case {
    std::string_view name;
    std::size_t numbers;
    std::size_t skipped;
    std::size_t unclear_commas;
    bool truncated;
    std::string_view notice;
};

void PrintTo(const notice_case& row, std::ostream* os)
{
    *os << row.name;
}

class statistics_notice : public testing::TestWithParam<notice_case> {};

TEST_P(statistics_notice, counts_added_and_skipped)
{
    const notice_case& row = GetParam();
    statistics_paste paste;
    paste.numbers.assign(row.numbers, "1");
    paste.skipped = row.skipped;
    paste.unclear_commas = row.unclear_commas;
    paste.truncated = row.truncated;
    EXPECT_EQ(statistics_paste_notice(paste), row.notice);
}

const notice_case notice_cases[] = {
    {"added", 3, 0, 0, false, "已添加 3 个数"},
    {"added_and_skipped", 3, 2, 0, false, "已添加 3 个数，跳过 2 项"},
    {"added_with_unclear_commas", 3, 0, 2, false, "已添加 3 个数，2 处逗号读法不明确"},
    {"nothing_found", 0, 4, 0, false, "无法粘贴：没有找到数，跳过 4 项"},
    {"empty", 0, 0, 0, false, "无法粘贴：没有找到数"},
    {"cut_short", 100000, 1, 0, true, "已添加 100000 个数，跳过 1 项，每次最多 100000 个"},
    {"every_clause", 100000, 1, 3, true, "已添加 100000 个数，跳过 1 项，3 处逗号读法不明确，每次最多 100000 个"},
};

INSTANTIATE_TEST_SUITE_P(notices, statistics_notice, testing::ValuesIn(notice_cases), row_name);

}  // namespace

// Pasted text planned as numbers for the statistics panel: every number of the text in
// the form the list holds when it is typed, the other parts counted, the limit, and the
// notice.

#include "calculator_driver.h"
#include "paste_plan.h"
#include "test_tables.h"
#include "text_util.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Joins with "|" and no separator before the first, so a list of numbers compares to one table
// string; no numbers gives "".
std::string joined(const std::vector<std::string>& numbers)
{
    std::string text;
    for (const std::string& number : numbers) {
        if (!text.empty()) text += '|';
        text += number;
    }
    return text;
}

// Skipped counts the non-empty parts that are not taken as numbers; empty parts between separators
// add nothing.
struct statistics_case {
    std::string_view name;
    std::string_view text;
    std::string_view numbers;  // joined by "|"
    std::size_t skipped;
};

// Googletest prints a failing row through this overload, showing its name and text.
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

// Here "1.2.3", "1e", "1e5x", ".", "-", "--" and "3%" each count as one skipped part, which makes
// 7, and only "12" is kept.
const statistics_case statistics_cases[] = {
    {"spreadsheet_column", "1\r\n2.5\r\n-3\r\n", "1|2.5|-3", 0},
    {"every_separator", "1 2\t3,4;5\n6\r7", "1|2|3|4|5|6|7", 0},
    {"fullwidth_separators", "1\uFF0C" "2\uFF1B" "3\u3001" "4\u3000" "5\u00A0" "6", "1|2|3|4|5|6", 0},
    {"keypad_form", "007 .5 5. -0 -0.0 +4 \u2212" "6", "7|0.5|5.|0|-0.0|4|-6", 0},
    {"exponent_kept_in_keypad_form", "1.5E3 2e-05 -1e+0", "1.5e+3|2e-5|-1e+0", 0},
    {"words_are_skipped", "Name,Value\nA,1\nB,2", "1|2", 4},
    {"malformed_parts_are_skipped", "1.2.3 1e 1e5x . - -- 12 3%", "12", 7},
    {"value_out_of_range_is_skipped", "1e99999 3", "3", 1},
    {"empty_parts_are_not_counted", ",,1,,2;;\n\n3,", "1|2|3", 0},
    {"empty_text", "", "", 0},
};

INSTANTIATE_TEST_SUITE_P(parts, statistics_plan, testing::ValuesIn(statistics_cases), row_name);

// Each number is what the statistics keys leave in the list when the user types it:
// digits and point in order, ± after them (± does nothing on "0"), then Add.
TEST(statistics_numbers, match_what_typing_them_adds)
{
    constexpr std::string_view parts[] = {"007", ".5", "5.", "-0", "-0.0", "+4", "-12.50", "0.0", "000.100"};
    // A part is typed as its digits and points alone; a leading "-" becomes btnEqual pressed after
    // them, the ± step of the comment above, and "+" is not typed.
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

TEST(statistics_numbers, stop_after_the_limit)
{
    std::string text;
    // Each pass adds exactly one number, and odd passes first add one "x", so the text holds the
    // limit of numbers and the limit halved by integer division of skipped parts.
    for (std::size_t i = 0; i < statistics_paste_max_numbers; ++i) text += (i % 2 == 0) ? "1\n" : "x\n2\n";
    const statistics_paste at_limit = plan_statistics_paste(text);
    EXPECT_EQ(at_limit.numbers.size(), statistics_paste_max_numbers);
    EXPECT_EQ(at_limit.skipped, statistics_paste_max_numbers / 2);
    EXPECT_FALSE(at_limit.truncated);

    // After the limit the extra "x" is still counted as skipped, but 3 and 4 are not taken: the
    // last number stays "2" and truncated is set.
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
    // The notice depends only on the counts, so the list is filled with copies of "1".
    statistics_paste paste;
    paste.numbers.assign(row.numbers, "1");
    paste.skipped = row.skipped;
    paste.truncated = row.truncated;
    EXPECT_EQ(statistics_paste_notice(paste), row.notice);
}

// With no numbers the notice becomes a refusal; the skipped part appears only when nonzero, the
// limit part only when truncated.
const notice_case notice_cases[] = {
    {"added", 3, 0, false, "已添加 3 个数"},
    {"added_and_skipped", 3, 2, false, "已添加 3 个数，跳过 2 项"},
    {"nothing_found", 0, 4, false, "无法粘贴：没有找到数，跳过 4 项"},
    {"empty", 0, 0, false, "无法粘贴：没有找到数"},
    {"cut_short", 100000, 1, true, "已添加 100000 个数，跳过 1 项，每次最多 100000 个"},
};

INSTANTIATE_TEST_SUITE_P(notices, statistics_notice, testing::ValuesIn(notice_cases), row_name);

}  // namespace

// The lines a user reads, as a screen reader reads them: each line's name and current
// text, and the changes of the entry line and the statistics count announced whole.

#include "support/test_tables.h"
#include "window/window_test_support.h"
#include "window_accessibility/accessibility_test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace window_test {
namespace {

// Clicks keys on the window, then reads each line's accessibility node: its accessible name and
// Value must match what the line shows, and its text interface must return the same text. An event
// recorder, alive only inside a test, collects the window's text updates. The tests then check the
// inserted texts of one line in order, and check that an update replaces the whole old text.
struct line_case {
    std::string_view name;
    std::string_view keys;
    std::string_view line;           // objectName
    std::string_view line_name;      // its accessible name
    std::string_view expected_text;  // what it shows, and so what it reports
};

// Each row clicks its keys from a fresh window. Rows that share keys read different lines of the
// same end state, such as the entry and the expression after 1 2 + 3.
const line_case line_cases[] = {
    {"entry_while_typing", "bt_1 bt_2 bt_plus bt_3", "lb_input", "输入与结果", "3"},
    {"expression_while_typing", "bt_1 bt_2 bt_plus bt_3", "lb_title", "表达式", " 12 +"},
    {"entry_after_equals", "bt_2 bt_plus bt_3 bt_eq", "lb_input", "输入与结果", "5"},
    {"expression_empty_after_equals", "bt_2 bt_plus bt_3 bt_eq", "lb_title", "表达式", ""},
    {"entry_with_a_message", "bt_1 bt_div bt_0 bt_eq", "lb_input", "输入与结果", "除数不能为零..."},
    {"statistics_entry", "bt_tj bt_tj_4 bt_dot_tj bt_tj_5", "edt1", "统计输入", "4.5"},
    {"statistics_count", "bt_tj bt_tj_4 bt_tj_add bt_tj_6 bt_tj_add", "lb_sta", "数据个数", "计数=2"},
    {"memory_mark", "bt_5 bt_ms", "lb_mem", "记忆", "M"},
    {"statistics_memory_mark", "bt_tj bt_tj_5 bt_ms_sta", "lb_m_sta", "记忆", "M"},
};

// gtest finds this through argument lookup, so its messages name a row by its name and keys.
void PrintTo(const line_case& row, std::ostream* out) { *out << row.name << " [" << row.keys << "]"; }

class line_text : public calculator_window, public testing::WithParamInterface<line_case> {};

TEST_P(line_text, is_current_after_the_keys)
{
    const line_case& row = GetParam();
    ASSERT_TRUE(click_keys(window, row.keys));
    QAccessibleInterface* line = interface_of(window, row.line);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(text_of(line->text(QAccessible::Name)), row.line_name);
    EXPECT_EQ(text_of(line->text(QAccessible::Value)), row.expected_text) << row.keys;
    QAccessibleTextInterface* text = line->textInterface();
    ASSERT_NE(text, nullptr) << "a reader reads the line through its text";
    // Reading from 0 to characterCount() takes the whole text, which must equal the Value checked
    // above.
    EXPECT_EQ(text_of(text->text(0, text->characterCount())), row.expected_text) << row.keys;
}

INSTANTIATE_TEST_SUITE_P(calculator_window, line_text, testing::ValuesIn(line_cases), row_name);

TEST_F(calculator_window, each_change_of_the_entry_line_is_announced_whole)
{
    const event_recorder recorder;
    ASSERT_TRUE(click_keys(window, "bt_1 bt_2 bt_plus bt_3 bt_eq"));
    // "+" leaves "12" shown: nothing new to say.
    EXPECT_EQ(event_recorder::inserted_into("lb_input"), (std::vector<std::string>{"1", "12", "3", "15"}));
    // Searching from the end finds the entry line's last event, the one caused by =. It must swap
    // the old "3" for "15" in one update.
    const auto last = std::find_if(event_recorder::seen().rbegin(), event_recorder::seen().rend(),
                                   [](const seen_event& event) { return event.control == "lb_input"; });
    ASSERT_NE(last, event_recorder::seen().rend());
    EXPECT_EQ(last->type, QAccessible::TextUpdated);
    EXPECT_EQ(last->removed, "3") << "the whole line is replaced";
    EXPECT_EQ(last->inserted, "15");
    EXPECT_EQ(event_recorder::inserted_into("lb_title"), (std::vector<std::string>{" 12 +", ""}));

    // Only the events of the two C clicks are left to check.
    event_recorder::seen().clear();
    ASSERT_TRUE(click_keys(window, "bt_c bt_c"));
    EXPECT_EQ(event_recorder::inserted_into("lb_input"), (std::vector<std::string>{"0"}))
        << "a second C shows no change";
}

TEST_F(calculator_window, the_statistics_count_is_announced)
{
    // The panel switch is clicked before the recorder exists, so only the count's updates are
    // seen: 1 after the add, 0 after btn2.
    ASSERT_TRUE(click(window, "bt_tj"));
    const event_recorder recorder;
    ASSERT_TRUE(click_keys(window, "bt_tj_7 bt_tj_add btn2"));
    EXPECT_EQ(event_recorder::inserted_into("lb_sta"), (std::vector<std::string>{"计数=1", "计数=0"}));
}

}  // namespace
}  // namespace window_test

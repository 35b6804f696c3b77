// Where the window keeps the focus: on the entry line of the panel in front (lb_input,
// edt1), so that a screen reader, which reads out text changing in the focused
// control, speaks each result as it appears. The keys must act as they did when the
// window itself held the focus.

#include "support/test_tables.h"
#include "window/window_test_support.h"
#include "window_accessibility/accessibility_test_support.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace window_test {
namespace {

class entry_focus_window : public calculator_window {
protected:
    void SetUp() override
    {
        calculator_window::SetUp();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    [[nodiscard]] static std::string focus_name()
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? text_of(focus->objectName()) : "(none)";
    }

    // Real key presses at the focused widget, as the keyboard delivers them.
    static void type(std::string_view text)
    {
        for (const char c : text) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr) << "no widget has the focus";
            if (c == '\r') QTest::keyClick(target, Qt::Key_Return);
            else QTest::keyClick(target, c);
        }
    }
};

struct resting_case {
    std::string_view name;
    std::string_view keys;   // clicked in order
    std::string_view typed;  // then typed at the focus
    std::string_view entry;  // the control that must hold the focus
};

const resting_case resting_cases[] = {
    {"at_start", "", "", "lb_input"},
    // The keys typed at the entry line act and leave the focus where it is.
    {"after_a_typed_sum", "", "12+3\r", "lb_input"},
    // The focus was on the key that went behind with its panel.
    {"statistics_in_front", "bt_tj", "", "edt1"},
    {"statistics_after_typed_numbers", "bt_tj", "4 5 ", "edt1"},
    {"calculator_back_in_front", "bt_tj bt_tj_cal", "", "lb_input"},
};

void PrintTo(const resting_case& row, std::ostream* out)
{
    *out << row.name << " [" << row.keys << "] typed [" << row.typed << "]";
}

class focus_rest : public entry_focus_window, public testing::WithParamInterface<resting_case> {};

TEST_P(focus_rest, is_on_the_front_panels_entry_and_reported_to_accessibility)
{
    const resting_case& row = GetParam();
    ASSERT_TRUE(click_keys(window, row.keys));
    type(row.typed);
    EXPECT_EQ(focus_name(), row.entry);
    QAccessibleInterface* entry = interface_of(window, row.entry);
    ASSERT_NE(entry, nullptr);
    // A screen reader follows the focus by these states; without them it would not
    // speak the entry's changes.
    EXPECT_TRUE(entry->state().focusable);
    EXPECT_TRUE(entry->state().focused);
}

INSTANTIATE_TEST_SUITE_P(entry_focus_window, focus_rest, testing::ValuesIn(resting_cases), row_name);

TEST_F(entry_focus_window, keys_typed_at_the_entry_line_drive_the_calculator)
{
    ASSERT_EQ(focus_name(), "lb_input");
    type("12+3\r");
    EXPECT_EQ(entry_line(window), "15");
    type("1/0\r");
    EXPECT_EQ(entry_line(window), "除数不能为零...");
    EXPECT_TRUE(watchdog.empty()) << "the failure shows on the entry line, in no box: " << watchdog.describe();
}

TEST_F(entry_focus_window, keys_typed_at_the_statistics_entry_drive_its_panel)
{
    ASSERT_TRUE(click(window, "bt_tj"));
    ASSERT_EQ(focus_name(), "edt1");
    type("4 6 ");
    EXPECT_EQ(stats_items(window), (std::vector<std::string>{"4", "6"}));
    EXPECT_EQ(stats_count(window), "计数=2");
    EXPECT_EQ(stats_entry(window), "0");
}

TEST_F(entry_focus_window, tab_comes_back_to_the_entry_line)
{
    constexpr int tab_presses = 80;  // more than the controls of the panel
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(focus_name(), "lb_input") << "Tab leaves the entry line for the keys";
    for (int i = 0; i < tab_presses && focus_name() != "lb_input"; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(focus_name(), "lb_input");
}

TEST_F(entry_focus_window, a_click_on_the_display_leaves_the_notepad_its_keys)
{
    auto* note = qobject_cast<QPlainTextEdit*>(find_control(window, "m_note"));
    ASSERT_NE(note, nullptr);
    QTest::mouseClick(note->viewport(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), note);
    QTest::mouseClick(find_control(window, "lb_input"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), note);
    type("7");
    EXPECT_EQ(text_of(note->toPlainText()), "7");
    EXPECT_EQ(entry_line(window), "0");
}

TEST_F(entry_focus_window, hiding_the_focused_notepad_gives_the_focus_to_the_entry_line)
{
    auto* note = qobject_cast<QPlainTextEdit*>(find_control(window, "m_note"));
    QAction* note_item = menu_item(window, "mn_note");
    ASSERT_TRUE(note != nullptr && note_item != nullptr);
    QTest::mouseClick(note->viewport(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), note);
    note_item->trigger();
    ASSERT_FALSE(note->isVisible());
    EXPECT_EQ(focus_name(), "lb_input");
    type("8*2\r");
    EXPECT_EQ(entry_line(window), "16");
}

}  // namespace
}  // namespace window_test

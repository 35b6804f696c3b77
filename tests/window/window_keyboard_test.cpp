// The keyboard drives the panel in front through the keys' own handlers: real key
// events go to whichever widget has the focus, as they do when a user types.

#include "window/window_test_support.h"

#include "keys/key_table.h"
#include "keys/stats_key_table.h"
#include "qt_text.h"

#include <QApplication>
#include <QKeySequence>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <string>
#include <string_view>
#include <vector>

namespace window_test {
namespace {

// Where a typed key goes: the focused widget, or the window when nothing has focus.
QWidget* key_target(QWidget& window)
{
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : &window;
}

// Types each character as a real key press and release. "\r" is the Return key and
// "\b" Backspace.
void type(QWidget& window, std::string_view text)
{
    for (const char c : text) {
        QWidget* target = key_target(window);
        if (c == '\r') QTest::keyClick(target, Qt::Key_Return);
        else if (c == '\b') QTest::keyClick(target, Qt::Key_Backspace);
        else QTest::keyClick(target, c);
    }
}

// Types through the platform window, as the window system delivers keys: Qt passes
// each press on to the focused widget from there.
void type_through_platform_window(QWidget& window, std::string_view text)
{
    QWindow* platform_window = window.windowHandle();
    ASSERT_NE(platform_window, nullptr);
    for (const char c : text) {
        if (c == '\r') QTest::keyClick(platform_window, Qt::Key_Return);
        else QTest::keyClick(platform_window, c);
    }
}

std::string statistics_entry(const QWidget& window)
{
    const auto* entry = window.findChild<const QWidget*>(QStringLiteral("edt1"));
    return entry == nullptr ? std::string{} : entry->property("text").toString().toStdString();
}

struct typing_case {
    std::string_view name;
    std::string_view typed;
    std::string_view entry;
    std::string_view expression;
};

const typing_case calculator_cases[] = {
    {"digits_operators_and_return", "12+3*2\r", "18", ""},
    {"space_is_equals", "7-2 ", "5", ""},
    {"equals_sign_is_equals", "8/2=", "4", ""},
    {"parentheses", "2*(3+4)", "7", " 2 *( 3 +4)"},
    {"point_and_zero", "0.5+.25=", "0.75", ""},
    {"backspace_edits_the_entry", "123\b\b", "1", ""},
    {"unmapped_letters_and_signs_do_nothing", "5xzk,&?", "5", ""},
    {"percent_sign_is_percent", "200+10%=", "220", ""},
    {"letters_name_function_keys", "2^10=", "1024", ""},
    {"letters_work_with_shift", "30S", "0.5", " sin(30)"},
    {"equals_repeats", "2+3==", "8", ""},
};

class calculator_typing : public calculator_window, public testing::WithParamInterface<typing_case> {};

TEST_P(calculator_typing, typed_keys_act_as_the_calculator_keys)
{
    const typing_case& row = GetParam();
    type(window, row.typed);
    EXPECT_EQ(entry_line(window), row.entry) << row.typed;
    EXPECT_EQ(expression_line(window), row.expression) << row.typed;
}

INSTANTIATE_TEST_SUITE_P(keys, calculator_typing, testing::ValuesIn(calculator_cases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(calculator_window, the_keypad_enter_key_is_equals)
{
    type(window, "6*7");
    QTest::keyClick(key_target(window), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(entry_line(window), "42");
}

TEST_F(calculator_window, a_focused_key_is_not_pressed_again_by_space_or_return)
{
    // A click leaves the focus on the entry line, where the result is spoken; Space
    // and Return act as "=" only, whatever control had the focus.
    ASSERT_TRUE(click_keys(window, "bt_2 bt_plus bt_3"));
    ASSERT_EQ(QApplication::focusWidget(), find_control(window, "lb_input"));
    type(window, " ");
    EXPECT_EQ(entry_line(window), "5");
    ASSERT_TRUE(click_keys(window, "bt_c bt_4 bt_multi bt_2"));
    type(window, "\r");
    EXPECT_EQ(entry_line(window), "8");
}

TEST_F(calculator_window, a_key_delivered_through_the_platform_window_acts_once)
{
    ASSERT_TRUE(click_keys(window, "bt_1"));
    type_through_platform_window(window, "2+3\r");
    EXPECT_EQ(entry_line(window), "15");
    type_through_platform_window(window, " ");
    EXPECT_EQ(entry_line(window), "18") << "one repeat of + 3, not two";
}

TEST_F(calculator_window, digits_typed_after_a_click_work_as_typed_digits)
{
    ASSERT_TRUE(click_keys(window, "bt_9 bt_minus"));
    type(window, "4\r");
    EXPECT_EQ(entry_line(window), "5");
}

TEST_F(calculator_window, the_notepad_keeps_every_key_while_it_has_the_focus)
{
    auto* note = window.findChild<QPlainTextEdit*>(QStringLiteral("m_note"));
    ASSERT_NE(note, nullptr);
    EXPECT_NE(QApplication::focusWidget(), note) << "typing drives the calculator after start-up";
    QTest::mouseClick(note->viewport(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), note);
    type(window, "1+2\r \b=");
    EXPECT_EQ(note->toPlainText().toStdString(), "1+2\n=");
    EXPECT_EQ(entry_line(window), "0");
    EXPECT_EQ(expression_line(window), "");

    // Clicking a key takes the keys back to the calculator, never into the notepad.
    ASSERT_TRUE(click(window, "bt_5"));
    EXPECT_NE(QApplication::focusWidget(), note);
    type(window, "+1\r");
    EXPECT_EQ(entry_line(window), "6");
    EXPECT_EQ(note->toPlainText().toStdString(), "1+2\n=");
}

TEST_F(calculator_window, the_statistics_panel_takes_digits_point_space_return_and_backspace)
{
    ASSERT_TRUE(click(window, "bt_tj"));
    type(window, "1\r2 3.5\r");
    EXPECT_EQ(label_text(window, "lb_sta"), "计数=3");
    type(window, "47\b");
    EXPECT_EQ(statistics_entry(window), "4");
    // Keys the statistics panel has no use for change nothing.
    type(window, "=+-*/()x");
    EXPECT_EQ(statistics_entry(window), "4");
    EXPECT_EQ(label_text(window, "lb_sta"), "计数=3");
    EXPECT_EQ(entry_line(window), "0") << "the calculator did not see the keys";
}

TEST_F(calculator_window, digits_reach_the_statistics_entry_even_when_the_list_has_the_focus)
{
    ASSERT_TRUE(click(window, "bt_tj"));
    type(window, "9\r");
    ASSERT_TRUE(click_list_row(window, 0));
    ASSERT_TRUE(data_list(window)->hasFocus());
    type(window, "25");
    EXPECT_EQ(statistics_entry(window), "25");
    type(window, " ");
    EXPECT_EQ(stats_items(window), (std::vector<std::string>{"9", "25"}));
}

TEST_F(calculator_window, each_panel_reads_keys_by_its_own_table_after_switching_back)
{
    ASSERT_TRUE(click(window, "bt_tj"));
    type(window, "3 ");
    ASSERT_TRUE(click(window, "bt_tj_cal"));
    type(window, "2+2\r");
    EXPECT_EQ(entry_line(window), "4");
    EXPECT_EQ(label_text(window, "lb_sta"), "计数=1");
}

}  // namespace
}  // namespace window_test

namespace window_test {
namespace {

// The core compares a key's chord text with the tables' shortcuts as plain text: each
// must be written exactly as Qt writes the key it names, or the key would never match.
TEST(keyboard_chords, the_tables_write_each_shortcut_as_qt_writes_its_key)
{
    std::vector<std::string_view> chords;
    for (const key_row& row : calculator_keys()) chords.push_back(row.shortcut);
    for (const key_row& row : statistics_keys()) chords.push_back(row.shortcut);
    // The window's own keys that the core knows by name.
    for (const std::string_view chord : {"Ctrl+S", "Ctrl+Q", "Menu", "Shift+F10", "Ctrl+C", "Ctrl+Ins", "Copy",
                                         "Ctrl+V", "Shift+Ins", "Paste", "Return", "Enter", "Del"}) {
        chords.push_back(chord);
    }
    for (const std::string_view chord : chords) {
        if (chord.empty()) continue;
        const QKeySequence sequence = QKeySequence::fromString(to_qstring(chord), QKeySequence::PortableText);
        ASSERT_EQ(sequence.count(), 1) << chord;
        EXPECT_EQ(sequence.toString(QKeySequence::PortableText).toStdString(), chord);
    }
}

}  // namespace
}  // namespace window_test

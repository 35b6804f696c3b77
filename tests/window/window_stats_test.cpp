// The statistics panel of the real window: its controls as the user sees them, its
// keys clicked with the mouse, and the switch between the two panels.

#include "keys/panel_keys.h"
#include "keys/stats_key_table.h"
#include "Unit_calc_main.h"
#include "window/window_test_support.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemModel>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <QVariant>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using window_test::text_of;

using window_test::calculator_window;
using window_test::click;
using window_test::click_keys;
using window_test::find_control;
using window_test::stats_count;
using window_test::stats_entry;
using window_test::stats_items;

constexpr std::string_view prompt = "输入要计算的数据";

// ---- The controls

// Every key is built from its table row: place, caption, font and kind.
TEST_F(calculator_window, every_statistics_key_is_built_from_its_table_row)
{
    // Every row of statistics_keys must match a live push button inside pnl_sta, so its place is
    // compared in that panel's coordinates.
    for (const key_row& row : statistics_keys()) {
        SCOPED_TRACE(std::string(row.name));
        auto* button = qobject_cast<QPushButton*>(find_control(window, row.name));
        ASSERT_NE(button, nullptr) << "not a push button";
        ASSERT_NE(button->parentWidget(), nullptr);
        EXPECT_EQ(text_of(button->parentWidget()->objectName()), "pnl_sta");
        EXPECT_EQ(button->geometry(), QRect(row.place.left, row.place.top, row.place.width, row.place.height));
        EXPECT_EQ(text_of(button->text()), row.caption);
        EXPECT_EQ(text_of(button->font().family()), row.font.family);
        EXPECT_EQ(button->font().pixelSize(), row.font.pixels);
        EXPECT_EQ(button->font().bold(), row.font.bold);
        // isFlat must agree with the row's kind: flat only for flat_key rows.
        EXPECT_EQ(button->isFlat(), (row.kind == control_kind::flat_key));
        // Flat keys never take the focus; push keys take it as push buttons do.
        EXPECT_EQ(button->focusPolicy(), (row.kind == control_kind::flat_key) ? Qt::NoFocus : Qt::StrongFocus);
        // No "Tag" dynamic property may be set on any statistics key.
        EXPECT_FALSE(button->property("Tag").isValid());
        EXPECT_TRUE(button->isEnabled());
    }
}

// A few keys as designed, independently of the table.
struct designed_stats_key {
    // Object name of the key, looked up with find_control.
    std::string_view name;
    std::string_view caption;
    std::string_view family;
    int pixels;
    // Rectangle in pnl_sta's coordinates as left, top, width, height.
    QRect place;
    bool flat;
};

// The rows cover both kinds of key; btnBack, for one, is flat with a 20-pixel Consolas arrow at
// (238, 99), 40 by 32.
const designed_stats_key designed_stats_keys[] = {
    {"btnBack", "←", "Consolas", 20, {238, 99, 40, 32}, true},
    {"bt_tj_cal", "计算器", "新宋体", 15, {376, 99, 86, 32}, true},
    {"bt_mc_sta", "MC", "Segoe UI Symbol", 13, {238, 61, 40, 32}, false},
    {"btn7", "σₙ₋₁", "Segoe UI Symbol", 16, {422, 213, 40, 32}, false},
    {"bt_tj_0", "0", "Arial", 19, {238, 251, 86, 32}, false},
    {"bt_tj_add", "Add", "Segoe UI Symbol", 13, {422, 251, 40, 32}, true},
};

TEST_F(calculator_window, statistics_keys_stand_where_they_were_designed)
{
    for (const designed_stats_key& expected : designed_stats_keys) {
        SCOPED_TRACE(std::string(expected.name));
        const auto* button = qobject_cast<const QPushButton*>(find_control(window, expected.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), expected.place);
        EXPECT_EQ(text_of(button->text()), expected.caption);
        EXPECT_EQ(text_of(button->font().family()), expected.family);
        EXPECT_EQ(button->font().pixelSize(), expected.pixels);
        EXPECT_EQ(button->isFlat(), expected.flat);
    }
}

TEST_F(calculator_window, the_statistics_panel_holds_exactly_these_keys_and_none_overlap)
{
    const QWidget* panel = find_control(window, "pnl_sta");
    ASSERT_NE(panel, nullptr);
    const QList<QPushButton*> buttons = panel->findChildren<QPushButton*>();
    // The count must equal the table's rows, so the panel holds no button beyond those the first
    // test checked.
    EXPECT_EQ(static_cast<std::size_t>(buttons.size()), statistics_keys().size());
    // The display box and the list are children of pnl_sta, like the keys, so all these rectangles
    // share its coordinates.
    const QRect display_box = find_control(window, "pnl1")->geometry();
    const QRect list = find_control(window, "lst1")->geometry();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QRect key = buttons[i]->geometry();
        EXPECT_FALSE(key.intersects(display_box) || key.intersects(list)) << text_of(buttons[i]->objectName());
        // Starting j after i tests each pair once: n keys give n(n-1)/2 comparisons, 66 for
        // twelve.
        for (qsizetype j = i + 1; j < buttons.size(); ++j) {
            EXPECT_FALSE(key.intersects(buttons[j]->geometry()))
                << text_of(buttons[i]->objectName()) << " overlaps " << text_of(buttons[j]->objectName());
        }
    }
}

TEST_F(calculator_window, the_statistics_display_parts_stand_in_their_places)
{
    struct control_place {
        std::string_view name;
        std::string_view parent;
        QRect geometry;
    };
    // pnl_sta at the top: the start-up's compact layout moved it up from 96.
    const control_place places[] = {
        {"pnl_sta", "fm_calc_main", {0, 0, 471, 291}}, {"lst1", "pnl_sta", {9, 9, 223, 272}},
        {"pnl1", "pnl_sta", {239, 9, 222, 49}},        {"lb_m_sta", "pnl1", {4, 24, 16, 19}},
        {"edt1", "pnl1", {24, 23, 191, 23}},
    };
    // Each part must sit under the named parent and at the given rectangle in that parent's
    // coordinates.
    for (const control_place& expected : places) {
        SCOPED_TRACE(std::string(expected.name));
        const QWidget* control = find_control(window, expected.name);
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->parentWidget(), nullptr);
        EXPECT_EQ(text_of(control->parentWidget()->objectName()), expected.parent);
        EXPECT_EQ(control->geometry(), expected.geometry);
    }
    const QWidget* count = find_control(window, "lb_sta");
    ASSERT_NE(count, nullptr);
    // Only the count label's position is checked, not its size.
    EXPECT_EQ(count->pos(), QPoint(4, 4));
    EXPECT_EQ(text_of(count->parentWidget()->objectName()), "pnl1");
}

TEST_F(calculator_window, the_statistics_display_starts_empty_with_its_own_fonts)
{
    const QListView* list = window_test::data_list(window);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_EQ(text_of(list->font().family()), "新宋体");
    EXPECT_EQ(list->font().pixelSize(), 16);

    const auto* box = qobject_cast<QFrame*>(find_control(window, "pnl1"));
    ASSERT_NE(box, nullptr);
    // A one-pixel box frame filled white, since autoFillBackground makes the palette's Window
    // color paint the background.
    EXPECT_EQ(box->frameShape(), QFrame::Box);
    EXPECT_EQ(box->lineWidth(), 1);
    EXPECT_TRUE(box->autoFillBackground());
    EXPECT_EQ(box->palette().color(QPalette::Window), QColor(Qt::white));

    // "计数=0" is the count label's text for an empty list.
    EXPECT_EQ(stats_count(window), "计数=0");
    const auto* mark = qobject_cast<QLabel*>(find_control(window, "lb_m_sta"));
    ASSERT_NE(mark, nullptr);
    // A single space is the mark while nothing is stored, as the memory tests also expect.
    EXPECT_EQ(text_of(mark->text()), " ");
    EXPECT_EQ(text_of(mark->font().family()), "Consolas");
    EXPECT_EQ(mark->font().pixelSize(), 16);

    const auto* entry = qobject_cast<QLineEdit*>(find_control(window, "edt1"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(text_of(entry->text()), "0");
    EXPECT_TRUE(entry->isReadOnly()) << "the user cannot type into the entry box";
    EXPECT_TRUE(entry->isEnabled()) << "a disabled box would grey its text";
    // The window rests the focus on the box for screen readers; a click must not take
    // it there from the notepad.
    EXPECT_EQ(entry->focusPolicy(), Qt::TabFocus);
    // Masking keeps only the horizontal flags, so a vertical alignment set alongside does not fail
    // the check.
    EXPECT_EQ(entry->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(text_of(entry->font().family()), "Consolas");
    EXPECT_EQ(entry->font().pixelSize(), 19);
}

TEST_F(calculator_window, data_list_items_are_sixteen_pixels_high)
{
    // Two numbers are added on the statistics panel to give the list two rows.
    ASSERT_TRUE(click_keys(window, "bt_tj bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add"));
    const QListView* list = window_test::data_list(window);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->model()->rowCount(), 2);
    const QRect first = list->visualRect(list->model()->index(0, 0));
    const QRect second = list->visualRect(list->model()->index(1, 0));
    EXPECT_EQ(first.height(), 16);
    // A 16-pixel step from one row's top to the next means the rows are packed with no gap.
    EXPECT_EQ(second.top() - first.top(), 16);
    EXPECT_GT(first.width(), 100) << "an item spans the list's width";
}

// ---- Switching panels

void expect_panel_in_front(const Tfm_calc_main& window, bool calc)
{
    const std::string title = calc ? "计算器" : "统计";
    // calc_mode, the window title and the application display name must all name the same panel.
    EXPECT_EQ(window.calc_mode(), calc);
    EXPECT_EQ(text_of(window.windowTitle()), title);
    EXPECT_EQ(text_of(QGuiApplication::applicationDisplayName()), title);
    const QWidget* stats = find_control(window, "pnl_sta");
    const QWidget* calc_panel = find_control(window, "pnl_calc");
    const QWidget* head = find_control(window, "pnl_head");
    // An ASSERT in a void helper returns only from the helper, so the calling test goes on to its
    // next step.
    ASSERT_TRUE(stats != nullptr && calc_panel != nullptr && head != nullptr);
    EXPECT_EQ(stats->isVisible(), !calc);
    EXPECT_EQ(calc_panel->isVisible(), calc);
    // The head row shows only with the calculator panel.
    EXPECT_EQ(head->isVisible(), calc);
    // Going behind changes no place.
    EXPECT_EQ(stats->geometry(), QRect(0, 0, 471, 291));
    // The calculator panel starts at y 60, right under the 60-pixel head, while the statistics
    // panel covers both from the top, 291 high.
    EXPECT_EQ(calc_panel->geometry(), QRect(0, 60, 471, 233));
    EXPECT_EQ(head->geometry(), QRect(0, 0, 471, 60));
}

TEST_F(calculator_window, the_two_switch_keys_bring_their_panel_to_the_front)
{
    expect_panel_in_front(window, true);
    // Switching both ways twice shows that the keys still work after a round trip.
    ASSERT_TRUE(click(window, "bt_tj"));
    expect_panel_in_front(window, false);
    ASSERT_TRUE(click(window, "bt_tj_cal"));
    expect_panel_in_front(window, true);
    ASSERT_TRUE(click(window, "bt_tj"));
    expect_panel_in_front(window, false);
}

TEST_F(calculator_window, the_data_list_entry_and_count_survive_switches)
{
    // The list gets 2 and 4, and 9 stays unfinished in the entry.
    ASSERT_TRUE(click_keys(window, "bt_tj bt_tj_2 bt_tj_add bt_tj_4 bt_tj_add bt_tj_9"));
    for (int round = 0; round < 3; ++round) {
        // Each round puts calculator work between two switches to see that none of it reaches the
        // statistics side.
        ASSERT_TRUE(click_keys(window, "bt_tj_cal bt_7 bt_plus bt_tj"));
    }
    EXPECT_EQ(stats_items(window), (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(stats_entry(window), "9");
    EXPECT_EQ(stats_count(window), "计数=2");
    // The expected 3 equals the mean of 2 and 4, so the 9 still in the entry was not counted; with
    // it the mean would be 5.
    ASSERT_TRUE(click(window, "btnSub"));
    EXPECT_EQ(stats_entry(window), "3");
}

TEST_F(calculator_window, a_number_typed_on_the_calculator_is_not_continued_after_the_statistics_panel)
{
    // Typing 3 and adding it on the statistics panel ends the calculator's 15, so the later 2
    // starts afresh.
    ASSERT_TRUE(click_keys(window, "bt_1 bt_5 bt_tj bt_tj_3 bt_tj_add bt_tj_cal bt_2"));
    EXPECT_EQ(window_test::entry_line(window), "2") << "a new entry, not 152";
    EXPECT_EQ(stats_items(window), (std::vector<std::string>{"3"}));
}

TEST_F(calculator_window, a_number_typed_before_switching_is_still_an_operand)
{
    // 15 is still the first operand after the detour: 15 + 3 gives 18.
    ASSERT_TRUE(click_keys(window, "bt_1 bt_5 bt_tj bt_tj_3 bt_tj_cal bt_plus bt_3 bt_eq"));
    EXPECT_EQ(window_test::entry_line(window), "18");
}

TEST_F(calculator_window, switching_alone_does_not_end_an_entry)
{
    // With no key pressed on the statistics panel, the 2 continues 15 into 152.
    ASSERT_TRUE(click_keys(window, "bt_1 bt_5 bt_tj bt_tj_cal bt_2"));
    EXPECT_EQ(window_test::entry_line(window), "152");
    // The same holds the other way: 4, then a switch away and back, then 1 gives 41.
    ASSERT_TRUE(click_keys(window, "bt_tj bt_tj_4 bt_tj_cal bt_tj bt_tj_1"));
    EXPECT_EQ(stats_entry(window), "41");
}

TEST_F(calculator_window, the_calculator_keeps_its_expression_while_the_statistics_panel_is_in_front)
{
    // 2 + √9 is 2 + 3 = 5, so both the pending plus and the square root's result lived through the
    // switch.
    ASSERT_TRUE(click_keys(window, "bt_2 bt_plus bt_9 bt_sqrt bt_tj bt_tj_4 bt_tj_cal bt_eq"));
    EXPECT_EQ(window_test::entry_line(window), "5") << "the switch does not interrupt the function key's record";
}

TEST_F(calculator_window, typing_on_the_calculator_ends_the_statistics_entry)
{
    // 12 is started on the statistics panel, the calculator's 7 ends it, and the 3 then begins a
    // new entry.
    ASSERT_TRUE(click_keys(window, "bt_tj bt_tj_1 bt_tj_2 bt_tj_cal bt_7 bt_tj bt_tj_3"));
    EXPECT_EQ(stats_entry(window), "3") << "a new entry, not 123";
    ASSERT_TRUE(click(window, "bt_tj_cal"));
    EXPECT_EQ(window_test::entry_line(window), "7");
}

// ---- The statistics of what the list shows

// The numbers as they are written, with one rounding to the digits shown: sums of
// doubles gave 0.332999999984186 for this σₙ₋₁. Delete on the selected item takes
// its number out of the sums again.
TEST_F(calculator_window, statistics_of_a_pasted_list_are_exact_and_follow_delete)
{
    ASSERT_TRUE(click(window, "bt_tj"));
    // Four lines, the last one ending in a newline; the count of 4 shows that the trailing newline
    // adds no empty item.
    window_test::set_clipboard_text("1700000000.123\n0.0000001\n1700000000.456\n1700000000.789\n");
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(stats_count(window), "计数=4");
    // Row 1 is the second item, 0.0000001, which Delete then removes.
    ASSERT_TRUE(window_test::click_list_row(window, 1));
    QTest::keyClick(&window, Qt::Key_Delete);
    EXPECT_EQ(stats_items(window), (std::vector<std::string>{"1700000000.123", "1700000000.456", "1700000000.789"}));
    // With 1700000000.123, .456 and .789 the deviations from the mean are -0.333, 0 and 0.333;
    // their squares sum to 0.221778, divided by n-1 = 2 that gives 0.110889, whose root is 0.333.
    ASSERT_TRUE(click(window, "btn7"));
    EXPECT_EQ(stats_entry(window), "0.333");
    // The mean of the three is 1700000000.456, with no trace of the deleted item.
    ASSERT_TRUE(click(window, "btnSub"));
    EXPECT_EQ(stats_entry(window), "1700000000.456");
}

// ---- Characters handed over by the keyboard handling

TEST_F(calculator_window, typed_characters_act_as_the_keys_of_the_panel_in_front)
{
    for (const char typed : {'1', '2', '+', '3', '='}) {
        // press_typed_key must return true for each character here, as each names a key of the
        // panel in front; 12 + 3 = gives 15.
        EXPECT_TRUE(window.press_typed_key(typed)) << typed;
    }
    EXPECT_EQ(window_test::entry_line(window), "15");

    ASSERT_TRUE(click(window, "bt_tj"));
    // Space adds 4.5 and carriage return adds 6; the 7 is typed and then erased by backspace,
    // which leaves 0.
    for (const char typed : {'4', '.', '5', ' ', '6', '\r', '7', '\b'}) {
        EXPECT_TRUE(window.press_typed_key(typed)) << static_cast<int>(typed);
    }
    EXPECT_EQ(stats_items(window), (std::vector<std::string>{"4.5", "6"}));
    EXPECT_EQ(stats_entry(window), "0") << "backspace on the typed 7";
    // Keys of the calculator's table mean nothing here.
    for (const char typed : {'=', '+', '-', '*', '/', '(', ')', 'e', 'x'}) {
        // These characters belong to the calculator's table; on the statistics panel each must
        // return false and change nothing.
        EXPECT_FALSE(window.press_typed_key(typed)) << typed;
    }
    EXPECT_EQ(stats_items(window).size(), 2U);
    EXPECT_EQ(window_test::entry_line(window), "15") << "the calculator behind does not react";
}

TEST(stats_key_table, keyboard_characters_name_their_keys)
{
    struct typed_key {
        char typed;
        std::string_view name;
    };
    constexpr typed_key typed_keys[] = {
        {'0', "bt_tj_0"}, {'1', "bt_tj_1"}, {'2', "bt_tj_2"},    {'3', "bt_tj_3"},   {'4', "bt_tj_4"},
        {'5', "bt_tj_5"}, {'6', "bt_tj_6"}, {'7', "bt_tj_7"},    {'8', "bt_tj_8"},   {'9', "bt_tj_9"},
        {'.', "bt_dot_tj"}, {' ', "bt_tj_add"}, {'\r', "bt_tj_add"}, {'\b', "btnBack"},
    };
    for (const typed_key& row : typed_keys) {
        // find_key_for_character looks the character up in the statistics table alone, without any
        // window.
        const key_row* key = find_key_for_character(panel::statistics, row.typed);
        ASSERT_NE(key, nullptr) << "character " << static_cast<int>(row.typed);
        EXPECT_EQ(key->name, row.name) << "character " << static_cast<int>(row.typed);
    }
    for (const char typed : {'=', '+', '-', '*', '/', '(', ')', 'e', '%', '\x1b', '\0', '\n'}) {
        // A line feed finds no key although a carriage return does; space and carriage return both
        // name the add key.
        EXPECT_EQ(find_key_for_character(panel::statistics, typed), nullptr) << "character " << static_cast<int>(typed);
    }
}

}  // namespace

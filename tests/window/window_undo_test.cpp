// Undo and redo in the real window: the keys, the menu's items, the notepad's own undo,
// the data list and the history grid following the calculator, and what a screen
// reader hears.

#include "Unit_calc_main.h"
#include "window/window_test_support.h"
#include "window_accessibility/accessibility_test_support.h"

#include <QAction>
#include <QListView>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace window_test {
namespace {

// Sent to the given widget, so the notepad test can send Ctrl+Z to the notepad instead of the
// window.
void undo_key(QWidget& window)
{
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
}

// A missing grid gives -1, which no expected row count matches, besides the failure find_control
// records.
int history_rows(const QWidget& window)
{
    const auto* grid = qobject_cast<const QTableWidget*>(find_control(window, "sg_his"));
    return grid == nullptr ? -1 : grid->rowCount();
}

TEST_F(calculator_window, ctrl_z_steps_back_one_key_at_a_time)
{
    ASSERT_TRUE(click_keys(window, "bt_1 bt_plus bt_2 bt_eq"));
    ASSERT_EQ(history_rows(window), 1);
    // One undo reverts only the equals key: the result row leaves the history grid, and the entry
    // and expression are back as they were after 2.
    undo_key(window);
    EXPECT_EQ(entry_line(window), "2");
    EXPECT_EQ(expression_line(window), " 1 +");
    EXPECT_EQ(history_rows(window), 0);
    undo_key(window);
    // These two undos revert bt_2 and then bt_plus, leaving only the first key's 1.
    undo_key(window);
    EXPECT_EQ(entry_line(window), "1");
    EXPECT_EQ(expression_line(window), "");
}

TEST_F(calculator_window, ctrl_y_and_ctrl_shift_z_step_forward)
{
    ASSERT_TRUE(click_keys(window, "bt_1 bt_plus bt_2 bt_eq"));
    undo_key(window);
    undo_key(window);
    // After two undos the state is "1 +"; Ctrl+Y redoes bt_2, and Ctrl+Shift+Z redoes equals,
    // bringing the result 3 and its history row back.
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(entry_line(window), "2");
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(entry_line(window), "3");
    EXPECT_EQ(history_rows(window), 1);
}

TEST_F(calculator_window, the_menu_items_are_grey_with_nothing_to_undo_or_redo)
{
    QAction* undo_item = menu_item(window, "mn_undo");
    QAction* redo_item = menu_item(window, "mn_redo");
    ASSERT_NE(undo_item, nullptr);
    ASSERT_NE(redo_item, nullptr);
    auto* menu = qobject_cast<QMenu*>(find_control(window, "pm1"));
    ASSERT_NE(menu, nullptr);
    // Opens the pop-up with the context-menu key at the focused widget and closes it at once, so
    // the items are read after a showing, as a user would see them.
    const auto open_and_close = [menu] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        menu->close();
    };
    open_and_close();
    EXPECT_FALSE(undo_item->isEnabled());
    EXPECT_FALSE(redo_item->isEnabled());

    ASSERT_TRUE(click_keys(window, "bt_4 bt_2"));
    open_and_close();
    EXPECT_TRUE(undo_item->isEnabled());
    EXPECT_FALSE(redo_item->isEnabled());

    // trigger runs the item as choosing it would, without the menu being open.
    undo_item->trigger();
    EXPECT_EQ(entry_line(window), "4");
    open_and_close();
    EXPECT_TRUE(undo_item->isEnabled());
    EXPECT_TRUE(redo_item->isEnabled());

    redo_item->trigger();
    EXPECT_EQ(entry_line(window), "42");
    // A key after an undo drops what could be redone.
    undo_item->trigger();
    ASSERT_TRUE(click(window, "bt_7"));
    open_and_close();
    EXPECT_FALSE(redo_item->isEnabled());
}

TEST_F(calculator_window, clearing_the_history_comes_back_with_one_undo)
{
    // Two calculations, 2*3 and 1+1, leave two history rows.
    ASSERT_TRUE(click_keys(window, "bt_2 bt_multi bt_3 bt_eq bt_1 bt_plus bt_1 bt_eq"));
    ASSERT_EQ(history_rows(window), 2);
    menu_item(window, "mn_clear")->trigger();
    ASSERT_EQ(history_rows(window), 0);
    undo_key(window);
    // A single undo restores both cleared rows, not one at a time.
    EXPECT_EQ(history_rows(window), 2);
}

TEST_F(calculator_window, a_deleted_item_comes_back_at_its_place)
{
    ASSERT_TRUE(click_keys(window, "bt_tj bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add bt_tj_3 bt_tj_add"));
    // Rows count from zero: row 1 holds "2".
    ASSERT_TRUE(click_list_row(window, 1));
    // Delete goes to the list, which click_list_row has given the focus.
    QTest::keyClick(data_list(window), Qt::Key_Delete);
    ASSERT_EQ(stats_items(window), (std::vector<std::string>{"1", "3"}));
    undo_key(window);
    EXPECT_EQ(stats_items(window), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(stats_count(window), "计数=3");
}

TEST_F(calculator_window, cad_and_a_paste_come_back_with_one_undo_each)
{
    ASSERT_TRUE(click_keys(window, "bt_tj bt_tj_5 bt_tj_add"));
    // Each pasted line becomes an item after the 5 already in the list.
    set_clipboard_text("1\n2\n3\n");
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(stats_items(window), (std::vector<std::string>{"5", "1", "2", "3"}));
    // btn2 empties the whole list.
    ASSERT_TRUE(click(window, "btn2"));
    ASSERT_TRUE(stats_items(window).empty());
    // The first undo reverts btn2; the second reverts the whole paste of three lines as one step.
    undo_key(window);
    EXPECT_EQ(stats_items(window), (std::vector<std::string>{"5", "1", "2", "3"}));
    undo_key(window);
    EXPECT_EQ(stats_items(window), (std::vector<std::string>{"5"}));
    EXPECT_EQ(stats_count(window), "计数=1");
}

TEST_F(calculator_window, ms_comes_back_with_one_undo)
{
    ASSERT_TRUE(click_keys(window, "bt_9 bt_ms"));
    ASSERT_EQ(label_text(window, "lb_mem"), "M");
    undo_key(window);
    // Undoing MS clears the memory mark; the entry stays 9 because MS did not change it.
    EXPECT_FALSE(window.memory().marked());
    EXPECT_EQ(label_text(window, "lb_mem"), " ");
    EXPECT_EQ(entry_line(window), "9");
}

TEST_F(calculator_window, the_notepad_keeps_its_own_undo)
{
    ASSERT_TRUE(click_keys(window, "bt_1 bt_2"));
    auto* note = qobject_cast<QPlainTextEdit*>(window.notepad());
    ASSERT_NE(note, nullptr);
    note->setFocus();
    QTest::keyClicks(note, "abc");
    // Ctrl+Z goes to the focused notepad, whose own undo removes all three typed letters in one
    // step.
    undo_key(*note);
    EXPECT_EQ(text_of(note->toPlainText()), "");
    EXPECT_EQ(entry_line(window), "12") << "the calculator's undo stayed out of the notepad";
}

TEST_F(calculator_window, a_screen_reader_hears_the_restored_entry)
{
    ASSERT_TRUE(click_keys(window, "bt_1 bt_plus bt_2 bt_eq"));
    // The recorder clears earlier events when it is built, so only what the undo announces is
    // seen.
    const event_recorder recorder;
    undo_key(window);
    EXPECT_EQ(event_recorder::inserted_into("lb_input"), (std::vector<std::string>{"2"}));
    // MS leaves the entry as it was: undoing it still speaks the entry, as a result is spoken.
    ASSERT_TRUE(click(window, "bt_ms"));
    // Drops the events of the MS key, so only the undo's announcements are counted.
    event_recorder::seen().clear();
    undo_key(window);
    EXPECT_EQ(event_recorder::inserted_into("lb_input"), (std::vector<std::string>{"2"}));
}

}  // namespace
}  // namespace window_test

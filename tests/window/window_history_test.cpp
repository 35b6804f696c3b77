// The history grid, the pop-up menu's items, copying, the data list's Delete and the
// notepad kept, on the real window with the real clipboard.

#include "Unit_calc_main.h"
#include "window/window_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <string>
#include <string_view>

namespace window_test {
namespace {

// Null if sg_his is missing or is not a QTableWidget; callers assert on it before use.
QTableWidget* history_grid(const QWidget& window)
{
    return qobject_cast<QTableWidget*>(find_control(window, "sg_his"));
}

QPlainTextEdit* notepad(const QWidget& window)
{
    return qobject_cast<QPlainTextEdit*>(find_control(window, "m_note"));
}

// Three results in the history, the grid shown.
class history_window : public calculator_window {
protected:
    void SetUp() override
    {
        calculator_window::SetUp();
        // Three sums in order give rows 0 to 2 oldest first: 2 + 3, 1 ÷ 4, 7 × 6.
        ASSERT_TRUE(click_keys(window, "bt_2 bt_plus bt_3 bt_eq bt_1 bt_div bt_4 bt_eq bt_7 bt_multi bt_6 bt_eq"));
        // The grid is hidden until this item shows it; the row clicks below need it on screen.
        menu_item(window, "mn_his")->trigger();
        grid = history_grid(window);
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(grid->isVisible());
        ASSERT_EQ(grid->rowCount(), 3);
    }

    void click_row(int row)
    {
        // visualItemRect is in viewport coordinates, so the click goes to the viewport at the
        // cell's centre, as a real mouse click would.
        const QRect cell = grid->visualItemRect(grid->item(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    // Set in SetUp and owned by the window; it is null only if SetUp failed.
    QTableWidget* grid = nullptr;
};

TEST_F(history_window, rows_read_expression_and_result)
{
    EXPECT_EQ(text_of(grid->item(0, 0)->text()), "2 + 3 = 5");
    EXPECT_EQ(text_of(grid->item(1, 0)->text()), "1 ÷ 4 = 0.25");
    EXPECT_EQ(text_of(grid->item(2, 0)->text()), "7 × 6 = 42");
    // A failure adds no row.
    ASSERT_TRUE(click_keys(window, "bt_1 bt_div bt_0 bt_eq"));
    EXPECT_EQ(grid->rowCount(), 3);
}

// More rows than the grid holds: after each "=" the newest row shows whole at the bottom,
// however many rows came before it (the scroll bar appears with the sixth).
TEST_F(history_window, the_newest_row_is_always_shown_whole)
{
    // The loop adds 12 rows to the 3 from SetUp, ending at 15, well past the point where scrolling
    // starts.
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(click_keys(window, "bt_1 bt_plus bt_1 bt_eq"));
        // Lets any pending scroll take place before the row's rectangle is read.
        QCoreApplication::processEvents();
        const int newest = grid->rowCount() - 1;
        const QRect cell = grid->visualItemRect(grid->item(newest, 0));
        // contains() requires the whole cell to lie inside the viewport, so a row that is only
        // partly cut off still fails.
        EXPECT_TRUE(grid->viewport()->rect().contains(cell))
            << "row " << newest << " at " << cell.top() << ".." << cell.bottom() << " in a viewport of "
            << grid->viewport()->height();
    }
}

TEST_F(history_window, a_click_on_a_row_recalls_its_result_as_the_next_operand)
{
    ASSERT_TRUE(click_keys(window, "bt_1 bt_0 bt_plus"));
    // Row 1 is 1 ÷ 4 = 0.25, which becomes the operand after "10 +". Then "=" gives 10 + 0.25 =
    // 10.25.
    click_row(1);
    EXPECT_EQ(entry_line(window), "0.25");
    ASSERT_TRUE(click(window, "bt_eq"));
    EXPECT_EQ(entry_line(window), "10.25");
}

TEST_F(history_window, return_on_the_focused_grid_recalls_the_selected_row)
{
    grid->setFocus();
    // Row 2 is 7 × 6 = 42.
    grid->selectRow(2);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(entry_line(window), "42");
    EXPECT_EQ(grid->rowCount(), 3) << "Return on the grid is no \"=\"";
}

TEST_F(history_window, ctrl_c_on_the_focused_grid_copies_the_selected_rows_as_lines)
{
    grid->setFocus();
    grid->selectRow(0);
    // Select | Rows adds row 2 without clearing row 0, so rows 0 and 2 are selected and row 1 is
    // skipped. Each copied line, the last included, ends in a newline.
    grid->selectionModel()->select(grid->model()->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard_text(), "2 + 3 = 5\n7 × 6 = 42\n");
}

TEST_F(history_window, copy_result_copies_the_selected_row_else_the_entry)
{
    grid->selectRow(1);
    // With a row selected, only that row's result (0.25) is copied, not its whole line.
    menu_item(window, "mn_copoy")->trigger();
    EXPECT_EQ(clipboard_text(), "0.25");
    grid->clearSelection();
    // With no selection left, the entry line "99" is what gets copied.
    ASSERT_TRUE(click_keys(window, "bt_9 bt_9"));
    menu_item(window, "mn_copoy")->trigger();
    EXPECT_EQ(clipboard_text(), "99");
}

TEST_F(history_window, clear_history_empties_the_grid)
{
    menu_item(window, "mn_clear")->trigger();
    EXPECT_EQ(grid->rowCount(), 0);
    // After clearing, the next result starts again at row 0.
    ASSERT_TRUE(click_keys(window, "bt_1 bt_plus bt_1 bt_eq"));
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(text_of(grid->item(0, 0)->text()), "1 + 1 = 2");
}

TEST_F(history_window, write_to_notepad_appends_the_selected_rows_or_the_whole_history)
{
    QPlainTextEdit* note = notepad(window);
    ASSERT_NE(note, nullptr);
    // The notepad starts with text that has no final newline; the expected result shows a newline
    // put before the appended row.
    note->setPlainText(QStringLiteral("小计"));
    grid->selectRow(2);
    menu_item(window, "mn_tape")->trigger();
    EXPECT_EQ(text_of(note->toPlainText()), "小计\n7 × 6 = 42\n");
    grid->clearSelection();
    // With no selection, all three rows are appended in grid order after what is already there.
    menu_item(window, "mn_tape")->trigger();
    EXPECT_EQ(text_of(note->toPlainText()), "小计\n7 × 6 = 42\n2 + 3 = 5\n1 ÷ 4 = 0.25\n7 × 6 = 42\n");
}

TEST_F(history_window, the_grid_is_reachable_with_tab_and_names_itself)
{
    // StrongFocus takes the focus both from Tab and from a click.
    EXPECT_EQ(grid->focusPolicy(), Qt::StrongFocus);
    EXPECT_FALSE(grid->accessibleName().isEmpty());
    EXPECT_EQ(text_of(grid->item(0, 0)->toolTip()), "2 + 3 = 5");
}

TEST_F(calculator_window, the_history_scrolls_to_the_newest_row)
{
    ASSERT_TRUE(click_keys(window, "bt_1 bt_plus bt_1 bt_eq"));
    // 1 + 1 = 2, then each of the 20 further "=" adds another row, which makes 21 in all.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(click(window, "bt_eq"));
    QTableWidget* grid = history_grid(window);
    // The grid is shown only after all rows exist, so the scroll must also happen on showing, not
    // only at each "=".
    window.toggle_history();
    QApplication::processEvents();
    ASSERT_EQ(grid->rowCount(), 21);
    const QRect last = grid->visualItemRect(grid->item(20, 0));
    EXPECT_TRUE(grid->viewport()->rect().contains(last)) << "the newest row is in view";
}

// ---- Copy from the keyboard

TEST_F(calculator_window, ctrl_c_and_ctrl_insert_copy_the_entry_line)
{
    ASSERT_TRUE(click_keys(window, "bt_1 bt_2 bt_dot bt_5"));
    // A known text first, so that a clipboard left over from an earlier copy cannot pass the
    // check.
    set_clipboard_text("nothing");
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard_text(), "12.5");
    ASSERT_TRUE(click(window, "bt_negtive"));
    QTest::keyClick(&window, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(clipboard_text(), "-12.5");
    EXPECT_EQ(entry_line(window), "-12.5") << "copying changes nothing";
}

TEST_F(calculator_window, ctrl_c_on_the_statistics_panel_copies_the_data_list)
{
    ASSERT_TRUE(click_keys(window, "bt_tj bt_tj_4 bt_tj_add bt_tj_5 bt_tj_add"));
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    // One item per line, each ending in a newline.
    EXPECT_EQ(clipboard_text(), "4\n5\n");
}

TEST_F(calculator_window, delete_removes_the_selected_list_item_and_the_count_follows)
{
    ASSERT_TRUE(click_keys(window, "bt_tj bt_tj_4 bt_tj_add bt_tj_5 bt_tj_add bt_tj_6 bt_tj_add"));
    // Row 1 is the item 5.
    ASSERT_TRUE(click_list_row(window, 1));
    QTest::keyClick(&window, Qt::Key_Delete);
    EXPECT_EQ(stats_items(window), (std::vector<std::string>{"4", "6"}));
    EXPECT_EQ(stats_count(window), "计数=2");
    ASSERT_TRUE(click(window, "btnMul"));
    // The value computed after the deletion uses 4 and 6 only.
    EXPECT_EQ(stats_entry(window), "10");
}

TEST_F(calculator_window, the_menu_key_and_shift_f10_open_the_menu)
{
    auto* menu = qobject_cast<QMenu*>(find_control(window, "pm1"));
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(&window, Qt::Key_Menu);
    EXPECT_TRUE(menu->isVisible());
    // Closed each time, so the second check cannot pass on the first opening.
    menu->close();
    QTest::keyClick(&window, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(menu->isVisible());
    menu->close();
}

// ---- Paste from the clipboard

TEST_F(calculator_window, ctrl_v_pastes_a_number_as_if_typed)
{
    // The surrounding blanks and the newline are dropped, and the capital E is read as an
    // exponent. Then 6.02e23 × 2 = 1.204e24.
    set_clipboard_text("  6.02E23\n");
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(entry_line(window), "6.02e+23");
    EXPECT_TRUE(window.last_notice().isEmpty());
    ASSERT_TRUE(click_keys(window, "bt_multi bt_2 bt_eq"));
    EXPECT_EQ(entry_line(window), "1.204e+24");
}

TEST_F(calculator_window, shift_insert_pastes_an_expression_key_by_key)
{
    // Each character acts as its key: (1 + 2) × 3 = 9, and the final "=" adds exactly one history
    // row.
    set_clipboard_text("(1+2)*3=");
    QTest::keyClick(&window, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(entry_line(window), "9");
    ASSERT_EQ(history_grid(window)->rowCount(), 1);
}

TEST_F(calculator_window, a_refused_paste_changes_nothing_and_says_why)
{
    ASSERT_TRUE(click_keys(window, "bt_4 bt_plus bt_5"));
    set_clipboard_text("2*-3");
    menu_item(window, "mn_paste")->trigger();
    EXPECT_EQ(entry_line(window), "5");
    // The refused paste applied nothing at all: the expression and the entry are as they were
    // before it.
    EXPECT_EQ(expression_line(window), " 4 +");
    EXPECT_FALSE(window.last_notice().isEmpty());
}

TEST_F(calculator_window, a_column_pasted_on_the_statistics_panel_is_added_in_one_step)
{
    ASSERT_TRUE(click(window, "bt_tj"));
    // "Total" is not a number, so it is left out; the other three are added and a notice is given.
    set_clipboard_text("1.5\n2.5\nTotal\n3\n");
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(stats_items(window), (std::vector<std::string>{"1.5", "2.5", "3"}));
    EXPECT_EQ(stats_count(window), "计数=3");
    EXPECT_FALSE(window.last_notice().isEmpty());
    EXPECT_EQ(entry_line(window), "0") << "the calculator panel is untouched";
}

TEST_F(calculator_window, the_notepad_keeps_its_own_paste)
{
    QPlainTextEdit* note = notepad(window);
    note->setFocus();
    set_clipboard_text("12+3");
    // Sent to the focused notepad, the keys use the editor's own paste; the calculator never sees
    // them.
    QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text_of(note->toPlainText()), "12+3");
    EXPECT_EQ(entry_line(window), "0");
}

// ---- The notepad kept

class notepad_window : public calculator_window {
protected:
    void SetUp() override
    {
        calculator_window::SetUp();
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath(QStringLiteral("tape.txt"));
        // Every save asks this chooser for a path; it counts the asks and always answers the file
        // in the temporary folder.
        window.set_save_file_chooser([this] {
            ++dialogs;
            return path;
        });
        note = notepad(window);
        ASSERT_NE(note, nullptr);
    }

    [[nodiscard]] std::string saved() const
    {
        QFile file(path);
        // "(no file)" tells a save that never happened apart from a save of empty text.
        if (!file.open(QIODevice::ReadOnly)) return "(no file)";
        // Raw bytes, so comparing against the UTF-8 literals also checks the file's encoding.
        return file.readAll().toStdString();
    }

    // The folder and its file are removed when the fixture is destroyed.
    QTemporaryDir folder;
    QString path;
    int dialogs = 0;
    QPlainTextEdit* note = nullptr;
};

TEST_F(notepad_window, ctrl_s_saves_the_notepad_as_utf8_also_from_inside_it)
{
    note->setPlainText(QStringLiteral("税前 1200\n税后 = 1000"));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved(), "税前 1200\n税后 = 1000");
    note->setFocus();
    note->moveCursor(QTextCursor::End);
    QTest::keyClicks(note, "!");
    // Sent to the notepad itself, which shows that Ctrl+S saves even while the editor holds the
    // focus.
    QTest::keyClick(note, Qt::Key_S, Qt::ControlModifier);
    // The chooser is asked again on the second save; no path is remembered between saves.
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(saved(), "税前 1200\n税后 = 1000!");
}

TEST_F(notepad_window, the_menu_item_saves_too_and_a_cancelled_dialog_writes_nothing)
{
    note->setPlainText(QStringLiteral("x"));
    // An empty path counts as a cancelled dialog, and nothing is written.
    window.set_save_file_chooser([] { return QString(); });
    menu_item(window, "mn_save")->trigger();
    EXPECT_EQ(saved(), "(no file)");
    window.set_save_file_chooser([this] { return path; });
    menu_item(window, "mn_save")->trigger();
    EXPECT_EQ(saved(), "x");
}

}  // namespace
}  // namespace window_test

// The window after start-up: the compact layout with the history grid hidden and the
// notepad below the keys, the grid and its pop-up menu, the start-up colours, and
// where the keyboard focus rests.

#include "Unit_calc_main.h"
#include "window/window_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QColor>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPoint>
#include <QRect>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTest>

#include <string>
#include <string_view>
#include <vector>

using window_test::menu_item;

namespace {

using window_test::text_of;

using window_test::calculator_window;
using window_test::click;
using window_test::click_keys;
using window_test::find_control;

// This RGB colour is expected as the history grid's base colour.
const QColor window_colour{217, 228, 241};

// Returns an empty QRect when no control has the name, so a missing control fails the comparison
// instead of dereferencing null.
QRect place_of(const QWidget& window, std::string_view name)
{
    const QWidget* control = find_control(window, name);
    return control == nullptr ? QRect() : control->geometry();
}

// ---- The compact layout

TEST_F(calculator_window, starts_compact_with_the_notepad_below_the_keys)
{
    // The compact layout stacks pnl_head (0–60), pnl_calc (60–293) and m_note (293–417), and 417
    // is the window height. pnl_sta spans 0–291, over the head and the keys, stopping 2 pixels
    // above the notepad.
    EXPECT_EQ(place_of(window, "pnl_head"), QRect(0, 0, 471, 60));
    EXPECT_EQ(place_of(window, "gb_show"), QRect(9, 2, 453, 52));
    EXPECT_EQ(place_of(window, "pnl_calc"), QRect(0, 60, 471, 233));
    EXPECT_EQ(place_of(window, "pnl_sta"), QRect(0, 0, 471, 291));
    EXPECT_EQ(place_of(window, "m_note"), QRect(8, 293, 454, 124));
    EXPECT_EQ(window.size(), QSize(472, 417));
    // Equal minimum and maximum sizes fix the window at its size.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window must not be resizable";

    const QWidget* grid = find_control(window, "sg_his");
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->isVisible()) << "the history grid is hidden";
    EXPECT_FALSE(find_control(window, "pnl_sta")->isVisible()) << "the statistics panel lies behind";
    // calc_mode is true while the calculator panel is in front.
    EXPECT_TRUE(window.calc_mode());
}

TEST_F(calculator_window, the_notepad_is_shown_empty_with_both_scroll_bars)
{
    auto* note = qobject_cast<QPlainTextEdit*>(find_control(window, "m_note"));
    ASSERT_NE(note, nullptr);
    // The notepad found by name is the one the window hands out. Its parent is the window itself
    // rather than a panel, so it stays shown whichever panel is in front.
    EXPECT_EQ(window.notepad(), note);
    EXPECT_EQ(note->parentWidget(), &window);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->toPlainText().isEmpty());
    EXPECT_FALSE(note->isReadOnly());
    EXPECT_EQ(note->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(note->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text_of(note->font().family()), "Consolas");
    EXPECT_EQ(note->font().pixelSize(), 15);
}

TEST_F(calculator_window, text_in_the_notepad_stays_while_the_user_calculates)
{
    auto* note = qobject_cast<QPlainTextEdit*>(find_control(window, "m_note"));
    ASSERT_NE(note, nullptr);
    // The text is typed directly into the notepad. The keys are then clicked, ending with
    // bt_tj_cal, so the check below sees the calculator again: 4 + 5 = 9.
    note->setFocus();
    QTest::keyClicks(note, "1+2");
    ASSERT_TRUE(click_keys(window, "bt_4 bt_plus bt_5 bt_eq bt_tj bt_tj_1 bt_tj_add bt_tj_cal"));
    EXPECT_EQ(text_of(note->toPlainText()), "1+2");
    EXPECT_EQ(window_test::entry_line(window), "9") << "typing into the notepad left the calculator alone";
}

TEST_F(calculator_window, the_history_grid_starts_empty_and_takes_a_row_per_result)
{
    auto* grid = qobject_cast<QTableWidget*>(find_control(window, "sg_his"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(text_of(grid->parentWidget()->objectName()), "pnl_head");
    // The grid spans y 2–99 inside pnl_head. In the shown layout gb_show starts at 98, so it
    // covers the grid's last pixel row.
    EXPECT_EQ(grid->geometry(), QRect(10, 2, 451, 97));
    EXPECT_EQ(grid->rowCount(), 0);
    ASSERT_EQ(grid->columnCount(), 1);
    EXPECT_TRUE(grid->horizontalHeader()->isHidden());
    EXPECT_TRUE(grid->verticalHeader()->isHidden());
    EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(grid->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(grid->showGrid());
    EXPECT_EQ(text_of(grid->font().family()), "Consolas");
    EXPECT_EQ(grid->font().pixelSize(), 12);
    EXPECT_EQ(grid->palette().color(QPalette::Base), window_colour);

    // The first "=" gives 12 + 3 × 2 = 18 by precedence. The second "=" repeats an addition of 6
    // (the value of 3 × 2), giving 24. Each result adds one row.
    ASSERT_TRUE(click_keys(window, "bt_1 bt_2 bt_plus bt_3 bt_multi bt_2 bt_eq bt_eq"));
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(text_of(grid->item(0, 0)->text()), "12 + 3 × 2 = 18");
    EXPECT_EQ(text_of(grid->item(1, 0)->text()), "18 + 6 = 24");
    EXPECT_EQ(grid->rowHeight(0), 18);
}

TEST_F(calculator_window, start_up_paints_the_switch_and_leaves_the_statistics_panel_its_button_face)
{
    EXPECT_EQ(window_test::fe_colour(window), window_test::fe_off);
    const QWidget* stats = find_control(window, "pnl_sta");
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->autoFillBackground());
    // The statistics panel fills its background with the application palette's button colour, not
    // with window_colour.
    EXPECT_EQ(stats->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
}

// ---- Stacking: where two controls of one parent overlap, the one built later lies
// above and takes the clicks there; the views build in this order.

struct overlap {
    // The control that must lie lower in the stacking order.
    std::string_view lower;
    std::string_view upper;
};

// Each pair shares a parent and overlaps; the first must come earlier among the parent's children.
const overlap designed_overlaps[] = {
    // The rounded frames lie under the switches they frame.
    {"Shape1", "rb_degree"},
    {"Shape1", "rb_radian"},
    {"Shape1", "rb_gradient"},
    {"Shape2", "bt_f_e"},
    // The display group covers the grid's last line of pixels, and the hidden grid
    // lies under it in the compact layout.
    {"sg_his", "gb_show"},
};

TEST_F(calculator_window, overlapping_controls_lie_in_their_designed_order)
{
    for (const overlap& pair : designed_overlaps) {
        SCOPED_TRACE(std::string(pair.lower) + " under " + std::string(pair.upper));
        const QWidget* lower = find_control(window, pair.lower);
        const QWidget* upper = find_control(window, pair.upper);
        ASSERT_TRUE(lower != nullptr && upper != nullptr);
        ASSERT_EQ(lower->parentWidget(), upper->parentWidget());
        EXPECT_TRUE(lower->geometry().intersects(upper->geometry()));
        // Qt draws a parent's children in the order of this list, the last on top.
        const QObjectList& siblings = lower->parentWidget()->children();
        // A smaller index in children() means the control comes earlier and is painted below.
        EXPECT_LT(siblings.indexOf(lower), siblings.indexOf(upper));
    }
}

// ---- The pop-up menu

// What a right click delivers to the control under the mouse.
void request_context_menu(QWidget* target, const QPoint& where)
{
    // The event is built with the mouse reason, carrying the local point and its global position.
    // sendEvent delivers it synchronously, so the menu's visibility can be checked right after.
    QContextMenuEvent event(QContextMenuEvent::Mouse, where, target->mapToGlobal(where));
    QCoreApplication::sendEvent(target, &event);
}

QMenu* popup_menu(const QWidget& window)
{
    // The pop-up menu is looked up by its object name, pm1, like any other control.
    return qobject_cast<QMenu*>(find_control(window, "pm1"));
}

TEST_F(calculator_window, the_popup_menu_has_its_items_in_order)
{
    QMenu* menu = popup_menu(window);
    ASSERT_NE(menu, nullptr);
    struct item_look {
        std::string_view name;
        std::string_view caption;
    };
    // hide_history has turned the history item's caption into "show".
    const item_look expected[] = {
        {"mn_undo", "撤销"},
        {"mn_redo", "重做"},
        {"mn_his", "显示历史记录"},
        {"mn_copoy", "复制结果"},
        {"mn_clear", "清除历史记录"},
        {"mn_keep_his", "保存历史记录"},
        {"mn_note", "隐藏记事本"},
        {"mn_paste", "粘贴"},
        {"mn_tape", "写入记事本"},
        {"mn_save", "保存记事本..."},
    };
    QList<QAction*> items = menu->actions();
    // Separators are dropped so that only named items are compared, in their order.
    items.removeIf([](const QAction* item) { return item->isSeparator(); });
    // A count mismatch stops the test before the loop below indexes past either list.
    ASSERT_EQ(static_cast<std::size_t>(items.size()), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto index = static_cast<qsizetype>(i);
        EXPECT_EQ(text_of(items[index]->objectName()), expected[i].name);
        EXPECT_EQ(text_of(items[index]->text()), expected[i].caption);
    }
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(calculator_window, a_right_click_on_the_display_opens_the_menu_and_elsewhere_not)
{
    QMenu* menu = popup_menu(window);
    ASSERT_NE(menu, nullptr);
    // The display group and both of its labels open the menu.
    for (std::string_view name : {"gb_show", "lb_input", "lb_title"}) {
        QWidget* control = find_control(window, name);
        ASSERT_NE(control, nullptr);
        request_context_menu(control, control->rect().center());
        EXPECT_TRUE(menu->isVisible()) << name;
        // The menu is closed so that the next control is checked from a closed menu.
        menu->close();
    }
    // The key panel, a key and the notepad must not open this menu.
    for (std::string_view name : {"pnl_calc", "bt_5", "m_note"}) {
        QWidget* control = find_control(window, name);
        ASSERT_NE(control, nullptr);
        request_context_menu(control, control->rect().center());
        EXPECT_FALSE(menu->isVisible()) << name;
    }
    // Let a notepad's own menu (if one opened) go away again.
    for (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr;
         popup = QApplication::activePopupWidget()) {
        // Any other pop-up still open is closed, so none of them stays up once the test ends.
        popup->close();
    }
}

TEST_F(calculator_window, the_history_item_shows_the_grid_and_its_menu_then_hides_it_again)
{
    // Each trigger toggles the history grid and swaps the item's caption between showing and
    // hiding.
    QAction* history = menu_item(window, "mn_his");
    ASSERT_NE(history, nullptr);
    history->trigger();
    auto* grid = qobject_cast<QTableWidget*>(find_control(window, "sg_his"));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(text_of(history->text()), "隐藏历史记录");
    // With the grid shown, pnl_head grows from 60 to 154, so pnl_calc moves to 154 and m_note to
    // 387 (154 + 233). The window grows by the same 94, from 417 to 511.
    EXPECT_EQ(place_of(window, "gb_show"), QRect(9, 98, 453, 52));
    EXPECT_EQ(place_of(window, "pnl_head"), QRect(0, 0, 471, 154));
    EXPECT_EQ(place_of(window, "pnl_calc"), QRect(0, 154, 471, 233));
    EXPECT_EQ(place_of(window, "m_note"), QRect(8, 387, 454, 124));
    EXPECT_EQ(window.size(), QSize(472, 511));
    // The statistics panel covers the grid as well, its list the longer for it.
    EXPECT_EQ(place_of(window, "pnl_sta"), QRect(0, 0, 471, 387));
    // pnl_sta grows from 291 to 387 and lst1 grows by the same 96, from 272 to 368. The panel then
    // reaches the notepad with no gap.
    EXPECT_EQ(place_of(window, "lst1"), QRect(9, 9, 223, 368));

    // Shown, the grid offers its menu.
    QMenu* menu = popup_menu(window);
    ASSERT_NE(menu, nullptr);
    // The request goes to the viewport, the widget that receives mouse events in a table view.
    request_context_menu(grid->viewport(), QPoint(20, 10));
    EXPECT_TRUE(menu->isVisible());
    menu->close();

    // The second trigger must restore every compact value checked at start-up.
    history->trigger();
    EXPECT_FALSE(grid->isVisible());
    EXPECT_EQ(text_of(history->text()), "显示历史记录");
    EXPECT_EQ(place_of(window, "pnl_calc"), QRect(0, 60, 471, 233));
    EXPECT_EQ(place_of(window, "m_note"), QRect(8, 293, 454, 124));
    EXPECT_EQ(window.size(), QSize(472, 417));
    EXPECT_EQ(place_of(window, "pnl_sta"), QRect(0, 0, 471, 291));
    EXPECT_EQ(place_of(window, "lst1"), QRect(9, 9, 223, 272));
}

// What shows while the statistics panel is in front: the panel alone, from the
// window's top to the notepad, with the history shown or not.
TEST_F(calculator_window, the_statistics_panel_leaves_no_band_above_it)
{
    // The second pass turns the history on and leaves it on, so both layouts are checked with the
    // statistics panel in front.
    for (const bool history_shown : {false, true}) {
        if (history_shown) menu_item(window, "mn_his")->trigger();
        ASSERT_TRUE(click(window, "bt_tj"));
        QCoreApplication::processEvents();
        // grab renders the window as painted, so the sampled pixels show what lies on top.
        const QImage shot = window.grab().toImage();
        const QWidget* stats = find_control(window, "pnl_sta");
        const QWidget* note = find_control(window, "m_note");
        EXPECT_EQ(stats->y(), 0) << "history shown: " << history_shown;
        // Down to the notepad, but for the design's margin of 2 pixels above it.
        EXPECT_LE(note->y() - (stats->y() + stats->height()), 2) << "history shown: " << history_shown;
        // The panel's own colour in its margin beside the list, where the history
        // grid and the display group would be.
        for (const int y : {4, 50, 120}) {
            // x = 4 lies left of lst1, which starts at x = 9. Any band of the head or grid showing
            // through would change these pixels.
            EXPECT_EQ(shot.pixelColor(4, y), stats->palette().color(QPalette::Window))
                << "history shown: " << history_shown << ", y " << y;
        }
        // bt_tj_cal brings the calculator back, so the next pass starts from it like the first.
        ASSERT_TRUE(click(window, "bt_tj_cal"));
    }
}

TEST_F(calculator_window, the_notepad_item_hides_and_shows_the_notepad)
{
    QAction* note_item = menu_item(window, "mn_note");
    ASSERT_NE(note_item, nullptr);
    QWidget* note = find_control(window, "m_note");
    ASSERT_NE(note, nullptr);

    note_item->trigger();
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(text_of(note_item->text()), "显示记事本");
    // With the notepad hidden, the height is 293, pnl_calc's bottom edge (60 + 233).
    EXPECT_EQ(window.size(), QSize(472, 293)) << "the client area ends at the calculator panel";

    note_item->trigger();
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(text_of(note_item->text()), "隐藏记事本");
    EXPECT_EQ(window.size(), QSize(472, 417));
}

// ---- Keyboard focus

class focused_window : public calculator_window {
protected:
    // The window is activated and the test waits until it is active, so that focusWidget is set
    // before each test runs.
    void SetUp() override
    {
        calculator_window::SetUp();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    [[nodiscard]] QWidget* focus() const { return QApplication::focusWidget(); }
};

TEST_F(focused_window, the_focus_starts_outside_the_notepad)
{
    ASSERT_NE(focus(), nullptr);
    EXPECT_NE(focus(), window.notepad());
    // The focus may rest on the window itself or on any control inside it.
    EXPECT_TRUE(window.isAncestorOf(focus()) || focus() == &window);
}

TEST_F(focused_window, clicking_keys_of_either_panel_never_moves_the_focus_into_the_notepad)
{
    const QWidget* calc_panel = find_control(window, "pnl_calc");
    const QWidget* head = find_control(window, "pnl_head");
    const QWidget* stats = find_control(window, "pnl_sta");
    ASSERT_TRUE(calc_panel != nullptr && head != nullptr && stats != nullptr);
    // The list mixes keys of both panels, an angle switch, the statistics list and the
    // panel-switching keys, so the check runs in both modes.
    const std::vector<std::string_view> keys{"bt_5", "bt_plus", "rb_radian", "bt_tj",     "bt_tj_1",
                                             "bt_tj_add", "btnSub", "lst1", "bt_ms_sta", "bt_tj_cal", "bt_eq"};
    for (std::string_view key : keys) {
        ASSERT_TRUE(click(window, key));
        EXPECT_NE(focus(), window.notepad()) << "after " << key;
        // Nor does it rest on a control that went behind.
        const QWidget* hidden = window.calc_mode() ? stats : calc_panel;
        EXPECT_FALSE(hidden->isAncestorOf(focus())) << "after " << key;
        EXPECT_FALSE(!window.calc_mode() && head->isAncestorOf(focus())) << "after " << key;
    }
}

TEST_F(focused_window, tab_never_reaches_a_control_of_the_panel_behind)
{
    const QWidget* calc_panel = find_control(window, "pnl_calc");
    const QWidget* head = find_control(window, "pnl_head");
    const QWidget* stats = find_control(window, "pnl_sta");
    ASSERT_TRUE(calc_panel != nullptr && head != nullptr && stats != nullptr);
    // Pressing Tab 80 times lets the focus cycle through every control of the panel in front.
    constexpr int tab_presses = 80;  // more than the controls of either panel

    for (bool calculator_in_front : {true, false}) {
        if (!calculator_in_front) {
            ASSERT_TRUE(click(window, "bt_tj"));
        }
        bool reached_front_panel = false;
        for (int i = 0; i < tab_presses; ++i) {
            // Tab goes to the current focus, as a user's key press would.
            QTest::keyClick(focus() != nullptr ? focus() : &window, Qt::Key_Tab);
            QWidget* focused = focus();
            ASSERT_NE(focused, nullptr);
            if (calculator_in_front) {
                EXPECT_FALSE(stats->isAncestorOf(focused)) << text_of(focused->objectName());
                reached_front_panel = reached_front_panel || calc_panel->isAncestorOf(focused);
            } else {
                EXPECT_FALSE(calc_panel->isAncestorOf(focused) || head->isAncestorOf(focused))
                    << text_of(focused->objectName());
                reached_front_panel = reached_front_panel || stats->isAncestorOf(focused);
            }
        }
        // Besides never landing behind, the Tab chain must reach at least one control of the panel
        // in front.
        EXPECT_TRUE(reached_front_panel) << "Tab reaches the keys in front";
    }
}

}  // namespace

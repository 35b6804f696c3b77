#pragma once
// The history grid sg_his above the display, and the pop-up menu pm1 that a right
// click on the grid or the display (or the menu key) opens:
//
//   +- pnl_head -------------------------------------+
//   | sg_his:                       12 + 3 *2 = 18   |  one row per result, newest
//   |                               18 + 6 = 24      |  last; a click recalls it
//   | gb_show (display_view) ...                     |
//   +------------------------------------------------+
//   pm1: undo | redo ---- | show/hide history | copy result | clear history
//        | keep history (a check) | show/hide notepad ---- | paste | write to notepad
//        | save notepad...
//
// The grid's rows and its own menu items talk to the calculator (recall, copy,
// clear); the menu's other items are the window's and the window wires them. The
// window shows or hides the grid with its layout (window_layout.cpp).

#include "history/history.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QPoint;
class QTableWidget;
class QWidget;
class calculator;
class window_fonts;

class history_view {
public:
    // What the window's items of the menu do.
    struct window_items {
        std::function<void()> toggle_history;  // mn_his
        std::function<void()> toggle_notepad;  // mn_note
        std::function<void()> paste;           // mn_paste
        std::function<void()> write_tape;      // mn_tape
        std::function<void()> save_notepad;    // mn_save
        std::function<void(bool)> keep_history;  // mn_keep_his, checked or not
        std::function<void()> undo;            // mn_undo
        std::function<void()> redo;            // mn_redo
        // Whether there is a step to undo and one to redo, asked as the menu opens.
        std::function<bool()> can_undo;
        std::function<bool()> can_redo;
    };

    // Builds the grid in head and the menu in window, as designed.
    history_view(QWidget& head, QWidget& window, const window_fonts& fonts);

    history_view(const history_view&) = delete;
    history_view& operator=(const history_view&) = delete;

    // The start-up's colours: a grid paints its cells in the base colour.
    void paint_start_colours();
    // Once the calculator exists: a click on a row recalls its result; the menu's
    // copy and clear items act on the history.
    void connect_to(calculator& core);
    void connect_window_items(const window_items& items);

    void open_menu(const QPoint& global_place);
    // The menu from the keyboard: over the grid while it has the focus, else over
    // elsewhere (the display).
    void open_menu_from_keyboard(const QWidget& elsewhere);

    // The grid shown or hidden, and the menu's items that say so.
    void show_grid();
    void hide_grid();
    void mark_notepad_shown(bool shown);
    // The check of 保存历史记录.
    void show_keep_history(bool on);

    [[nodiscard]] bool has_focus() const;
    void copy_selected_rows(calculator& core) const;
    void recall_selected_row(calculator& core) const;
    // The selected rows, or the whole history, as lines for the notepad.
    [[nodiscard]] std::string tape(const history& results) const;

    void append_row(const history_row& row);
    void remove_oldest_row();
    void clear_rows();

private:
    [[nodiscard]] std::vector<std::size_t> selected_rows() const;
    void copy_result(calculator& core) const;

    QTableWidget* sg_his_ = nullptr;
    QMenu* pm1_ = nullptr;
    QAction* mn_undo_ = nullptr;
    QAction* mn_redo_ = nullptr;
    QAction* mn_his_ = nullptr;
    QAction* mn_copoy_ = nullptr;
    QAction* mn_clear_ = nullptr;
    QAction* mn_keep_his_ = nullptr;
    QAction* mn_note_ = nullptr;
    QAction* mn_paste_ = nullptr;
    QAction* mn_tape_ = nullptr;
    QAction* mn_save_ = nullptr;
};

// The layout that places the header, the two panels and the notepad one above the
// other, with the history grid and the notepad shown or hidden.
//
// The window is built as designed, grid and notepad shown; the start-up then hides
// the grid and collapses the header around the display group. The window's client
// area ends at the notepad's bottom (at the calculator panel's while the notepad is
// hidden), and the user cannot resize it.

#include "Unit_calc_main.h"

#include "controls/window_geometry.h"
#include "views/calc_keys_view.h"
#include "views/display_view.h"
#include "views/history_view.h"
#include "views/notepad_view.h"
#include "views/notice_view.h"
#include "views/stats_view.h"

#include <QFrame>
#include <QGroupBox>
#include <QPlainTextEdit>

namespace {

int bottom_of(const QWidget& widget)
{
    return widget.y() + widget.height();
}

}  // namespace

void Tfm_calc_main::hide_history()
{
    // A notice lies where the display was; the display moves.
    if (notice_) notice_->dismiss();
    history_->hide_grid();
    history_visible_ = false;
    QGroupBox& display = display_->group();
    display.move(display.x(), window_geometry::compact_gb_show_top);
    pnl_head_->resize(pnl_head_->width(), window_geometry::compact_head_height);
    QFrame& calculator_panel = calc_keys_->panel();
    calculator_panel.move(calculator_panel.x(), pnl_head_->height());
    stats_->fill_down_to(window_geometry::pnl_sta.height);
    QPlainTextEdit& note = notepad_->editor();
    note.setGeometry(note.x(), bottom_of(calculator_panel), note.width(), window_geometry::m_note.height);
    fit_window_height();
}

// The way back to the designed header; only the pop-up menu leads here.
void Tfm_calc_main::show_history()
{
    notice_->dismiss();
    history_->show_grid();
    history_visible_ = true;
    QGroupBox& display = display_->group();
    display.move(display.x(), window_geometry::gb_show.top);
    pnl_head_->resize(pnl_head_->width(), window_geometry::pnl_head.height);
    QFrame& calculator_panel = calc_keys_->panel();
    calculator_panel.move(calculator_panel.x(), pnl_head_->height());
    // The statistics panel covers the grid too: while it is in front, nothing of the
    // calculator's header shows above it, and its list is the longer for it.
    stats_->fill_down_to(bottom_of(calculator_panel));
    QPlainTextEdit& note = notepad_->editor();
    note.move(note.x(), bottom_of(calculator_panel));
    fit_window_height();
}

void Tfm_calc_main::fit_window_height()
{
    setFixedSize(window_geometry::client_width,
                 note_visible_ ? bottom_of(notepad_->editor()) : bottom_of(calc_keys_->panel()));
}

void Tfm_calc_main::toggle_history()
{
    if (history_visible_) {
        hide_history();
    } else {
        show_history();
    }
    settings_changed();
}

void Tfm_calc_main::toggle_notepad()
{
    note_visible_ = !note_visible_;
    QPlainTextEdit& note = notepad_->editor();
    if (!note_visible_) {
        move_focus_out_of(note, calc_mode() ? panel::calculator : panel::statistics);
    }
    note.setVisible(note_visible_);
    history_->mark_notepad_shown(note_visible_);
    fit_window_height();
    settings_changed();
}

// Qt hands the focus of a widget being hidden to the next one in the Tab chain, which
// may be the notepad; the entry line takes it instead, so typing still drives the
// panel in front.
void Tfm_calc_main::move_focus_out_of(const QWidget& part, panel front)
{
    if (part.isAncestorOf(focusWidget())) {
        rest_focus_on_entry(front);
    }
}

// The front is passed in rather than asked of the calculator: the start-up sets the
// focus before the calculator exists, and the calculator reports a panel while it is
// still being made.
void Tfm_calc_main::rest_focus_on_entry(panel front)
{
    switch (front) {
    case panel::calculator: display_->entry_line().setFocus(Qt::OtherFocusReason); return;
    case panel::statistics: stats_->entry().setFocus(Qt::OtherFocusReason); return;
    }
}

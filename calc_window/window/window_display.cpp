// What the calculator shows: the window's calculator_display hands each call to the
// view that shows it. The panel in front, the title, notices, the clipboard and the
// error box belong to the window as a whole. What is kept across restarts goes to the
// state keeper here, where every change of it passes: one row of the store per report.

#include "Unit_calc_main.h"

#include "qt_text.h"
#include "views/calc_keys_view.h"
#include "views/display_view.h"
#include "views/history_view.h"
#include "views/notice_view.h"
#include "views/stats_view.h"
#include "window/state_keeper.h"

#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPoint>

// ---- The display group and the calculator panel.

void Tfm_calc_main::show_input(std::string_view text)
{
    display_->show_input(text);
}

void Tfm_calc_main::show_expr(std::string_view text)
{
    display_->show_expr(text);
}

void Tfm_calc_main::show_memory_mark(std::string_view mark)
{
    display_->show_memory_mark(mark);
    stats_->show_memory_mark(mark);
    if (keeper_) keeper_->memory_changed();
}

void Tfm_calc_main::show_fe_mode(bool on)
{
    calc_keys_->show_fe_mode(on);
    settings_changed();
}

void Tfm_calc_main::show_inv_mode(bool on)
{
    calc_keys_->show_inv_mode(on);
}

void Tfm_calc_main::show_angle_unit(std::int32_t unit)
{
    calc_keys_->show_angle_unit(unit);
    settings_changed();
}

// ---- The statistics panel.

void Tfm_calc_main::show_entry(std::string_view text)
{
    stats_->show_entry(text);
}

void Tfm_calc_main::show_count(std::string_view text)
{
    stats_->show_count(text);
}

void Tfm_calc_main::append_items(std::span<const std::string> added)
{
    // The list view reads the new texts from the keypad itself (connect_views).
    stats_->show_appended_items();
    if (keeper_) keeper_->items_appended(added);
}

void Tfm_calc_main::remove_item(std::size_t index)
{
    stats_->remove_item(index);
    if (keeper_) keeper_->item_removed(index);
}

void Tfm_calc_main::insert_item(std::size_t index, const std::string& text)
{
    // The list view reads the text from the keypad itself.
    stats_->insert_item(index);
    if (keeper_) keeper_->item_inserted(index, text);
}

void Tfm_calc_main::clear_items()
{
    stats_->clear_items();
    if (keeper_) keeper_->items_cleared();
}

// ---- The history of results.

void Tfm_calc_main::append_history_row(const history_row& row)
{
    history_->append_row(row);
    if (keeper_) keeper_->history_row_appended(row);
}

void Tfm_calc_main::remove_oldest_history_row()
{
    history_->remove_oldest_row();
    if (keeper_) keeper_->oldest_history_row_removed();
}

void Tfm_calc_main::clear_history_rows()
{
    history_->clear_rows();
    if (keeper_) keeper_->history_cleared();
}

// ---- The window's own.

void Tfm_calc_main::copy_to_clipboard(std::string_view text)
{
    QGuiApplication::clipboard()->setText(to_qstring(text));
}

void Tfm_calc_main::show_error_box(std::string_view text, std::string_view caption)
{
    QMessageBox::critical(this, to_qstring(caption), to_qstring(text));
}

// A notice needs no answer: it shows over the display (the framed entry box on the
// statistics panel), where it covers no key, and goes by itself or at the next key.
void Tfm_calc_main::show_notice(std::string_view text)
{
    last_notice_ = to_qstring(text);
    const QWidget& place = calc_mode() ? static_cast<const QWidget&>(display_->group()) : stats_->entry_frame();
    notice_->show(last_notice_, place);
}

// The panel that goes behind is hidden as well, so that its keys can neither be
// reached with Tab nor found by accessibility tools; its place and contents stay as
// they are.
void Tfm_calc_main::show_panel(panel front, std::string_view title)
{
    QFrame& calculator_panel = calc_keys_->panel();
    QFrame& statistics_panel = stats_->panel();
    // A notice belongs to the panel that goes behind.
    notice_->dismiss();
    switch (front) {
    case panel::calculator:
        calculator_panel.raise();
        pnl_head_->raise();
        calculator_panel.show();
        pnl_head_->show();
        move_focus_out_of(statistics_panel, front);
        statistics_panel.hide();
        break;
    case panel::statistics:
        statistics_panel.raise();
        statistics_panel.show();
        move_focus_out_of(calculator_panel, front);
        move_focus_out_of(*pnl_head_, front);
        calculator_panel.hide();
        pnl_head_->hide();
        break;
    }
    // The application's title first: the platform may append it to the window's, and
    // this way the title bar shows the panel's name alone.
    const QString caption = to_qstring(title);
    QGuiApplication::setApplicationDisplayName(caption);
    setWindowTitle(caption);
}

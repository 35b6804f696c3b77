// What the calculator shows, drawn on the controls: the window's calculator_display.

#include "Unit_calc_main.h"

#include "calc_key.h"
#include "key_table.h"
#include "display_line.h"
#include "display_view.h"
#include "history_view.h"
#include "stats_view.h"
#include "entry_box.h"
#include "qt_text.h"
#include "switch_panel.h"
#include "window_parts.h"

#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QFont>
#include <QGuiApplication>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolTip>

#include <cstddef>

namespace {
// Long enough to read a sentence.
constexpr int notice_ms = 5000;
}  // namespace

// ---- The calculator panel.

void Tfm_calc_main::show_input(std::string_view text)
{
    display_->show_input(text);
}

void Tfm_calc_main::show_expr(std::string_view text)
{
    display_->show_expr(text);
}

void Tfm_calc_main::show_fe_mode(bool on)
{
    // The F-E switch shows its state by its colour.
    bt_f_e_->set_colour(on ? window_parts::fe_on_colour : window_parts::fe_off_colour);
    bt_f_e_->set_on(on);
}

void Tfm_calc_main::show_inv_mode(bool on)
{
    bt_inv_->set_on(on);
    const auto keys = calculator_keys();
    for (std::size_t i = 0; i < keys_.size() && i < keys.size(); ++i) {
        const key_row& key = keys[i];
        if (!is_inv_key(key)) {
            continue;
        }
        QAbstractButton* button = keys_[i];
        // The name first: the caption's change makes a screen reader read the name
        // again. Qt tells assistive technology of both changes (NameChanged).
        button->setAccessibleName(to_qstring(on ? key.inv_accessible_name : key.accessible_name));
        button->setText(to_qstring(on ? key.inv_caption : key.caption));
        QFont font = button->font();
        font.setPixelSize(on ? key.inv_font_pixels : key.font.pixels);
        button->setFont(font);
    }
}

void Tfm_calc_main::copy_to_clipboard(std::string_view text)
{
    QGuiApplication::clipboard()->setText(to_qstring(text));
}

void Tfm_calc_main::show_error_box(std::string_view text, std::string_view caption)
{
    QMessageBox::critical(this, to_qstring(caption), to_qstring(text));
}

void Tfm_calc_main::show_memory_mark(std::string_view mark)
{
    display_->show_memory_mark(mark);
    stats_->show_memory_mark(mark);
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

void Tfm_calc_main::append_item(std::string_view text)
{
    stats_->append_item(text);
}

void Tfm_calc_main::remove_item(std::size_t index)
{
    stats_->remove_item(index);
}

void Tfm_calc_main::clear_items()
{
    stats_->clear_items();
}

void Tfm_calc_main::show_angle_unit(std::int32_t unit)
{
    QRadioButton* shown = unit == cad_cal::angle_radians    ? rb_radian_
                          : unit == cad_cal::angle_gradians ? rb_gradient_
                                                            : rb_degree_;
    // The switch already shows the unit when the user clicked it; a key on the
    // keyboard moves the check here without pressing the key a second time.
    const QSignalBlocker quiet(shown);
    shown->setChecked(true);
}

// A notice needs no answer: it shows as a tooltip over the display (the data list on
// the statistics panel) and goes by itself.
void Tfm_calc_main::show_notice(std::string_view text)
{
    last_notice_ = to_qstring(text);
    QWidget* anchor = calc_mode() ? static_cast<QWidget*>(&display_->group()) : static_cast<QWidget*>(&stats_->entry_frame());
    QToolTip::showText(anchor->mapToGlobal(QPoint(0, anchor->height())), last_notice_, anchor, {}, notice_ms);
}

// ---- The history of results.

void Tfm_calc_main::append_history_row(const history_row& row)
{
    history_->append_row(row);
}

void Tfm_calc_main::remove_oldest_history_row()
{
    history_->remove_oldest_row();
}

void Tfm_calc_main::clear_history_rows()
{
    history_->clear_rows();
}

// ---- The panel in front. The panel that goes behind is hidden as well, so that its
// keys can neither be reached with Tab nor found by accessibility tools; its place
// and contents stay as they are.

void Tfm_calc_main::show_panel(panel front, std::string_view title)
{
    if (front == panel::calculator) {
        bring_calculator_to_front();
    } else {
        bring_statistics_to_front();
    }
    // The application's title first: the platform may append it to the window's, and
    // this way the title bar shows the panel's name alone.
    const QString caption = to_qstring(title);
    QGuiApplication::setApplicationDisplayName(caption);
    setWindowTitle(caption);
}

void Tfm_calc_main::bring_statistics_to_front()
{
    QFrame& statistics = stats_->panel();
    statistics.raise();
    statistics.show();
    move_focus_out_of(pnl_calc_);
    move_focus_out_of(pnl_head_);
    pnl_calc_->hide();
    pnl_head_->hide();
}

void Tfm_calc_main::bring_calculator_to_front()
{
    pnl_calc_->raise();
    pnl_head_->raise();
    pnl_calc_->show();
    pnl_head_->show();
    QFrame& statistics = stats_->panel();
    move_focus_out_of(&statistics);
    statistics.hide();
}

// Qt hands the focus of a widget being hidden to the next one in the Tab chain, which
// may be the notepad; the window itself takes it instead, so typing still drives the
// panel in front.
void Tfm_calc_main::move_focus_out_of(const QWidget* panel)
{
    if (panel->isAncestorOf(focusWidget())) {
        setFocus(Qt::OtherFocusReason);
    }
}

// The statistics panel's key handlers, its display, and the switch between the two
// panels. Each handler forwards to stats_keypad, which keeps the panel's own entry.

#include "Unit_calc_main.h"

#include "display_line.h"
#include "qt_text.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPushButton>
#include <QString>
#include <QVariant>

namespace {

const QString calculator_title = QStringLiteral("计算器");
const QString statistics_title = QStringLiteral("统计");

}  // namespace

// ---- Switching panels. The panel that goes behind is hidden as well, so that its
// keys can neither be reached with Tab nor found by accessibility tools; its place
// and contents stay as they are.

void Tfm_calc_main::bt_tjClick(QWidget* /*sender*/)
{
    bring_statistics_to_front();
    set_title(statistics_title);
    calc_mode_ = false;
}

void Tfm_calc_main::bt_tj_calClick(QWidget* /*sender*/)
{
    bring_calculator_to_front();
    set_title(calculator_title);
    calc_mode_ = true;
}

void Tfm_calc_main::bring_statistics_to_front()
{
    pnl_sta_->raise();
    pnl_sta_->show();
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
    move_focus_out_of(pnl_sta_);
    pnl_sta_->hide();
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

void Tfm_calc_main::set_title(const QString& title)
{
    // The application's title first: the platform may append it to the window's.
    QGuiApplication::setApplicationDisplayName(title);
    setWindowTitle(title);
}

bool Tfm_calc_main::press_typed_key(char typed)
{
    if (calc_mode_) {
        const key_def* key = find_key_for_character(typed);
        if (key == nullptr) {
            return false;
        }
        auto* control = pnl_calc_->findChild<QPushButton*>(to_qstring(key->name), Qt::FindDirectChildrenOnly);
        invoke_key(slot_of(key->handler), control);
        return true;
    }
    const stats_key_def* key = find_stats_key_for_character(typed);
    if (key == nullptr) {
        return false;
    }
    auto* control = pnl_sta_->findChild<QPushButton*>(to_qstring(key->name), Qt::FindDirectChildrenOnly);
    invoke_key(slot_of(key->handler), control);
    return true;
}

// ---- Key handlers of the statistics panel.

void Tfm_calc_main::bt_tj_numberClick(QWidget* sender)
{
    const int digit = sender == nullptr ? -1 : sender->property("Tag").toInt() - 1000;
    if (digit >= 0 && digit <= 9) {
        stats_keypad_.digit_key(digit);
        keypad_.end_typing();
    }
}

void Tfm_calc_main::bt_dot_tjClick(QWidget* /*sender*/)
{
    stats_keypad_.point_key();
    keypad_.end_typing();
}

void Tfm_calc_main::btnBackClick(QWidget* /*sender*/)
{
    stats_keypad_.backspace_key();
}

void Tfm_calc_main::btnEqualClick(QWidget* /*sender*/)
{
    stats_keypad_.negate_key();
}

void Tfm_calc_main::btn3Click(QWidget* /*sender*/)
{
    stats_keypad_.c_key();
}

void Tfm_calc_main::btn2Click(QWidget* /*sender*/)
{
    stats_keypad_.cad_key();
}

void Tfm_calc_main::bt_tj_addClick(QWidget* /*sender*/)
{
    stats_keypad_.add_key();
}

void Tfm_calc_main::btnSubClick(QWidget* /*sender*/)
{
    stats_keypad_.statistic_key(statistic::mean);
}

void Tfm_calc_main::btn5Click(QWidget* /*sender*/)
{
    stats_keypad_.statistic_key(statistic::mean_of_squares);
}

void Tfm_calc_main::btnMulClick(QWidget* /*sender*/)
{
    stats_keypad_.statistic_key(statistic::sum);
}

void Tfm_calc_main::btn6Click(QWidget* /*sender*/)
{
    stats_keypad_.statistic_key(statistic::sum_of_squares);
}

void Tfm_calc_main::btnDivideClick(QWidget* /*sender*/)
{
    stats_keypad_.statistic_key(statistic::population_sd);
}

void Tfm_calc_main::btn7Click(QWidget* /*sender*/)
{
    stats_keypad_.statistic_key(statistic::sample_sd);
}

// ---- stats_display

void Tfm_calc_main::show_entry(std::string_view text)
{
    if (edt1_ != nullptr) {
        edt1_->setText(to_qstring(text));
    }
}

void Tfm_calc_main::show_count(std::string_view text)
{
    if (lb_sta_ != nullptr) {
        lb_sta_->set_line(to_qstring(text));
    }
}

void Tfm_calc_main::append_item(std::string_view text)
{
    if (lst1_ == nullptr) {
        return;
    }
    auto* item = new QListWidgetItem(to_qstring(text), lst1_);
    // The newest item is the one the user just added: keep it in view.
    lst1_->scrollToItem(item);
}

void Tfm_calc_main::clear_items()
{
    if (lst1_ != nullptr) {
        lst1_->clear();
    }
}

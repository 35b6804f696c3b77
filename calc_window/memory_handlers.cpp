// The memory keys of both panels. One register serves both; each panel's keys work on
// that panel's entry and entry state, and both marks always show the same.

#include "Unit_calc_main.h"

#include "display_line.h"
#include "qt_text.h"

#include <QLabel>

// MC is one handler for both panels: the pressed control tells which entry state it
// resets.
void Tfm_calc_main::bt_mcClick(QWidget* sender)
{
    if (sender != nullptr && pnl_sta_->isAncestorOf(sender)) {
        stats_keypad_.mc_key(memory_);
    } else {
        keypad_.mc_key(memory_);
    }
    show_memory_marks();
}

void Tfm_calc_main::bt_mrClick(QWidget* /*sender*/)
{
    keypad_.mr_key(memory_);
}

void Tfm_calc_main::bt_msClick(QWidget* /*sender*/)
{
    const bool was_marked = memory_.marked();
    keypad_.ms_key(memory_);
    memory_key_done(was_marked);
}

void Tfm_calc_main::bt_m_incClick(QWidget* /*sender*/)
{
    const bool was_marked = memory_.marked();
    keypad_.m_plus_key(memory_);
    memory_key_done(was_marked);
}

void Tfm_calc_main::bt_m_decClick(QWidget* /*sender*/)
{
    const bool was_marked = memory_.marked();
    keypad_.m_minus_key(memory_);
    memory_key_done(was_marked);
}

// The statistics panel recalls in the calculator's F-E form.
void Tfm_calc_main::bt_mr_staClick(QWidget* /*sender*/)
{
    stats_keypad_.mr_key(memory_, keypad_.fe_mode());
}

void Tfm_calc_main::bt_ms_staClick(QWidget* /*sender*/)
{
    const bool was_marked = memory_.marked();
    stats_keypad_.ms_key(memory_);
    memory_key_done(was_marked);
}

void Tfm_calc_main::bt_m_plus_staClick(QWidget* /*sender*/)
{
    const bool was_marked = memory_.marked();
    stats_keypad_.m_plus_key(memory_);
    memory_key_done(was_marked);
}

void Tfm_calc_main::bt_m_minus_staClick(QWidget* /*sender*/)
{
    const bool was_marked = memory_.marked();
    stats_keypad_.m_minus_key(memory_);
    memory_key_done(was_marked);
}

// After MS, M+ or M-. A key that the register ignored (an entry of plain "0") leaves
// the marks alone: the calculator's mark stays empty until a key first acts. A key
// that acted either marks the register or, by M-'s near-zero rule, unmarks one that
// was marked; either way both marks follow. (The one change this cannot see, M- of a
// tiny value on an empty register, would turn an empty mark into a blank one.)
void Tfm_calc_main::memory_key_done(bool was_marked)
{
    if (was_marked || memory_.marked()) {
        show_memory_marks();
    }
}

void Tfm_calc_main::show_memory_marks()
{
    const QString mark = to_qstring(memory_.mark_text());
    lb_mem_->set_line(mark);
    lb_m_sta_->set_line(mark);
}

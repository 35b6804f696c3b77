// How calculator::press hands each key to the panel that owns it: the calculator
// panel's keypad, the statistics panel's, or the memory register both share.

#include "calculator.h"

#include "statistics.h"

// Every switch over key_action below names every action, without a default, so that
// a new key no switch handles is a compiler warning rather than a key that silently
// does nothing.
void calculator::act(const keypad_key& key)
{
    using enum key_action;
    switch (key.action) {
    case none: return;
    case bt_0Click:
    case bt_dotClick:
    case bt_backspaceClick:
    case bt_ceClick:
    case bt_cClick:
    case bt_negtiveClick:
    case bt_expClick:
    case bt_f_eClick:
    case bt_plusClick:
    case bt_left_calClick:
    case bt_right_calClick:
    case bt_eqClick:
    case bt_lnClick:
    case bt_invClick:
    case bt_logClick:
    case bt_n_plusClick:
    case bt_sqrClick:
    case bt_sqr_3Click:
    case bt_sqrt_3Click:
    case bt_sqrtClick:
    case bt_10_xClick:
    case bt_div_xClick:
    case percent:
    case rb_degreeClick:
    case bt_tjClick: calculator_key(key); return;
    case bt_mcClick:
    case bt_mrClick:
    case bt_msClick:
    case bt_m_incClick:
    case bt_m_decClick:
    case bt_mc_staClick:
    case bt_mr_staClick:
    case bt_ms_staClick:
    case bt_m_plus_staClick:
    case bt_m_minus_staClick: memory_key(key); return;
    case bt_tj_numberClick:
    case bt_dot_tjClick:
    case btnBackClick:
    case btnEqualClick:
    case btn3Click:
    case btn2Click:
    case bt_tj_addClick:
    case btnSubClick:
    case btn5Click:
    case btnMulClick:
    case btn6Click:
    case btnDivideClick:
    case btn7Click:
    case bt_tj_calClick: statistics_key(key); return;
    }
}

void calculator::calculator_key(const keypad_key& key)
{
    using enum key_action;
    switch (key.action) {
    case bt_0Click:
        keypad_.digit_key(key.character - '0');
        // The panels keep separate entries: typing here ends one begun on the other.
        stats_keypad_.end_typing();
        return;
    case bt_dotClick:
        keypad_.point_key();
        stats_keypad_.end_typing();
        return;
    case bt_backspaceClick: keypad_.backspace_key(); return;
    case bt_ceClick: keypad_.ce_key(); return;
    case bt_cClick: keypad_.c_key(); return;
    case bt_negtiveClick: keypad_.negate_key(); return;
    case bt_expClick: keypad_.exp_key(); return;
    case bt_f_eClick: keypad_.fe_key(); return;
    case bt_plusClick: keypad_.operator_key(key.character); return;
    case bt_left_calClick: keypad_.left_paren_key(); return;
    case bt_right_calClick: keypad_.right_paren_key(); return;
    case bt_eqClick: keypad_.equals_key(); return;
    case bt_lnClick: keypad_.inv_function_key(key.function_off, key.function_on); return;
    case bt_invClick: keypad_.inv_key(); return;
    case bt_logClick:
    case bt_n_plusClick:
    case bt_sqrClick:
    case bt_sqr_3Click:
    case bt_sqrt_3Click:
    case bt_sqrtClick:
    case bt_10_xClick: keypad_.function_key(key.function_off); return;
    case bt_div_xClick: keypad_.reciprocal_key(); return;
    case percent: keypad_.percent_key(); return;
    case rb_degreeClick:
        keypad_.angle_unit_key(key.angle_unit);
        display_.show_angle_unit(key.angle_unit);
        return;
    case bt_tjClick: bring_to_front(panel::statistics); return;
    // No key at all, the memory keys and the other panel's keys go elsewhere.
    case none:
    case bt_mcClick:
    case bt_mrClick:
    case bt_msClick:
    case bt_m_incClick:
    case bt_m_decClick:
    case bt_tj_numberClick:
    case bt_dot_tjClick:
    case btnBackClick:
    case btnEqualClick:
    case btn3Click:
    case btn2Click:
    case bt_tj_addClick:
    case btnSubClick:
    case btn5Click:
    case btnMulClick:
    case btn6Click:
    case btnDivideClick:
    case btn7Click:
    case bt_tj_calClick:
    case bt_mc_staClick:
    case bt_mr_staClick:
    case bt_ms_staClick:
    case bt_m_plus_staClick:
    case bt_m_minus_staClick: return;
    }
}

void calculator::statistics_key(const keypad_key& key)
{
    using enum key_action;
    switch (key.action) {
    case bt_tj_numberClick:
        stats_keypad_.digit_key(key.character - '0');
        keypad_.end_typing();
        return;
    case bt_dot_tjClick:
        stats_keypad_.point_key();
        keypad_.end_typing();
        return;
    case btnBackClick: stats_keypad_.backspace_key(); return;
    case btnEqualClick: stats_keypad_.negate_key(); return;
    case btn3Click: stats_keypad_.c_key(); return;
    case btn2Click: stats_keypad_.cad_key(); return;
    case bt_tj_addClick:
        if (!stats_keypad_.add_key()) display_.show_notice(beyond_bound_notice());
        return;
    case btnSubClick: stats_keypad_.statistic_key(statistic::mean); return;
    case btn5Click: stats_keypad_.statistic_key(statistic::mean_of_squares); return;
    case btnMulClick: stats_keypad_.statistic_key(statistic::sum); return;
    case btn6Click: stats_keypad_.statistic_key(statistic::sum_of_squares); return;
    case btnDivideClick: stats_keypad_.statistic_key(statistic::population_sd); return;
    case btn7Click: stats_keypad_.statistic_key(statistic::sample_sd); return;
    case bt_tj_calClick: bring_to_front(panel::calculator); return;
    // No key at all, the calculator panel's keys and the memory keys go elsewhere.
    case none:
    case bt_0Click:
    case bt_dotClick:
    case bt_backspaceClick:
    case bt_ceClick:
    case bt_cClick:
    case bt_negtiveClick:
    case bt_expClick:
    case bt_f_eClick:
    case bt_plusClick:
    case bt_left_calClick:
    case bt_right_calClick:
    case bt_eqClick:
    case bt_lnClick:
    case bt_invClick:
    case bt_logClick:
    case bt_n_plusClick:
    case bt_sqrClick:
    case bt_sqr_3Click:
    case bt_sqrt_3Click:
    case bt_sqrtClick:
    case bt_10_xClick:
    case bt_div_xClick:
    case percent:
    case rb_degreeClick:
    case bt_mcClick:
    case bt_mrClick:
    case bt_msClick:
    case bt_m_incClick:
    case bt_m_decClick:
    case bt_tjClick:
    case bt_mc_staClick:
    case bt_mr_staClick:
    case bt_ms_staClick:
    case bt_m_plus_staClick:
    case bt_m_minus_staClick: return;
    }
}

// One register serves both panels; each panel's keys work on that panel's entry and
// entry state, and both marks always show the same.
void calculator::memory_key(const keypad_key& key)
{
    using enum key_action;
    bool acted = false;
    switch (key.action) {
    case bt_mcClick: keypad_.mc_key(memory_); acted = true; break;
    case bt_mc_staClick: stats_keypad_.mc_key(memory_); acted = true; break;
    case bt_mrClick: keypad_.mr_key(memory_); return;
    // The statistics panel recalls in the calculator's F-E form.
    case bt_mr_staClick: stats_keypad_.mr_key(memory_, keypad_.fe_mode()); return;
    case bt_msClick: acted = keypad_.ms_key(memory_); break;
    case bt_ms_staClick: acted = stats_keypad_.ms_key(memory_); break;
    case bt_m_incClick: acted = keypad_.m_plus_key(memory_); break;
    case bt_m_plus_staClick: acted = stats_keypad_.m_plus_key(memory_); break;
    case bt_m_decClick: acted = keypad_.m_minus_key(memory_); break;
    case bt_m_minus_staClick: acted = stats_keypad_.m_minus_key(memory_); break;
    // No key at all and every key that is no memory key go elsewhere.
    case none:
    case bt_0Click:
    case bt_dotClick:
    case bt_backspaceClick:
    case bt_ceClick:
    case bt_cClick:
    case bt_negtiveClick:
    case bt_expClick:
    case bt_f_eClick:
    case bt_plusClick:
    case bt_left_calClick:
    case bt_right_calClick:
    case bt_eqClick:
    case bt_lnClick:
    case bt_invClick:
    case bt_logClick:
    case bt_n_plusClick:
    case bt_sqrClick:
    case bt_sqr_3Click:
    case bt_sqrt_3Click:
    case bt_sqrtClick:
    case bt_10_xClick:
    case bt_div_xClick:
    case percent:
    case rb_degreeClick:
    case bt_tjClick:
    case bt_tj_numberClick:
    case bt_dot_tjClick:
    case btnBackClick:
    case btnEqualClick:
    case btn3Click:
    case btn2Click:
    case bt_tj_addClick:
    case btnSubClick:
    case btn5Click:
    case btnMulClick:
    case btn6Click:
    case btnDivideClick:
    case btn7Click:
    case bt_tj_calClick: return;
    }
    // Every memory key that acted shows both marks, also when M-'s near-zero rule left
    // the register empty (a blank on both, where the calculator's mark was still the
    // empty text of start-up). One that was ignored (an entry of plain "0", or the
    // calculator's failure state) leaves them alone.
    if (acted) display_.show_memory_mark(memory_.mark_text());
}

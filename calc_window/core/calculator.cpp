#include "calculator.h"

#include "paste_plan.h"
#include "statistics.h"

#include <string>

calculator::calculator(cad_cal::Engine& engine, calculator_display& display)
    : display_(display), keypad_(engine, display), stats_keypad_(display)
{
    // The start-up's reset: C, fixed form, degrees, Inv off, the calculator in front.
    keypad_.c_key();
    if (keypad_.fe_mode()) keypad_.fe_key();
    display_.show_fe_mode(false);
    keypad_.angle_unit_key(cad_cal::angle_degrees);
    display_.show_angle_unit(cad_cal::angle_degrees);
    if (keypad_.inv_mode()) keypad_.inv_key();
    display_.show_inv_mode(false);
    display_.show_entry(stats_keypad_.entry());
    display_.show_count(stats_start_count);
    bring_to_front(panel::calculator);
}

void calculator::press(const keypad_key& key)
{
    try {
        act(key);
        record_equation();
    } catch (const cad_cal::conversion_error& error) {
        // The expected case: an entry the key had to read as a number and could not.
        show_exception_box(error);
    } catch (const std::exception& error) {
        // Anything else a key throws is a fault, but it must not unwind into the
        // window's event loop; it is shown the same way, so the user can go on.
        show_exception_box(error);
    }
}

void calculator::record_equation()
{
    std::optional<history_row> row = keypad_.take_equation();
    if (!row) return;
    if (history_.add(*row)) display_.remove_oldest_history_row();
    display_.append_history_row(*row);
}

void calculator::recall_history(std::size_t row)
{
    if (!calc_mode() || row >= history_.size()) return;
    keypad_.recall(history_.rows()[row].value);
    // The entry the calculator panel shows waits as an operand; typing on the other
    // panel is over.
    stats_keypad_.end_typing();
}

void calculator::clear_history()
{
    history_.clear();
    display_.clear_history_rows();
}

void calculator::copy()
{
    if (calc_mode()) {
        display_.copy_to_clipboard(keypad_.input_text());
        return;
    }
    std::string lines;
    for (const std::string& item : stats_keypad_.items()) {
        lines += item;
        lines += '\n';
    }
    display_.copy_to_clipboard(lines);
}

void calculator::copy_history(std::span<const std::size_t> rows)
{
    if (rows.empty()) return;
    display_.copy_to_clipboard(history_.lines(rows));
}

void calculator::paste(std::string_view text)
{
    if (calc_mode()) {
        paste_on_calculator(text);
    } else {
        paste_on_statistics(text);
    }
}

void calculator::paste_on_calculator(std::string_view text)
{
    const calculator_paste plan = plan_calculator_paste(text);
    if (plan.what == calculator_paste::kind::refused) {
        display_.show_notice(plan.reason);
        return;
    }
    for (std::size_t i = 0; i < plan.keys.size(); ++i) {
        press(plan.keys[i]);
        if (keypad_.in_failure()) {
            display_.show_notice("粘贴在第 " + std::to_string(i + 1) + " 个键处停止：" + keypad_.input_text());
            return;
        }
    }
}

void calculator::paste_on_statistics(std::string_view text)
{
    const statistics_paste plan = plan_statistics_paste(text);
    for (const std::string& number : plan.numbers) stats_keypad_.add_text(number);
    // Typing went on here: a number begun on the calculator panel is over.
    if (!plan.numbers.empty()) keypad_.end_typing();
    display_.show_notice(statistics_paste_notice(plan));
}

void calculator::remove_list_item(std::size_t index)
{
    if (calc_mode()) return;
    stats_keypad_.remove_item(index);
}

void calculator::show_exception_box(const std::exception& error)
{
    display_.show_error_box(error.what(), calc_mode() ? calculator_title : statistics_title);
}

void calculator::act(const keypad_key& key)
{
    using enum key_action;
    switch (key.action) {
    case none: return;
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
    default: calculator_key(key); return;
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
    case rb_degreeClick:
        keypad_.angle_unit_key(key.angle_unit);
        display_.show_angle_unit(key.angle_unit);
        return;
    case bt_tjClick: bring_to_front(panel::statistics); return;
    default: return;  // the other panel's keys and the memory keys go elsewhere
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
    case bt_tj_addClick: stats_keypad_.add_key(); return;
    case btnSubClick: stats_keypad_.statistic_key(statistic::mean); return;
    case btn5Click: stats_keypad_.statistic_key(statistic::mean_of_squares); return;
    case btnMulClick: stats_keypad_.statistic_key(statistic::sum); return;
    case btn6Click: stats_keypad_.statistic_key(statistic::sum_of_squares); return;
    case btnDivideClick: stats_keypad_.statistic_key(statistic::population_sd); return;
    case btn7Click: stats_keypad_.statistic_key(statistic::sample_sd); return;
    case bt_tj_calClick: bring_to_front(panel::calculator); return;
    default: return;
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
    default: return;
    }
    // Every memory key that acted shows both marks, also when M-'s near-zero rule left
    // the register empty (a blank on both, where the calculator's mark was still the
    // empty text of start-up). One that was ignored (an entry of plain "0", or the
    // calculator's failure state) leaves them alone.
    if (acted) display_.show_memory_mark(memory_.mark_text());
}

void calculator::bring_to_front(panel front)
{
    front_ = front;
    display_.show_panel(front, front == panel::calculator ? calculator_title : statistics_title);
}

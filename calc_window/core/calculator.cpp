#include "calculator.h"

#include "paste_plan.h"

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
    display_.show_count("计数=0");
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
    stats_keypad_.add_texts(plan.numbers);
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

void calculator::bring_to_front(panel front)
{
    front_ = front;
    display_.show_panel(front, front == panel::calculator ? calculator_title : statistics_title);
}

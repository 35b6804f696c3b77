#include "calculator.h"

#include "paste/paste_plan.h"

#include <string>
#include <utility>
#include <variant>

namespace {

// Why a key was refused: the bound of the engine it would have passed, with its size.
std::string limit_notice(cad_cal::limit_excess excess)
{
    using cad_cal::limit_excess;
    switch (excess) {
    case limit_excess::working_text:
        return "表达式将超过 " + std::to_string(cad_cal::working_text_capacity) + " 个字符";
    case limit_excess::tokens:
        return "表达式将超过 " + std::to_string(cad_cal::token_list_capacity) + " 个数和运算符";
    case limit_excess::number_text: return "数字将超过 " + std::to_string(cad_cal::number_text_capacity) + " 个字符";
    case limit_excess::name: return "名称将超过 " + std::to_string(cad_cal::name_capacity) + " 个字符";
    case limit_excess::nesting: return "函数将嵌套超过 " + std::to_string(cad_cal::nesting_capacity) + " 层";
    }
    return {};
}

}  // namespace

calculator::calculator(cad_cal::Engine& engine, calculator_display& display, std::size_t undo_steps)
    : display_(display),
      keypad_(engine, display),
      stats_keypad_(display),
      undo_(undo_steps),
      step_before_{snapshot(), memory_, stats_keypad_.entry_now(), front_}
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
    const bool began = begin_step();
    // The step's copy of the keypad serves the check of the bounds too.
    const keypad_snapshot* before = began ? &step_before_.calculator : nullptr;
    if (const auto excess = press_within_limits(key, before)) display_.show_notice("此键未执行：" + limit_notice(*excess));
    end_step(began);
}

std::optional<cad_cal::limit_excess> calculator::press_within_limits(const keypad_key& key,
                                                                     const keypad_snapshot* taken)
{
    try {
        // Only the calculator panel's keys and the memory keys (MR) change what "=" would
        // evaluate; the statistics keys need neither the copy nor the check.
        std::optional<keypad_snapshot> copy;
        const keypad_snapshot* before = nullptr;
        if (!std::holds_alternative<statistics_action>(key.action)) {
            if (taken == nullptr) copy = snapshot();
            before = taken != nullptr ? taken : &*copy;
        }
        act(key);
        if (before != nullptr) {
            if (const auto excess = keep_within_limits(*before)) return excess;
        }
        record_equation();
    } catch (const cad_cal::conversion_error& error) {
        // The expected case: an entry the key had to read as a number and could not.
        show_exception_box(error);
    } catch (const std::exception& error) {
        // Anything else a key throws is a fault, but it must not unwind into the
        // window's event loop; it is shown the same way, so the user can go on.
        show_exception_box(error);
    }
    return std::nullopt;
}

// No key sequence may lose what was typed: a key after which "=" would pass a bound of
// the engine (and fail, dropping the whole expression) is refused instead, and
// everything it changed on the calculator panel is put back.
std::optional<cad_cal::limit_excess> calculator::keep_within_limits(const keypad_snapshot& before)
{
    const std::optional<cad_cal::limit_excess> excess = keypad_.exceeded_limit();
    if (excess) put_back(before);
    return excess;
}

void calculator::put_back(const keypad_snapshot& before)
{
    keypad_.put_back(before.keypad, before.angle_unit);
    display_.show_angle_unit(before.angle_unit);
}

void calculator::record_equation()
{
    std::optional<history_row> row = keypad_.take_equation();
    if (!row) return;
    std::optional<history_row> dropped = history_.add(std::move(*row));
    if (dropped) display_.remove_oldest_history_row();
    display_.append_history_row(history_.rows().back());
    note(history_row_added{std::nullopt, std::move(dropped)});
}

void calculator::recall_history(std::size_t row)
{
    if (!calc_mode() || row >= history_.size()) return;
    const bool began = begin_step();
    const keypad_snapshot before = snapshot();
    keypad_.recall(history_.rows()[row].value);
    if (const auto excess = keep_within_limits(before)) {
        display_.show_notice("未取用此行：" + limit_notice(*excess));
    } else {
        // The entry the calculator panel shows waits as an operand; typing on the
        // other panel is over.
        stats_keypad_.end_typing();
    }
    end_step(began);
}

void calculator::clear_history()
{
    const bool began = begin_step();
    if (history_.size() > 0) note(history_cleared{history_.take_all()});
    display_.clear_history_rows();
    end_step(began);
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
    const bool began = begin_step();
    if (calc_mode()) {
        paste_on_calculator(text);
    } else {
        paste_on_statistics(text);
    }
    end_step(began);
}

void calculator::paste_on_calculator(std::string_view text)
{
    const calculator_paste plan = plan_calculator_paste(text);
    if (plan.what == calculator_paste::kind::refused) {
        display_.show_notice(plan.reason);
        return;
    }
    // A paste that would pass a bound of the engine is refused whole: the keys before
    // the one that passes it are taken back too.
    const keypad_snapshot before = snapshot();
    for (std::size_t i = 0; i < plan.keys.size(); ++i) {
        if (const auto excess = press_within_limits(plan.keys[i])) {
            put_back(before);
            display_.show_notice("粘贴未执行：" + limit_notice(*excess));
            return;
        }
        if (keypad_.in_failure()) {
            display_.show_notice("粘贴在第 " + std::to_string(i + 1) + " 个键处停止：" + keypad_.input_text());
            return;
        }
    }
}

void calculator::paste_on_statistics(std::string_view text)
{
    const statistics_paste plan = plan_statistics_paste(text);
    // The sums without the pasted numbers are kept for undo, which then needs not take
    // each number out of them again.
    if (step_open_ && !plan.numbers.empty()) {
        note(items_appended{plan.numbers.size(), {}, stats_keypad_.sums()});
    }
    stats_keypad_.add_texts(plan.numbers);
    // Typing went on here: a number begun on the calculator panel is over.
    if (!plan.numbers.empty()) keypad_.end_typing();
    display_.show_notice(statistics_paste_notice(plan));
}

void calculator::remove_list_item(std::size_t index)
{
    if (calc_mode()) return;
    const bool began = begin_step();
    if (std::optional<std::string> item = stats_keypad_.remove_item(index)) note(item_removed{index, std::move(*item)});
    end_step(began);
}

void calculator::clear_statistics_list()
{
    stats_list emptied = stats_keypad_.cad_key();
    if (!emptied.items.empty()) note(list_cleared{std::move(emptied)});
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

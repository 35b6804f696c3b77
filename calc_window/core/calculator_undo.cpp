// Undo and redo. Each public entry point that may change the calculator (press, paste,
// Delete, a recalled history row, 清除历史记录) opens a step: the small parts are
// copied before it, the changes of the list and the history noted as they happen, and
// the step is kept if anything changed. A step the keys would have refused leaves no
// trace. Undo and redo report every change to the display by the calls the keys make,
// so that the views and the kept state follow them as they follow the keys.

#include "calculator.h"

#include <type_traits>
#include <utility>
#include <variant>

bool calculator::begin_step()
{
    if (step_open_ || undo_.capacity() == 0) return false;
    // Assigned, not made anew: the texts keep their storage from key to key.
    step_before_.calculator.keypad = keypad_;
    step_before_.calculator.angle_unit = keypad_.angle_unit();
    step_before_.memory = memory_;
    step_before_.statistics = stats_keypad_.entry_now();
    step_before_.front = front_;
    step_open_ = true;
    return true;
}

void calculator::note(undo_edit edit)
{
    if (step_open_) step_edits_.push_back(std::move(edit));
}

bool calculator::stands_as(const calculator_parts& parts) const
{
    return parts.calculator.keypad == keypad_ && parts.calculator.angle_unit == keypad_.angle_unit() &&
           parts.memory == memory_ && stats_keypad_.entry_stands_as(parts.statistics) && parts.front == front_;
}

void calculator::end_step(bool began)
{
    if (!began) return;
    step_open_ = false;
    if (step_edits_.empty() && stands_as(step_before_)) return;
    undo_.record(std::move(step_before_), std::exchange(step_edits_, {}));
}

void calculator::undo()
{
    undo_step* step = undo_.undo();
    if (step == nullptr) return;
    bool history_changed = false;
    for (auto edit = step->edits.rbegin(); edit != step->edits.rend(); ++edit) {
        take_back(*edit);
        history_changed = history_changed || std::holds_alternative<history_row_added>(*edit) ||
                          std::holds_alternative<history_cleared>(*edit);
    }
    swap_parts(step->other);
    if (history_changed) show_history_again();
}

void calculator::redo()
{
    undo_step* step = undo_.redo();
    if (step == nullptr) return;
    swap_parts(step->other);
    bool history_changed = false;
    for (undo_edit& edit : step->edits) {
        do_again(edit);
        history_changed = history_changed || std::holds_alternative<history_row_added>(edit) ||
                          std::holds_alternative<history_cleared>(edit);
    }
    if (history_changed) show_history_again();
}

// The parts as other holds them, shown; other then holds the parts as they were.
void calculator::swap_parts(calculator_parts& other)
{
    calculator_parts now{snapshot(), memory_, stats_keypad_.entry_now(), front_};
    keypad_.put_back(other.calculator.keypad, other.calculator.angle_unit);
    // The angle unit and the memory reach the window as their keys send them, and only
    // when they change: the window keeps them.
    if (other.calculator.angle_unit != now.calculator.angle_unit) display_.show_angle_unit(other.calculator.angle_unit);
    memory_ = other.memory;
    if (!(memory_ == now.memory)) display_.show_memory_mark(memory_.mark_text());
    stats_keypad_.put_back_entry(other.statistics);
    if (other.front != front_) bring_to_front(other.front);
    other = std::move(now);
}

// The history has no call for a row taken from its end: it is shown again whole, at
// most history::capacity rows.
void calculator::show_history_again()
{
    display_.clear_history_rows();
    for (const history_row& row : history_.rows()) display_.append_history_row(row);
}

void calculator::take_back(undo_edit& edit)
{
    std::visit(
        [this](auto& e) {
            using edit_type = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<edit_type, items_appended>) {
                e.items = stats_keypad_.take_last(e.count, e.sums ? &*e.sums : nullptr);
            } else if constexpr (std::is_same_v<edit_type, item_removed>) {
                stats_keypad_.insert_item(e.index, std::move(e.item));
            } else if constexpr (std::is_same_v<edit_type, list_cleared>) {
                stats_keypad_.put_back_list(std::exchange(e.list, {}));
            } else if constexpr (std::is_same_v<edit_type, history_row_added>) {
                e.row = history_.take_newest();
                if (e.dropped) history_.put_back_oldest(*std::exchange(e.dropped, std::nullopt));
            } else {
                static_assert(std::is_same_v<edit_type, history_cleared>);
                history_.put_back_all(std::exchange(e.rows, {}));
            }
        },
        edit);
}

void calculator::do_again(undo_edit& edit)
{
    std::visit(
        [this](auto& e) {
            using edit_type = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<edit_type, items_appended>) {
                stats_keypad_.put_back_last(std::exchange(e.items, {}), e.sums ? &*e.sums : nullptr);
            } else if constexpr (std::is_same_v<edit_type, item_removed>) {
                e.item = stats_keypad_.remove_item(e.index).value_or(std::string());
            } else if constexpr (std::is_same_v<edit_type, list_cleared>) {
                e.list = stats_keypad_.take_list();
            } else if constexpr (std::is_same_v<edit_type, history_row_added>) {
                if (e.row) e.dropped = history_.add(*std::exchange(e.row, std::nullopt));
            } else {
                static_assert(std::is_same_v<edit_type, history_cleared>);
                e.rows = history_.take_all();
            }
        },
        edit);
}

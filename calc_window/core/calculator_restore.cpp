// Start-up with what an earlier session kept. Each part goes the way a key would have
// taken it, so that the controls show it exactly as they would have then: the switches
// by their own keys, the memory as MS leaves it, the history rows and the list's items
// as "=" and Add leave them.

#include "calculator.h"

void calculator::restore_modes(std::int32_t angle_unit, bool fe_mode)
{
    keypad_.angle_unit_key(angle_unit);
    display_.show_angle_unit(angle_unit);
    if (fe_mode != keypad_.fe_mode()) keypad_.fe_key();
}

void calculator::restore_memory(cad_cal::extended value)
{
    memory_.store_value(value);
    display_.show_memory_mark(memory_.mark_text());
}

void calculator::restore_history(const std::deque<history_row>& rows)
{
    // Start-up: no step of undo, which begins with the user's first key.
    history_.clear();
    display_.clear_history_rows();
    const std::size_t skipped = rows.size() > history::capacity ? rows.size() - history::capacity : 0;
    for (auto row = rows.begin() + static_cast<std::ptrdiff_t>(skipped); row != rows.end(); ++row) {
        history_.add(*row);
        display_.append_history_row(*row);
    }
}

void calculator::restore_items(std::span<const std::string> items)
{
    if (items.empty()) return;
    // One batch, as a paste: the list shows them at once, whatever their number.
    stats_keypad_.add_texts(items);
    // The items were added, not typed: the next digit starts a fresh entry.
    stats_keypad_.end_typing();
}

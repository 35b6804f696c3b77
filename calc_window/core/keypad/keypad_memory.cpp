// The calculator panel's memory keys. They leave a typed number as a pending operand
// (state_constant) instead of dropping it: an operator key that follows must still
// take the entry into the expression. A computed entry goes into the register as its
// value, not as the rounded text the entry line shows.

#include "keypad/calc_keypad.h"

#include "memory/memory_register.h"

namespace {
// The register ignores the plain "0" of a fresh entry, not a computed nonzero value,
// however few of its digits the entry line shows.
bool is_nonzero_value(const std::optional<cad_cal::extended>& value)
{
    return value && *value != 0;
}
}  // namespace

void calc_keypad::keep_entry_as_operand()
{
    if (input_state_ == entry_state::state_typing) input_state_ = entry_state::state_constant;
}

void calc_keypad::mc_key(memory_register& memory)
{
    memory.clear();
    keep_entry_as_operand();
}

bool calc_keypad::ms_key(memory_register& memory)
{
    if (failed_) return false;
    const bool acted = is_nonzero_value(entry_value_) ? memory.store_value(*entry_value_) : memory.store(input_text_);
    if (acted) keep_entry_as_operand();
    return acted;
}

bool calc_keypad::m_plus_key(memory_register& memory)
{
    if (failed_) return false;
    const bool acted = is_nonzero_value(entry_value_) ? memory.add_value(*entry_value_) : memory.add(input_text_);
    if (acted) keep_entry_as_operand();
    return acted;
}

bool calc_keypad::m_minus_key(memory_register& memory)
{
    if (failed_) return false;
    const bool acted =
        is_nonzero_value(entry_value_) ? memory.subtract_value(*entry_value_) : memory.subtract(input_text_);
    if (acted) keep_entry_as_operand();
    return acted;
}

void calc_keypad::mr_key(const memory_register& memory)
{
    leave_failure();
    if (!memory.marked()) return;
    recall(memory.value());
}

// A recalled value (the memory, a history row) starts a new calculation after a
// failure, as MR does, and waits as an operand, as a constant does.
void calc_keypad::recall(cad_cal::extended value)
{
    leave_failure();
    begin_operand();
    input_state_ = entry_state::state_constant;
    entry_is_result_ = false;
    show_value(value);
}

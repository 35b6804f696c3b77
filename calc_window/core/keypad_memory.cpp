// The calculator panel's memory keys. They leave a typed number as a pending operand
// (state_constant) instead of dropping it: an operator key that follows must still
// take the entry into the expression.

#include "calc_keypad.h"

#include "memory_register.h"

void calc_keypad::keep_entry_as_operand()
{
    if (input_state_ == entry_state::state_typing) input_state_ = entry_state::state_constant;
}

void calc_keypad::mc_key(memory_register& memory)
{
    memory.clear();
    keep_entry_as_operand();
}

void calc_keypad::ms_key(memory_register& memory)
{
    if (memory.store(input_text_)) keep_entry_as_operand();
}

void calc_keypad::m_plus_key(memory_register& memory)
{
    if (memory.add(input_text_)) keep_entry_as_operand();
}

void calc_keypad::m_minus_key(memory_register& memory)
{
    if (memory.subtract(input_text_)) keep_entry_as_operand();
}

void calc_keypad::mr_key(const memory_register& memory)
{
    if (!memory.marked()) return;
    recall(memory.value());
}

void calc_keypad::recall(cad_cal::extended value)
{
    if (input_state_ == entry_state::state_function) restore_expr_backup();
    input_text_ = formatted(value);
    refresh_input();
    // The recalled value waits as an operand, as a constant does.
    input_state_ = entry_state::state_constant;
    entry_is_result_ = false;
    record_ = entry_record::pending;
}

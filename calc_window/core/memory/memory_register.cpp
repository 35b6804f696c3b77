#include "memory/memory_register.h"

#include <cmath>

namespace {
// Texts such as "0." or "-0" pass: only the plain zero of a fresh entry is ignored.
bool is_zero_guarded(std::string_view operand) { return operand == "0"; }
}  // namespace

void memory_register::clear() noexcept
{
    value_ = 0;
    marked_ = false;
}

bool memory_register::store(std::string_view operand)
{
    if (is_zero_guarded(operand)) return false;
    return store_value(cad_cal::text_to_number(operand));
}

bool memory_register::add(std::string_view operand)
{
    if (is_zero_guarded(operand)) return false;
    return add_value(cad_cal::text_to_number(operand));
}

bool memory_register::subtract(std::string_view operand)
{
    if (is_zero_guarded(operand)) return false;
    return subtract_value(cad_cal::text_to_number(operand));
}

bool memory_register::store_value(cad_cal::extended x) noexcept
{
    value_ = x;
    marked_ = true;
    return true;
}

bool memory_register::add_value(cad_cal::extended x) noexcept
{
    value_ = x + value_;
    marked_ = true;  // also when the sum is 0
    return true;
}

bool memory_register::subtract_value(cad_cal::extended x) noexcept
{
    value_ = value_ - x;
    // What is left of subtracting the stored value again is rounding noise: the
    // register empties.
    if (cad_cal::tolerant_compare(std::fabs(value_), 1e-11L) == cad_cal::comparison::smaller) {
        clear();
    } else {
        marked_ = true;
    }
    return true;
}

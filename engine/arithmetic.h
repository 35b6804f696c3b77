#pragma once
// The four arithmetic operators as the engine applies them, for callers that repeat an
// operation outside an expression text (the keypad's repeated "=").

#include "numeric.h"

#include <optional>

namespace cad_cal {

// left op right for op one of "+-*/"; nullopt for a zero divisor (either sign) and
// for any other operator character.
[[nodiscard]] std::optional<extended> apply_arithmetic(char op, extended left, extended right);

// The engine's start value of last_operator, and a blank written over it, both mean
// that no operation was recorded.
[[nodiscard]] constexpr bool is_recorded_operator(char op)
{
    return op != '\0' && op != ' ';
}

}  // namespace cad_cal

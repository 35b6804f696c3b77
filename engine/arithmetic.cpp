#include "arithmetic.h"

namespace cad_cal {

std::optional<extended> apply_arithmetic(char op, extended left, extended right)
{
    switch (op) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    case '/':
        // Only a divisor that is zero (either sign) fails. A tiny one is a value like
        // any other: 1/6.626e-34 is a number a physicist needs, not a division by zero.
        if (right == 0) return std::nullopt;
        return left / right;
    default: return std::nullopt;
    }
}

}  // namespace cad_cal

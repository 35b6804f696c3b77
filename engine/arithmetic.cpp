#include "arithmetic.h"

#include <cmath>

namespace cad_cal {

namespace {
// Divisors below this bound count as zero.
constexpr extended smallest_divisor = 1e-15L;
}  // namespace

std::optional<extended> apply_arithmetic(char op, extended left, extended right)
{
    switch (op) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    case '/':
        if (tolerant_compare(std::fabs(right), smallest_divisor) == comparison::smaller) return std::nullopt;
        return left / right;
    default: return std::nullopt;
    }
}

}  // namespace cad_cal

// The 26 built-in functions, chosen by name, and the angle units of the
// trigonometric ones. Every function that is not exact by itself is the correctly
// rounded value of the exact function of its argument, computed with MPFR; the
// degree-minute-second conversions work on the argument's shown decimal digits
// (angle_notation.h).

#include "functions.h"

#include "angle_notation.h"
#include "cad_cal.h"
#include "exact_results.h"
#include "mpfr_functions.h"
#include "text_util.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace cad_cal {

namespace {

// The engine's functions, in their fixed order; "POWE" is e to the x.
enum class function_id {
    sin, cos, tan, sqr, sqrt, atan, asin, acos, abs, ln, powe, fact, cube,
    cuberoot, log, powten, dms, deg, sinh, cosh, tanh, asinh, acosh, atanh, int_, frac,
};

// x^3 by mpfr_pow_ui, in the shape of a one-argument MPFR function.
int pow_ui_3(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t rounding) { return mpfr_pow_ui(result, x, 3, rounding); }

// One row per function: its name and the MPFR function that computes it, correctly
// rounded. The trigonometric rows name two: the function in radians, and the same
// function of a fraction of a turn (360 degrees or 400 gradians), which is exact at
// the angles a user types: sin 180 degrees is 0, asin 1 is 90 degrees. The rows
// without one are exact or rounded once by the processor (x^2, the square root, |x|,
// the integer and fraction parts), or go through a helper of their own (n!, whose
// argument takes 1 before MPFR's gamma, and the degree-minute-second conversions).
// The sine, cosine and tangent also name the helper that gives their rational values
// at whole fractions of a turn without MPFR, and their tables of MPFR's values at
// whole degrees and gradians (the angles a user types most, sin 47).
using exact_of_turn = std::optional<extended> (*)(extended, unsigned long);

struct function_row {
    std::string_view name;
    function_id id;
    mpfr_unary mpfr_function;
    mpfr_of_turn mpfr_function_of_turn;
    exact_of_turn exact_function_of_turn = nullptr;
    std::optional<trigonometric> kept_at_whole_angles = std::nullopt;
};

constexpr std::array<function_row, 26> function_table = {{
    {"SIN", function_id::sin, mpfr_sin, mpfr_sinu, exact_sine, trigonometric::sine},
    {"COS", function_id::cos, mpfr_cos, mpfr_cosu, exact_cosine, trigonometric::cosine},
    {"TAN", function_id::tan, mpfr_tan, mpfr_tanu, exact_tangent, trigonometric::tangent},
    {"SQR", function_id::sqr, nullptr, nullptr},
    {"SQRT", function_id::sqrt, nullptr, nullptr},
    {"ATAN", function_id::atan, mpfr_atan, mpfr_atanu},
    {"ASIN", function_id::asin, mpfr_asin, mpfr_asinu},
    {"ACOS", function_id::acos, mpfr_acos, mpfr_acosu},
    {"ABS", function_id::abs, nullptr, nullptr},
    {"LN", function_id::ln, mpfr_log, nullptr},
    {"POWE", function_id::powe, mpfr_exp, nullptr},
    {"FACT", function_id::fact, nullptr, nullptr},  // through factorial()
    {"CUBE", function_id::cube, pow_ui_3, nullptr},
    {"CUBEROOT", function_id::cuberoot, mpfr_cbrt, nullptr},
    {"LOG", function_id::log, mpfr_log10, nullptr},
    {"POWTEN", function_id::powten, mpfr_exp10, nullptr},
    {"DMS", function_id::dms, nullptr, nullptr},
    {"DEG", function_id::deg, nullptr, nullptr},
    {"SINH", function_id::sinh, mpfr_sinh, nullptr},
    {"COSH", function_id::cosh, mpfr_cosh, nullptr},
    {"TANH", function_id::tanh, mpfr_tanh, nullptr},
    {"ASINH", function_id::asinh, mpfr_asinh, nullptr},
    {"ACOSH", function_id::acosh, mpfr_acosh, nullptr},
    {"ATANH", function_id::atanh, mpfr_atanh, nullptr},
    {"INT", function_id::int_, nullptr, nullptr},
    {"FRAC", function_id::frac, nullptr, nullptr},
}};

const function_row* find_function(std::string_view key)
{
    for (const function_row& row : function_table) {
        if (row.name == key) return &row;
    }
    return nullptr;
}

// A trigonometric function or its inverse in the engine's angle unit: the unit is the
// argument of sin, cos and tan and the result of atan, asin and acos. Any unit other
// than degrees and gradians is radians, where no argument but 0 has a rational
// sine, and MPFR answers that quickly.
extended in_angle_unit(const function_row& row, extended x, std::int32_t unit)
{
    constexpr unsigned long degrees_per_turn = 360;
    constexpr unsigned long gradians_per_turn = 400;
    if (unit != angle_degrees && unit != angle_gradians) return correctly_rounded(row.mpfr_function, x);
    const unsigned long turn = unit == angle_degrees ? degrees_per_turn : gradians_per_turn;
    if (row.exact_function_of_turn != nullptr) {
        if (const std::optional<extended> exact = row.exact_function_of_turn(x, turn)) return *exact;
    }
    if (row.kept_at_whole_angles) {
        const std::optional<extended> kept = correctly_rounded_at_whole_angle(*row.kept_at_whole_angles, x, turn);
        if (kept) return *kept;
    }
    return correctly_rounded(row.mpfr_function_of_turn, x, turn);
}

// The cosine is exactly 0 at the odd multiples of a quarter turn and nowhere else; in
// radians no extended value is one. fmod is exact, so this is the cosine's own zero test.
bool is_odd_quarter_turn(extended x, std::int32_t unit)
{
    extended quarter_turn = 0;
    if (unit == angle_degrees) quarter_turn = 90;
    else if (unit == angle_gradians) quarter_turn = 100;
    else return false;
    return std::fabs(std::fmod(x, 2 * quarter_turn)) == quarter_turn;
}

// ln x, correctly rounded. A power of two, 2^k, takes k ln 2 from MPFR's kept ln 2
// (ln 2 and ln 4 are common arguments, and mpfr_log takes a microsecond at any
// argument); ln 1 = 0 and every other x go to mpfr_log.
extended natural_log(extended x)
{
    int binary_exponent = 0;
    if (std::isfinite(x) && x > 0 && std::frexp(x, &binary_exponent) == 0.5L && binary_exponent != 1) {
        const std::optional<extended> multiple = correctly_rounded_multiple_of_log_two(binary_exponent - 1);
        if (multiple) return *multiple;
    }
    return correctly_rounded(mpfr_log, x);
}

// From 1755 on, x! = gamma(x + 1) lies beyond the extended range (it already does
// a little above 1754.5, which MPFR finds for itself), and it only grows.
constexpr extended first_infinite_factorial = 1755;

// Gamma(1 + x) = 1 - 0.5772... x + O(x^2): for |x| <= 2^-65 it lies within half a
// unit in the last place of 1 on either side (half a unit is 2^-65 below 1 and 2^-64
// above), so 1 is the correctly rounded value. MPFR would work on every bit of x + 1, up to 16,510
// bits for a subnormal x, and take seconds.
constexpr extended largest_argument_of_one = 0x1p-65L;

}  // namespace

extended factorial(extended x)
{
    if (std::isnan(x)) return x;
    // The poles of gamma(x + 1); -infinity has no limit either. (For x = -1 MPFR would
    // give +inf, the gamma of +0.)
    if (x < 0 && x == std::trunc(x)) return std::numeric_limits<extended>::quiet_NaN();
    if (std::fabs(x) <= largest_argument_of_one) return 1;
    // Beyond the range there is nothing to compute.
    if (x >= first_infinite_factorial) return std::numeric_limits<extended>::infinity();
    return correctly_rounded_gamma_of_successor(x);
}

extended Engine::apply_function(const std::string& name, extended x)
{
    engine_failed = false;
    const std::string key = ascii_upper(std::string_view(name).substr(0, max_name));
    const function_row* const row = find_function(key);
    if (row == nullptr) {
        engine_error(engine_message::unknown_function, utf8_prefix(key, max_name));
        return 0;
    }

    switch (row->id) {
    case function_id::tan:
        if (is_odd_quarter_turn(x, angle_unit)) {
            engine_error(engine_message::division_by_zero);
            return 0;
        }
        return in_angle_unit(*row, x, angle_unit);
    case function_id::sin:
    case function_id::cos:
    case function_id::atan:
    case function_id::asin:
    case function_id::acos:
        return in_angle_unit(*row, x, angle_unit);
    case function_id::sqrt:
        if (!(x >= 0)) {
            engine_error(engine_message::calculation_failed);
            return 0;
        }
        return std::sqrt(x);
    case function_id::log:
        if (!(x > 0)) {
            engine_error(engine_message::invalid_input);
            return 0;
        }
        return correctly_rounded(row->mpfr_function, x);
    case function_id::ln: return natural_log(x);
    case function_id::powe:
    case function_id::cube:
    case function_id::cuberoot:  // the real cube root of a negative number too
    case function_id::powten:
    case function_id::sinh:
    case function_id::cosh:
    case function_id::tanh:
    case function_id::asinh:
    case function_id::acosh:
    case function_id::atanh:
        return correctly_rounded(row->mpfr_function, x);
    case function_id::sqr: return x * x;
    case function_id::abs: return std::fabs(x);
    case function_id::fact: return factorial(x);
    case function_id::dms: return degrees_to_dms(x);
    case function_id::deg: return dms_to_degrees(x);
    case function_id::int_: return nearest_integer(x);
    case function_id::frac: return x - std::trunc(x);
    }
    return 0;
}

}  // namespace cad_cal

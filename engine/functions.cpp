// The 26 built-in functions, chosen by name, and the angle units of the
// trigonometric ones.

#include "functions.h"

#include "cad_cal.h"
#include "text_util.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace cad_cal {

namespace {

// The engine's function table, in its fixed order; "POWE" is e to the x.
enum class function_id {
    sin, cos, tan, sqr, sqrt, atan, asin, acos, abs, ln, powe, fact, cube,
    cuberoot, log, powten, dms, deg, sinh, cosh, tanh, asinh, acosh, atanh, int_, frac,
};

constexpr std::array<std::string_view, 26> function_names = {
    "SIN",  "COS",  "TAN",    "SQR",  "SQRT",     "ATAN", "ASIN",   "ACOS", "ABS",
    "LN",   "POWE", "FACT",   "CUBE", "CUBEROOT", "LOG",  "POWTEN", "DMS",  "DEG",
    "SINH", "COSH", "TANH",   "ASINH", "ACOSH",   "ATANH", "INT",   "FRAC",
};

std::optional<function_id> find_function(std::string_view key)
{
    for (std::size_t k = 0; k < function_names.size(); ++k) {
        if (function_names[k] == key) return static_cast<function_id>(k);
    }
    return std::nullopt;
}

constexpr extended one_third = 1.0L / 3.0L;
constexpr extended half_turn_gradians = 200;
constexpr extended gradian_factor = 0.005L;  // pi / 200 is applied as (x * pi) * 0.005

extended to_radians(extended x, std::int32_t unit)
{
    if (unit == angle_degrees) return (x * pi) / 180;
    if (unit == angle_gradians) return (x * pi) * gradian_factor;
    return x;
}

extended from_radians(extended r, std::int32_t unit)
{
    if (unit == angle_degrees) return (r * 180) / pi;
    if (unit == angle_gradians) return (r * half_turn_gradians) / pi;
    return r;
}

// An odd multiple of a quarter turn has a cosine of exactly 0, which the conversion to
// radians would hide behind a rounding error.
bool is_odd_quarter_turn(extended x, std::int32_t unit)
{
    extended quarter_turn = 0;
    if (unit == angle_degrees) quarter_turn = 90;
    else if (unit == angle_gradians) quarter_turn = 100;
    else return false;
    return std::fabs(std::fmod(x, 2 * quarter_turn)) == quarter_turn;
}

}  // namespace

extended factorial(extended x)
{
    if (std::isnan(x)) return x;
    const extended n = nearest_integer(x);
    if (n < 2) return 1;
    extended r = 1;
    // From 1755 on the product is infinite; stop multiplying once it is.
    for (extended k = 1; k <= n && std::isfinite(r); ++k) r *= k;
    return r;
}

// The whole parts stay in extended precision: 32-bit arithmetic would wrap from
// 214749 degrees on (D * 10000).
extended dms_to_degrees(extended x)
{
    const extended sign = x < 0 ? -1 : 1;
    const extended a = std::fabs(x);
    const extended d = std::trunc(a);
    const extended m = std::trunc((a - d) * 100);
    const extended s = (a * 10000 - d * 10000) - m * 100;
    return ((m / 60 + d) + s / 3600) * sign;
}

extended degrees_to_dms(extended x)
{
    const extended sign = x < 0 ? -1 : 1;
    const extended a = std::fabs(x);
    const extended d = std::trunc(a);
    const extended t = (a - d) * 60;
    const extended m = std::trunc(t);
    const extended u = (t - m) * 60;
    return ((m / 100 + d) + u / 10000) * sign;
}

extended Engine::apply_function(const std::string& name, extended x)
{
    engine_failed = false;
    const std::string key = ascii_upper(std::string_view(name).substr(0, max_name));
    const std::optional<function_id> id = find_function(key);
    if (!id) {
        engine_error(engine_message::unknown_function, utf8_prefix(key, max_name));
        return 0;
    }

    switch (*id) {
    case function_id::sin: return std::sin(to_radians(x, angle_unit));
    case function_id::cos: return std::cos(to_radians(x, angle_unit));
    case function_id::tan: {
        const bool quarter = is_odd_quarter_turn(x, angle_unit);
        const extended radians = to_radians(x, angle_unit);
        const extended cosine = std::cos(radians);
        if (quarter || cosine == 0) {
            engine_error(engine_message::division_by_zero);
            return 0;
        }
        return std::sin(radians) / cosine;
    }
    case function_id::sqr: return x * x;
    case function_id::sqrt:
        if (!(x >= 0)) {
            engine_error(engine_message::calculation_failed);
            return 0;
        }
        return std::sqrt(x);
    case function_id::atan: return from_radians(std::atan(x), angle_unit);
    case function_id::asin: return from_radians(std::asin(x), angle_unit);
    case function_id::acos: return from_radians(std::acos(x), angle_unit);
    case function_id::abs: return std::fabs(x);
    case function_id::ln: return std::log(x);
    case function_id::powe: return std::exp(x);
    case function_id::fact: return factorial(x);
    case function_id::cube: return power(x, 3);
    case function_id::cuberoot:
        // The real cube root of a negative number, as for an odd root with "yroot".
        if (x < 0) return -power(-x, one_third);
        return power(x, one_third);
    case function_id::log:
        if (!(x > 0)) {
            engine_error(engine_message::invalid_input);
            return 0;
        }
        return std::log10(x);
    case function_id::powten: return power(10, x);
    case function_id::dms: return degrees_to_dms(x);
    case function_id::deg: return dms_to_degrees(x);
    case function_id::sinh: return std::sinh(x);
    case function_id::cosh: return std::cosh(x);
    case function_id::tanh: return std::tanh(x);
    case function_id::asinh: return std::asinh(x);
    case function_id::acosh: return std::acosh(x);
    case function_id::atanh: return std::atanh(x);
    case function_id::int_: return nearest_integer(x);
    case function_id::frac: return x - std::trunc(x);
    }
    return 0;
}

}  // namespace cad_cal

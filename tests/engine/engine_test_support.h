#pragma once
// What the engine's test files share: printing an extended value so that a failure
// shows every bit, comparisons exact or to a few representable steps, the engine's
// messages as the user reads them, the angle units, and an engine that keeps the
// messages it reports.

#include "cad_cal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine_test {

using cad_cal::extended;

inline constexpr extended inf = std::numeric_limits<extended>::infinity();
inline constexpr extended nan = std::numeric_limits<extended>::quiet_NaN();
inline constexpr extended pi = 3.14159265358979323846264338327950288L;
inline constexpr extended two_pow_62 = 4611686018427387904.0L;
inline constexpr extended two_pow_63 = 9223372036854775808.0L;

inline constexpr std::int32_t degrees = cad_cal::angle_degrees;
inline constexpr std::int32_t radians = cad_cal::angle_radians;
inline constexpr std::int32_t gradians = cad_cal::angle_gradians;

inline constexpr std::string_view calculation_failed = "计算失败...";
inline constexpr std::string_view division_by_zero = "除数不能为零...";
inline constexpr std::string_view bad_operator = "运算符号错误...";
inline constexpr std::string_view stack_overflow = "运行堆栈溢出...";
inline constexpr std::string_view invalid_input = "无效输入...";
inline constexpr std::string_view unknown_function = "错误的函数:";
inline constexpr std::string_view number_too_long = "数据太长,计算失败 : ";
inline constexpr std::string_view symbol_too_long = "Symbol too long : ";

// The decimal value and its exact bits.
inline std::string show(extended v)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(std::numeric_limits<extended>::max_digits10) << v << " ["
        << std::hexfloat << v << "]";
    return out.str();
}

// Exact equality, where two NaNs count as the same value.
inline ::testing::AssertionResult same_value(extended actual, extended expected)
{
    if ((std::isnan(actual) && std::isnan(expected)) || actual == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << show(actual) << ", expected " << show(expected);
}

// Equal values with equal signs: -0 and +0 differ here; two NaNs are the same.
inline ::testing::AssertionResult identical(extended actual, extended expected)
{
    if (std::isnan(actual) && std::isnan(expected)) return ::testing::AssertionSuccess();
    if (actual == expected && std::signbit(actual) == std::signbit(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << show(actual) << ", expected " << show(expected);
}

// Within `ulps` representable steps of the expected value ("up to the last bit");
// infinities and NaN exactly.
inline ::testing::AssertionResult within_ulps(extended actual, extended expected, int ulps)
{
    if (!std::isfinite(expected)) {
        return same_value(actual, expected);
    }
    extended low = expected;
    extended high = expected;
    for (int i = 0; i < ulps; ++i) {
        low = std::nextafter(low, -inf);
        high = std::nextafter(high, inf);
    }
    if (actual >= low && actual <= high) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << show(actual) << ", expected " << show(expected)
                                         << " within " << ulps << " ulp";
}

// An engine whose messages are kept, so that a test can say that a text failed with
// exactly one message or succeeded without any. The handler points at this object,
// which therefore is neither copied nor moved.
struct messaging_engine {
    messaging_engine()
    {
        engine.set_message_handler([this](const std::string& message) { messages.push_back(message); });
    }
    explicit messaging_engine(std::int32_t unit) : messaging_engine() { engine.angle_unit = unit; }
    messaging_engine(const messaging_engine&) = delete;
    messaging_engine& operator=(const messaging_engine&) = delete;

    // One text from a clean start: no messages, a value of 0.
    bool evaluate(const std::string& text)
    {
        messages.clear();
        value = 0;
        return engine.evaluate_expression(text, value);
    }

    cad_cal::Engine engine;
    std::vector<std::string> messages;
    extended value = 0;
};

}  // namespace engine_test

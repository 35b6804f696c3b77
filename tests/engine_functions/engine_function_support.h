#pragma once
// What the tests of the engine's functions share: a row of one function applied to one
// argument in one angle unit, and the check that it succeeds silently with the
// expected value.

#include "cad_cal.h"
#include "engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine_test {

struct function_case {
    std::string_view name, function;
    std::int32_t unit;
    extended x, expected;
    int ulps;
};

inline std::string function_trace(const function_case& c)
{
    std::ostringstream out;
    out << c.name << ": " << c.function << "(" << show(c.x) << "), angle unit " << c.unit;
    return out.str();
}

// Calls apply_function on a fresh engine in the given unit and checks it succeeded silently.
inline void expect_function(const function_case& c)
{
    cad_cal::Engine engine;
    std::vector<std::string> messages;
    engine.set_message_handler([&messages](const std::string& m) { messages.push_back(m); });
    engine.angle_unit = c.unit;
    const extended got = engine.apply_function(std::string(c.function), c.x);
    EXPECT_FALSE(engine.engine_failed);
    EXPECT_TRUE(messages.empty()) << "message: " << messages.front();
    EXPECT_TRUE(c.ulps == 0 ? same_value(got, c.expected) : within_ulps(got, c.expected, c.ulps));
}

}  // namespace engine_test

#pragma once
// What the tests of whole evaluations share: one text evaluated on a fresh engine,
// with everything it left behind (value, failure flag, messages, the last operation),
// and the two checks nearly every row ends in: a value without any message, or a
// failure with exactly one.

#include "engine/engine_test_support.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine_test {

// What one evaluation on a fresh engine did.
struct outcome {
    bool ok = false;
    extended value = 0;
    bool failed_flag = false;
    std::vector<std::string> messages;
    char last_operator = '\0';
    extended last_operand = 0;
};

[[nodiscard]] outcome evaluate_fresh(const std::string& text);

// The SCOPED_TRACE of a row: its name and its text.
[[nodiscard]] std::string trace(std::string_view name, std::string_view text);

// A successful evaluation: no message, flag clear, and the value (exactly, or within
// `ulps` representable steps).
void expect_value(const outcome& got, extended expected, int ulps = 0);

// A failed evaluation that reported exactly this one message.
void expect_failure(const outcome& got, std::string_view message);

// A row of a table of texts and their values.
struct value_case {
    std::string_view name, text;
    extended expected;
};

}  // namespace engine_test

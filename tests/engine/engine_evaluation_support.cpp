// One text on a fresh engine, and the checks of its outcome.

#include "engine/engine_evaluation_support.h"

#include <gtest/gtest.h>

namespace engine_test {

// A new messaging_engine on each call means no variables or last operation carry over from an
// earlier text; the outcome copies the result together with the engine's failure flag, the
// collected messages and the last operator and operand.
outcome evaluate_fresh(const std::string& text)
{
    messaging_engine run;
    const bool ok = run.evaluate(text);
    return {ok, run.value, run.engine.engine_failed, run.messages, run.engine.last_operator,
            run.engine.last_operand};
}

std::string trace(std::string_view name, std::string_view text)
{
    return std::string(name) + ": text \"" + std::string(text) + "\"";
}

// With ulps at 0 the value must match exactly by same_value; any other count accepts a value
// within that many representable steps.
void expect_value(const outcome& got, extended expected, int ulps)
{
    ASSERT_TRUE(got.ok) << (got.messages.empty() ? "failed without a message" : "failed: " + got.messages.back());
    EXPECT_FALSE(got.failed_flag);
    EXPECT_TRUE(got.messages.empty());
    EXPECT_TRUE(ulps == 0 ? same_value(got.value, expected) : within_ulps(got.value, expected, ulps));
}

void expect_failure(const outcome& got, std::string_view message)
{
    EXPECT_FALSE(got.ok) << "succeeded with " << show(got.value);
    EXPECT_TRUE(got.failed_flag);
    EXPECT_EQ(got.messages, std::vector<std::string>{std::string(message)});
}

}  // namespace engine_test

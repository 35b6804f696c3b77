// What an evaluation leaves in the engine: the last two-operand operation, kept
// across evaluations without one, and the failure flag, cleared by the next
// evaluation; and an engine without a message handler.

#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine/engine_evaluation_support.h"
#include "engine/engine_test_support.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace engine_test;

TEST(evaluation, records_the_last_two_operand_operation)
{
    struct last_case {
        std::string_view name, text;
        bool ok;
        char last_operator;
        extended last_operand;
    };
    const last_case cases[] = {
        {"outermost_operation_is_last", "1+2*3", true, '+', 6.0L},
        {"right_operand_of_subtraction", "2-(3*4)", true, '-', 12.0L},
        {"power", "2^10", true, '^', 10.0L},
        {"remainder_keeps_unrounded_operand", "7mod2.5", true, '%', 2.5L},
        {"root_operator", "8yroot3", true, '#', 3.0L},
        // Recorded even when the operation fails.
        {"division_by_zero_is_recorded", "5/0", false, '/', 0.0L},
        {"unknown_operator_is_recorded", "2*(3+4", false, '(', 7.0L},
        // An operator without both operands is never applied, so nothing is recorded for it.
        {"missing_operand_keeps_earlier_operation", "(2+3", false, '+', 3.0L},
        // The engine's globals are shared with the nested evaluation of an argument.
        {"operation_inside_a_function_argument", "sqrt(2+2)", true, '+', 2.0L},
        {"no_operation_keeps_initial_values", "42", true, '\0', 0.0L},
        {"failed_before_any_operation", "5+", false, '\0', 0.0L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(trace(c.name, c.text));
        const outcome got = evaluate_fresh(std::string(c.text));
        EXPECT_EQ(got.ok, c.ok);
        EXPECT_EQ(got.last_operator, c.last_operator);
        EXPECT_TRUE(same_value(got.last_operand, c.last_operand));
    }
}

// ---------------------------------------------------------------------------
// One engine across several evaluations.

class engine_session : public ::testing::Test {
protected:
    engine_session()
    {
        engine.set_message_handler([this](const std::string& message) { messages.push_back(message); });
    }

    bool evaluate(const std::string& text)
    {
        messages.clear();
        return engine.evaluate_expression(text, value);
    }

    cad_cal::Engine engine;
    std::vector<std::string> messages;
    extended value = 0;
};

TEST_F(engine_session, last_operation_carries_over_evaluations_without_operators)
{
    ASSERT_TRUE(evaluate("2*3"));
    EXPECT_EQ(engine.last_operator, '*');
    EXPECT_TRUE(same_value(engine.last_operand, 3.0L));

    ASSERT_TRUE(evaluate("7"));
    EXPECT_TRUE(same_value(value, 7.0L));
    EXPECT_EQ(engine.last_operator, '*');
    EXPECT_TRUE(same_value(engine.last_operand, 3.0L));

    EXPECT_FALSE(evaluate("5+"));
    EXPECT_EQ(engine.last_operator, '*');
    EXPECT_TRUE(same_value(engine.last_operand, 3.0L));
}

TEST_F(engine_session, failure_flag_is_cleared_by_the_next_evaluation)
{
    EXPECT_FALSE(evaluate("5/0"));
    EXPECT_TRUE(engine.engine_failed);
    EXPECT_EQ(messages, std::vector<std::string>{std::string(division_by_zero)});

    ASSERT_TRUE(evaluate("1+1"));
    EXPECT_FALSE(engine.engine_failed);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(same_value(value, 2.0L));

    // The silent failure sets the flag as well.
    EXPECT_FALSE(evaluate("7MOD2"));
    EXPECT_TRUE(engine.engine_failed);
    EXPECT_TRUE(messages.empty());
}

TEST(evaluation, works_without_a_message_handler)
{
    cad_cal::Engine engine;
    extended value = 0;
    EXPECT_FALSE(engine.evaluate_expression("5/0", value));
    EXPECT_TRUE(engine.engine_failed);
    EXPECT_TRUE(engine.evaluate_expression("6/3", value));
    EXPECT_TRUE(same_value(value, 2.0L));
}

}  // namespace

// The engine's evaluation as a value: the number or the failure with its message and
// code, and the last two-operand operation, without a word to the message handler.

#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine/engine_test_support.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace engine_test;
using cad_cal::engine_message;
using cad_cal::operation;

struct outcome_case {
    std::string_view name;
    std::string text;
    std::optional<extended> value;            // empty: the evaluation fails
    std::optional<engine_message> code;       // the failure's message, if it has one
    std::string message;                      // its full text
    std::optional<operation> last_operation;  // the last operation applied at the text's own level
    bool called = false;                      // a call at the text's own level
};

void PrintTo(const outcome_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.text << "]";
}

const std::string long_number(135, '7');  // one byte beyond what the scan keeps

const outcome_case outcome_cases[] = {
    {"value_and_its_outermost_operation", "12+3*2", 18.0L, {}, "", operation{'+', 6.0L}},
    {"value_without_an_operation", "42", 42.0L, {}, "", std::nullopt},
    // An operation inside a call's argument is the call's step, not the text's: a
    // repeated "=" must not repeat it.
    {"operation_inside_a_function_argument", "sqrt(2+2)", 2.0L, {}, "", std::nullopt, true},
    {"operation_after_a_call_is_the_text_own", "sqrt(3+1)+3*2", 8.0L, {}, "", operation{'+', 6.0L}, true},
    {"signed_argument_reports_no_subtraction", "sin(-5)*0+1", 1.0L, {}, "", operation{'+', 1.0L}, true},
    {"failed_operation_is_still_the_last", "5/0", std::nullopt, engine_message::division_by_zero,
     "除数不能为零...", operation{'/', 0.0L}},
    {"unmatched_parenthesis_reaches_the_operators", "2*(3+4", std::nullopt, engine_message::bad_operator,
     "运算符号错误...", operation{'(', 7.0L}},
    {"missing_operand_before_any_operation", "5+", std::nullopt, engine_message::calculation_failed, "计算失败...",
     std::nullopt},
    {"logarithm_of_zero", "log(0)", std::nullopt, engine_message::invalid_input, "无效输入...", std::nullopt, true},
    // The messages with a detail carry it in their text, as the handler gets it.
    {"unknown_function_names_itself", "foo(1)", std::nullopt, engine_message::unknown_function, "错误的函数:FOO",
     std::nullopt, true},
    {"too_long_number_is_echoed", long_number, std::nullopt, engine_message::number_too_long,
     "数据太长,计算失败 : " + long_number, std::nullopt},
    {"too_long_name_is_echoed", "abcdefghijklmnopq", std::nullopt, engine_message::symbol_too_long,
     "Symbol too long : abcdefghijklmnopq", std::nullopt},
    // A number text that reads as no number is the one failure without a message.
    {"unreadable_number_fails_without_a_message", "7MOD2", std::nullopt, std::nullopt, "", std::nullopt},
};

class evaluation_outcome : public testing::TestWithParam<outcome_case> {};

TEST_P(evaluation_outcome, carries_the_result_and_the_last_operation)
{
    const outcome_case& row = GetParam();
    cad_cal::Engine engine;
    std::vector<std::string> heard;
    engine.set_message_handler([&heard](const std::string& message) { heard.push_back(message); });

    const cad_cal::evaluation got = engine.evaluate(row.text);

    EXPECT_TRUE(heard.empty()) << "the handler heard " << heard.front();
    EXPECT_EQ(got.last_operation, row.last_operation);
    EXPECT_EQ(got.called, row.called);
    EXPECT_EQ(engine.engine_failed, !row.value.has_value());
    if (row.value) {
        ASSERT_NE(got.value(), nullptr) << "failed";
        EXPECT_TRUE(same_value(*got.value(), *row.value));
        return;
    }
    ASSERT_NE(got.failure(), nullptr) << "gave " << show(*got.value());
    if (row.code) {
        EXPECT_EQ(got.failure()->report, (cad_cal::engine_report{*row.code, row.message}));
    } else {
        EXPECT_EQ(got.failure()->report, std::nullopt);
    }
}

// The same text through the handler's interface reports the same message: one
// pipeline serves both.
TEST_P(evaluation_outcome, the_handler_interface_reports_the_same_message)
{
    const outcome_case& row = GetParam();
    cad_cal::Engine engine;
    std::vector<std::string> heard;
    engine.set_message_handler([&heard](const std::string& message) { heard.push_back(message); });
    extended value = 0;
    EXPECT_EQ(engine.evaluate_expression(row.text, value), row.value.has_value());
    const std::vector<std::string> expected = row.code ? std::vector<std::string>{row.message} : std::vector<std::string>{};
    EXPECT_EQ(heard, expected);
}

INSTANTIATE_TEST_SUITE_P(texts, evaluation_outcome, testing::ValuesIn(outcome_cases),
                         [](const auto& row) { return std::string(row.param.name); });

// The outcome speaks for its own evaluation only; the engine's fields, which the
// handler's callers read, carry the last operation over as they always did.
TEST(evaluation_outcome_session, reports_no_operation_from_an_earlier_evaluation)
{
    cad_cal::Engine engine;
    ASSERT_EQ(engine.evaluate("2*3").last_operation, (operation{'*', 3.0L}));
    const cad_cal::evaluation got = engine.evaluate("7");
    ASSERT_NE(got.value(), nullptr);
    EXPECT_TRUE(same_value(*got.value(), 7.0L));
    EXPECT_EQ(got.last_operation, std::nullopt);
    EXPECT_EQ(engine.last_operator, '*');
    EXPECT_TRUE(same_value(engine.last_operand, 3.0L));
}

TEST(evaluation_outcome_session, leaves_the_handler_working_for_the_next_evaluate_expression)
{
    cad_cal::Engine engine;
    std::vector<std::string> heard;
    engine.set_message_handler([&heard](const std::string& message) { heard.push_back(message); });
    ASSERT_NE(engine.evaluate("1/0").failure(), nullptr);
    extended value = 0;
    EXPECT_FALSE(engine.evaluate_expression("log(0)", value));
    EXPECT_EQ(heard, std::vector<std::string>{"无效输入..."});
}

TEST(evaluation_outcome_session, a_failure_does_not_linger_into_the_next_success)
{
    cad_cal::Engine engine;
    ASSERT_NE(engine.evaluate("foo(2)").failure(), nullptr);
    const cad_cal::evaluation got = engine.evaluate("x=2*3");
    ASSERT_NE(got.value(), nullptr);
    EXPECT_TRUE(same_value(*got.value(), 6.0L));
    EXPECT_FALSE(engine.engine_failed);
    // The variable's formula is evaluated again at the reference.
    const cad_cal::evaluation reference = engine.evaluate("x+1");
    ASSERT_NE(reference.value(), nullptr);
    EXPECT_TRUE(same_value(*reference.value(), 7.0L));
    EXPECT_EQ(reference.last_operation, (operation{'+', 1.0L}));
}

TEST(evaluation_outcome_session, the_nesting_bound_fails_as_a_value)
{
    cad_cal::Engine engine;
    // Each reference evaluates the formula again, and the formula refers to itself.
    ASSERT_NE(engine.evaluate("r=1").value(), nullptr);
    ASSERT_NE(engine.evaluate("r=r+1").value(), nullptr);
    const cad_cal::evaluation got = engine.evaluate("r");
    ASSERT_NE(got.failure(), nullptr);
    EXPECT_EQ(got.failure()->report, (cad_cal::engine_report{engine_message::stack_overflow, "运行堆栈溢出..."}));
}

}  // namespace

#pragma once
// Every message the engine can report, and the one place that turns a code into its text.

#include <string_view>

namespace cad_cal {

enum class engine_message {
    stack_overflow,      // a token stack is full, or nested evaluations go too deep or too many
    calculation_failed,  // missing operands, unmatched ")", empty text, undefined name, sqrt < 0
    division_by_zero,    // a zero divisor, tan where the cosine is 0, mod by a value that rounds to 0
    bad_operator,        // an operator the two-operand stage does not know (an unmatched "(")
    invalid_input,       // log of a value not above 0
    unknown_function,    // followed by the upper-cased name
    number_too_long,     // followed by the number text
    symbol_too_long,     // followed by the name
};

[[nodiscard]] constexpr std::string_view message_text(engine_message code)
{
    switch (code) {
    case engine_message::stack_overflow: return "运行堆栈溢出...";
    case engine_message::calculation_failed: return "计算失败...";
    case engine_message::division_by_zero: return "除数不能为零...";
    case engine_message::bad_operator: return "运算符号错误...";
    case engine_message::invalid_input: return "无效输入...";
    case engine_message::unknown_function: return "错误的函数:";
    case engine_message::number_too_long: return "数据太长,计算失败 : ";
    case engine_message::symbol_too_long: return "Symbol too long : ";
    }
    return {};
}

}  // namespace cad_cal

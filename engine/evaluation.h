#pragma once
// What one evaluation gives back as a value (Engine::evaluate): the number, or the
// failure with the message the handler would have received; and the last operation of
// two operands that it evaluated, which a caller may want to repeat.

#include "messages.h"
#include "numeric.h"

#include <optional>
#include <string>
#include <variant>

namespace cad_cal {

// One failure message: its code and the full text, which may carry a detail after
// message_text(code) (the echoed number, name or function).
struct engine_report {
    engine_message code = engine_message::calculation_failed;
    std::string text;

    friend bool operator==(const engine_report&, const engine_report&) = default;
};

struct evaluation_failure {
    // Empty for the one failure the engine reports without a message: a number text
    // that reads as no number.
    std::optional<engine_report> report;

    friend bool operator==(const evaluation_failure&, const evaluation_failure&) = default;
};

// A two-operand operation as it was applied: the operator character ('#' root, '%'
// remainder, "+-*/^", and '(' for an unmatched parenthesis that reached the operator
// stage) and its right-hand operand.
struct operation {
    char op = '\0';
    extended right = 0;

    friend bool operator==(const operation&, const operation&) = default;
};

struct evaluation {
    std::variant<extended, evaluation_failure> result;
    // The last two-operand operation the text applied at its own level, also one that
    // failed; empty when none was. Operations inside a function's argument or a
    // variable's formula are steps of that call, not of the text.
    std::optional<operation> last_operation;
    // Whether the text called a function or referred to a variable at its own level.
    // All calls are evaluated before the text's own operations, so a text with calls
    // and no last_operation ends with a call.
    bool called = false;

    [[nodiscard]] const extended* value() const noexcept { return std::get_if<extended>(&result); }
    [[nodiscard]] const evaluation_failure* failure() const noexcept
    {
        return std::get_if<evaluation_failure>(&result);
    }
};

}  // namespace cad_cal

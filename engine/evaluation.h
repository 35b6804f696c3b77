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
    // The last two-operand operation applied, including those inside function
    // arguments and variables and one that failed; empty when none was applied.
    std::optional<operation> last_operation;

    [[nodiscard]] const extended* value() const noexcept { return std::get_if<extended>(&result); }
    [[nodiscard]] const evaluation_failure* failure() const noexcept
    {
        return std::get_if<evaluation_failure>(&result);
    }
};

}  // namespace cad_cal

#pragma once
// The expression engine. One evaluation runs:
//   text -> clean (blanks out, "mod" -> '%', "yroot" -> '#')
//        -> "=" handling (trailing "=" dropped; name=expression defines a variable)
//        -> tokenize   (numbers and operators; each function call and variable is
//                       evaluated on the spot by a nested evaluation and becomes a number)
//        -> to_postfix (two precedence levels, every operator left-associative)
//        -> run_postfix (operand stack) -> value.
// Failures never throw: engine_error sets engine_failed, and every stage stops at once.
// The failure reaches the caller either as a value (evaluate returns an evaluation) or
// as one message handed to the handler (evaluate_expression, apply_function); both run
// the same stages.

#include "arithmetic.h"
#include "evaluation.h"
#include "messages.h"
#include "number_text.h"
#include "numeric.h"
#include "text_limits.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cad_cal {

// One element of an expression: a number, an operator character or the end marker '@'.
struct TToken {
    bool is_operand = false;
    char op = '\0';  // '#' root, '%' remainder, "()*+-/^", '@' end; '\0' for operands
    extended value = 0;
};

// A named stored formula: every reference evaluates its expression again.
struct TVariable {
    std::string name;        // at most 8 bytes
    std::string expression;  // cleaned text, at most 255 bytes
    extended value = 0;      // value of the last successful evaluation
};

// Angle units of the trigonometric functions (angle_unit); any other value acts as radians.
inline constexpr std::int32_t angle_degrees = 0;
inline constexpr std::int32_t angle_radians = 1;
inline constexpr std::int32_t angle_gradians = 2;

class Engine {
public:
    // Limits that are part of the behaviour (text_limits.h says why they are what they are).
    static constexpr std::size_t max_working_text = working_text_capacity;  // bytes after cleaning
    static constexpr std::size_t max_tokens = token_list_capacity;          // before the end marker
    static constexpr std::size_t stack_capacity = token_stack_capacity;     // per token stack
    static constexpr std::size_t scan_buffer = number_scan_buffer;  // bytes of a number or name kept by the scan
    static constexpr std::size_t max_number_text = number_text_capacity;
    static constexpr std::size_t max_name = name_capacity;  // bytes of one name
    static constexpr std::size_t variable_name_length = 8;
    static constexpr std::size_t variable_expression_length = 255;
    static constexpr int max_nesting_depth = nesting_capacity;  // nested evaluations in a chain
    static constexpr long max_nested_evaluations = 100000;  // per top-level evaluation

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Receives each failure message (UTF-8). Without a handler messages are dropped.
    void set_message_handler(std::function<void(const std::string&)> handler);

    // Evaluates text; true with the result in value, or false with engine_failed set
    // (value is then unspecified) after handing the message, if any, to the handler.
    bool evaluate_expression(const std::string& text, extended& value);

    // Evaluates text and returns everything it did as a value: the number or the
    // failure with its message, and the last two-operand operation it applied at its
    // own level. The
    // handler hears nothing of it. The public fields below follow it as they follow
    // evaluate_expression, so that callers of either see one engine.
    [[nodiscard]] evaluation evaluate(std::string_view text);

    // One of the 26 built-in functions by name (any letter case). On failure reports
    // the message, leaves engine_failed set and returns 0.
    extended apply_function(const std::string& name, extended x);

    // The deepest nesting and the number of nested evaluations that the last top-level
    // evaluation reached (0 for a text without calls or variables). Diagnostics: they
    // show that the bounds below held.
    [[nodiscard]] int deepest_nesting() const noexcept { return deepest_nesting_; }
    [[nodiscard]] long nested_evaluations() const noexcept { return nested_evaluations_; }

    // The defined variables in order of definition; a redefinition keeps its place.
    [[nodiscard]] const std::vector<TVariable>& variables() const noexcept { return variable_list_; }

    bool engine_failed = false;
    char last_operator = '\0';  // operator of the last two-operand operation evaluated
    extended last_operand = 0;  // its right-hand operand
    std::int32_t angle_unit = angle_degrees;

private:
    struct workspace;
    struct token_stack;

    void engine_error(engine_message code, std::string_view detail = {});
    bool evaluate_working_text(std::string working, extended& value);

    void tokenize(std::string_view text, std::vector<TToken>& infix);
    bool append_token(std::vector<TToken>& list, const TToken& token);
    std::size_t scan_number(std::string_view text, std::size_t pos, std::vector<TToken>& infix);
    std::size_t scan_name(std::string_view text, std::size_t pos, std::vector<TToken>& infix);

    void to_postfix(const std::vector<TToken>& infix, std::vector<TToken>& postfix, token_stack& operators);
    extended run_postfix(const std::vector<TToken>& postfix, token_stack& operands);
    extended apply_operator(char op, extended left, extended right);
    void push_token(token_stack& stack, const TToken& token);
    TToken peek_token(const token_stack& stack);
    void drop_token(token_stack& stack);
    TToken pop_token(token_stack& stack);

    extended evaluate_variable(TVariable v);
    TVariable* find_variable(std::string_view name);
    void replace_variable(const TVariable& v);
    void set_variable_value(const TVariable& v);

    workspace& workspace_at(int depth);

    std::function<void(const std::string&)> message_handler_;
    // Set while evaluate runs: the failure goes into its result instead.
    bool handler_muted_ = false;
    // What the current top-level evaluation reported and applied last; evaluate
    // returns them.
    std::optional<engine_report> report_;
    std::optional<operation> last_operation_;
    bool called_at_own_level_ = false;
    // In order of definition and searched from the newest; names are unique ignoring
    // letter case, since a definition of a known name changes its entry.
    std::vector<TVariable> variable_list_;
    // Nesting of evaluate_expression inside one top-level call.
    int nesting_depth_ = 0;
    int deepest_nesting_ = 0;
    long nested_evaluations_ = 0;
    // Token lists and stacks per nesting depth, kept between calls so that an
    // evaluation allocates nothing once the engine is warm.
    std::vector<std::unique_ptr<workspace>> workspaces_;
};

}  // namespace cad_cal

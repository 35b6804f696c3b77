#pragma once
// The calculator panel's state and the logic of its keys, without any widget.
//
//   key handler -> fields (input_text, expr_text, input_state, ...) -> calc_display
//                \-> cad_cal::Engine::evaluate (expression texts, functions)
//                    -> cad_cal::evaluation: the value (-> format_number) or the
//                       failure's message, and the operation a repeated "=" repeats
//
// A typed entry is kept as text and handed to the engine as typed. A computed entry
// (a result, an intermediate value, a function or 1/x result, pi, a recalled value)
// also keeps its 80-bit value: the keys that continue from it use the value, and
// write it into the expression as the shortest text that reads back exactly, since
// the entry line shows it rounded. A message, the overflow text or a NAN/INF text on
// the entry line is the failure state: only the keys that start a new calculation,
// C, MC and the mode keys act until it ends. A typed text the keys must read as a number
// and cannot (a lone "-") throws cad_cal::conversion_error out of the key; the
// calculator::press shows the error box.
//
// Files: keypad_entry.cpp number entry, the clear keys, ± and F-E; keypad_operators.cpp
// operators, parentheses and "="; keypad_functions.cpp function keys, Inv, π, 1/x and
// the angle units; keypad_memory.cpp the memory keys and recalled values;
// keypad_operand.cpp evaluation, the failure state and where the entry stands.

#include "cad_cal.h"
#include "history/history.h"
#include "keypad/calc_display.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class memory_register;

// The entry state; the numeric codes are part of the behaviour other panels share.
enum class entry_state : std::uint8_t {
    state_ready = 0,     // nothing typed: the next digit starts a new entry
    state_typing = 1,    // a number is being typed
    state_operator = 2,  // an operator was just appended; another one replaces it
    state_result = 3,    // "=" ran: the entry shows its result or the engine's message
    state_function = 4,  // a function key ran: a digit restores expr_backup first
    state_constant = 5,  // a constant, recalled or reciprocal value waits as an operand
};

// What the entry stands for in the expression right after the last key that acted.
// Except for pending, the entry's text stands in expr_text between span_start_ and
// span_end_; the keys that continue from it (a function key, 1/x, ±, ")") wrap or
// close that text instead of appending the entry a second time. Keys that change
// neither the entry nor the expression keep the record.
enum class entry_record : std::uint8_t {
    pending,           // not in the expression (typed, constant, result, after an operator)
    closed_group,      // a group a ")" closed; the entry shows its value
    appended_call,     // a function call appended to a non-empty expression
    call_on_empty,     // a function call that makes up the whole expression
};

// The functions of the function keys, by the names the engine knows; pi and two_pi
// are the constants of the pi key and never reach the engine.
inline constexpr std::string_view name_pi = "api";
inline constexpr std::string_view name_two_pi = "twopi";

class calc_keypad {
public:
    static constexpr std::string_view operator_chars = "+-*/^#%";

    calc_keypad(cad_cal::Engine& engine, calc_display& display);

    // Number entry and the F-E switch.
    void digit_key(int digit);
    void point_key();
    void backspace_key();
    void ce_key();
    void c_key();
    void negate_key();
    void exp_key();
    void fe_key();  // may throw cad_cal::conversion_error after switching

    // Operators (op is one of operator_chars), parentheses and equals.
    void operator_key(char op);
    void left_paren_key();
    void right_paren_key();
    void equals_key();

    // Function keys. function_key takes the engine's name ("sqrt", "log", ...) and is
    // what the keys without Inv use; inv_function_key is the shared handler of the ten
    // keys that Inv relabels, given the key's names for Inv off and on.
    void function_key(std::string_view name);
    void inv_function_key(std::string_view name_off, std::string_view name_on);
    void inv_key();
    void reciprocal_key();
    void percent_key();
    void angle_unit_key(std::int32_t unit);

    // Memory keys of this panel, on the register both panels share. MS, M+ and M-
    // return whether they acted on the register (not on a plain "0", nor in the
    // failure state), and throw cad_cal::conversion_error for a typed entry that is
    // no number.
    void mc_key(memory_register& memory);
    bool ms_key(memory_register& memory);
    bool m_plus_key(memory_register& memory);
    bool m_minus_key(memory_register& memory);
    void mr_key(const memory_register& memory);

    // A value recalled from elsewhere (the memory, the history) becomes the entry and
    // waits as an operand.
    void recall(cad_cal::extended value);

    // The calculation the last successful "=" finished, once: what it evaluated and
    // its result as shown. Empty after any other key, and after a failed "=".
    [[nodiscard]] std::optional<history_row> take_equation() { return std::exchange(equation_, std::nullopt); }

    // Typing went on elsewhere (on the statistics panel): a number being typed here
    // ends and waits as a pending operand (as after MS), so that the next digit starts
    // a new entry instead of continuing one the user has long left.
    void end_typing() { keep_entry_as_operand(); }

    // The text "=" would evaluate now: the expression, the entry where it does not
    // stand in it already, and the parentheses still open. Empty in the failure state.
    [[nodiscard]] std::string pending_text() const;
    // The first bound of the engine that evaluating pending_text() would pass; a key
    // that leads there is refused (calculator::press puts the keypad back).
    [[nodiscard]] std::optional<cad_cal::limit_excess> exceeded_limit() const;
    // The keypad as an earlier copy of it stood, with the engine's angle unit of that
    // moment, shown again on every line and switch.
    void put_back(const calc_keypad& earlier, std::int32_t angle_unit);

    // Every field alike, the engine's angle unit aside: whether a key changed the keypad.
    friend bool operator==(const calc_keypad&, const calc_keypad&) = default;

    // The state, readable for the window and for tests. Keys change it.
    [[nodiscard]] const std::string& input_text() const noexcept { return input_text_; }
    [[nodiscard]] const std::string& expr_text() const noexcept { return expr_text_; }
    [[nodiscard]] const std::string& expr_backup() const noexcept { return expr_backup_; }
    [[nodiscard]] entry_state input_state() const noexcept { return input_state_; }
    [[nodiscard]] char last_op() const noexcept { return last_op_; }
    [[nodiscard]] bool entry_is_result() const noexcept { return entry_is_result_; }
    [[nodiscard]] cad_cal::extended last_result() const noexcept { return last_result_; }
    [[nodiscard]] bool fe_mode() const noexcept { return fe_mode_; }
    [[nodiscard]] std::int32_t angle_unit() const noexcept { return engine_->angle_unit; }
    [[nodiscard]] bool inv_mode() const noexcept { return inv_mode_; }
    [[nodiscard]] int open_parens() const noexcept { return open_parens_; }
    [[nodiscard]] int closed_parens() const noexcept { return closed_parens_; }
    [[nodiscard]] entry_record record() const noexcept { return record_; }
    // The value of a computed entry; empty while the entry is typed text or a failure.
    [[nodiscard]] std::optional<cad_cal::extended> entry_value() const noexcept { return entry_value_; }
    // True while the entry shows a failure text.
    [[nodiscard]] bool in_failure() const noexcept { return failed_; }

    // The operation a "=" on an empty expression repeats with the entry on the left:
    // the last two-operand operation of the user's own evaluations ("=" and the
    // intermediate "+" and "-"), not of those the keypad runs aside (function keys,
    // 1/x, ")", the angle units). Empty at start-up and after C; only "+-*/" repeat.
    [[nodiscard]] const std::optional<cad_cal::operation>& repeated_operation() const noexcept
    {
        return repeated_operation_;
    }
    // Sets it from outside. No key sequence leaves an operation whose repeat fails (a
    // division by zero: the evaluation that divided failed, and its failure ends only
    // by starting over), yet the repeat handles one; checks of that need to set it.
    void set_repeated_operation(std::optional<cad_cal::operation> operation) noexcept
    {
        repeated_operation_ = operation;
    }

private:
    void refresh_input() { display_->show_input(input_text_); }
    void refresh_expr() { display_->show_expr(expr_text_); }
    void clear_expr();
    void restore_expr_backup();
    [[nodiscard]] std::string formatted(cad_cal::extended value) const;
    [[nodiscard]] std::size_t exponent_position() const noexcept;

    // Evaluations and the failure state (keypad_operand.cpp).
    [[nodiscard]] std::optional<cad_cal::extended> evaluate(const std::string& text);
    [[nodiscard]] std::optional<cad_cal::extended> evaluate_aside(const std::string& text);
    [[nodiscard]] std::optional<cad_cal::extended> settle(const cad_cal::evaluation& outcome);
    void show_message(std::string_view text);
    bool show_value(cad_cal::extended value);
    void enter_failure();
    void reset_calculation();
    void leave_failure();

    // The entry as an operand, and where it stands in the expression (keypad_operand.cpp).
    [[nodiscard]] std::string operand_text() const;
    [[nodiscard]] std::string checked_operand_text() const;
    [[nodiscard]] std::optional<cad_cal::extended> entry_number() const;
    void begin_operand();
    void negate_typed_text();
    void negate_where_it_stands();
    void set_span(std::size_t start) noexcept;
    void replace_span(std::string_view text);
    void wrap_span(std::string_view before, std::string_view after);

    void enter_constant(cad_cal::extended value);
    void apply_function_key(std::string_view name);
    void apply_to_entry(const std::string& before, const std::string& after);
    void append_call(const std::string& call);
    void set_inv_mode(bool on);
    void write_angle_calls_as_values(std::string& text, bool keeps_span);
    [[nodiscard]] std::optional<cad_cal::extended> repeat_operation(cad_cal::operation operation,
                                                                    cad_cal::extended left);
    void repeat_or_show_entry();
    void take_entry_as_left_operand();
    [[nodiscard]] std::size_t opening_parenthesis_of_last_group() const noexcept;
    [[nodiscard]] std::optional<std::size_t> operator_before(std::size_t end) const noexcept;
    [[nodiscard]] std::size_t start_of_level(std::size_t end) const noexcept;
    [[nodiscard]] bool typing_exponent_sign() const noexcept;
    void set_exponent_sign(char sign);
    void keep_entry_as_operand();

    // Pointers rather than references, so that a keypad can be copied and assigned
    // back whole: a key the calculator refuses leaves it as it was before the key.
    cad_cal::Engine* engine_;
    calc_display* display_;

    std::string input_text_ = "0";
    std::string expr_text_;
    std::string expr_backup_;
    entry_state input_state_ = entry_state::state_ready;
    char last_op_ = ' ';
    bool entry_is_result_ = true;
    cad_cal::extended last_result_ = 0;
    bool fe_mode_ = false;
    bool inv_mode_ = false;
    int open_parens_ = 0;
    int closed_parens_ = 0;
    entry_record record_ = entry_record::pending;
    // Where the entry's text stands in expr_text_ while record_ is not pending.
    std::size_t span_start_ = 0;
    std::size_t span_end_ = 0;
    std::optional<cad_cal::extended> entry_value_;
    bool failed_ = false;
    // Right after Exp and until the exponent's first digit: "+" and "-" set the
    // exponent's sign then, as ± does, so that typing 6.626e-34 means what it says.
    bool exponent_awaiting_digit_ = false;
    std::optional<cad_cal::operation> repeated_operation_;
    std::optional<history_row> equation_;
};

#pragma once
// The calculator panel's state and the logic of its keys, without any widget.
//
//   key handler -> fields (input_text, expr_text, input_state, ...) -> calc_display
//                \-> cad_cal::Engine (expression texts, functions) -> format_number
//
// The entry is kept as text and handed to the engine inside expression texts built
// by the operator, parenthesis and function keys. A text the keys must read as a
// number and cannot (an engine message under F-E) throws cad_cal::conversion_error
// out of the key; calculator::press shows the error box.
//
// Files: keypad_entry.cpp number entry, the clear keys, ± and F-E; keypad_operators.cpp
// operators, parentheses and "="; keypad_functions.cpp function keys, Inv, π, 1/x and
// the angle units; keypad_memory.cpp the memory keys.

#include "cad_cal.h"
#include "calc_display.h"
#include "history.h"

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
// Keys that change neither the entry's value nor the expression keep it.
enum class entry_record : std::uint8_t {
    pending,           // not in the expression (typed, constant, result, after an operator)
    closed_group,      // a ")" appended it, parentheses still open
    whole_expression,  // the value of the whole expression: a final ")" or a wrapping function key
    appended_call,     // a function call appended to a non-empty expression: recorded_call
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
    void angle_unit_key(std::int32_t unit);

    // Memory keys of this panel, on the register both panels share. MS, M+ and M-
    // throw cad_cal::conversion_error for an entry that is no number.
    void mc_key(memory_register& memory);
    void ms_key(memory_register& memory);
    void m_plus_key(memory_register& memory);
    void m_minus_key(memory_register& memory);
    void mr_key(const memory_register& memory);

    // A value recalled from elsewhere (the memory, the history) becomes the entry and
    // waits as an operand.
    void recall(cad_cal::extended value);

    // The calculation the last successful "=" finished, once: what it evaluated and
    // its result as shown. Empty after any other key, and after a failed "=".
    [[nodiscard]] std::optional<history_row> take_equation() { return std::exchange(equation_, std::nullopt); }

    // The engine's messages arrive here: they replace the entry.
    void show_message(std::string_view text);

    // Typing went on elsewhere (on the statistics panel): a number being typed here
    // ends and waits as a pending operand (as after MS), so that the next digit starts
    // a new entry instead of continuing one the user has long left.
    void end_typing() { keep_entry_as_operand(); }

    // The state, readable for the window and for tests. Keys change it.
    [[nodiscard]] const std::string& input_text() const noexcept { return input_text_; }
    [[nodiscard]] const std::string& expr_text() const noexcept { return expr_text_; }
    [[nodiscard]] const std::string& expr_backup() const noexcept { return expr_backup_; }
    [[nodiscard]] entry_state input_state() const noexcept { return input_state_; }
    [[nodiscard]] char last_op() const noexcept { return last_op_; }
    [[nodiscard]] bool entry_is_result() const noexcept { return entry_is_result_; }
    [[nodiscard]] cad_cal::extended last_result() const noexcept { return last_result_; }
    [[nodiscard]] bool fe_mode() const noexcept { return fe_mode_; }
    [[nodiscard]] bool inv_mode() const noexcept { return inv_mode_; }
    [[nodiscard]] int open_parens() const noexcept { return open_parens_; }
    [[nodiscard]] int closed_parens() const noexcept { return closed_parens_; }
    [[nodiscard]] entry_record record() const noexcept { return record_; }

private:
    void refresh_input() { display_.show_input(input_text_); }
    void refresh_expr() { display_.show_expr(expr_text_); }
    void clear_expr();
    void restore_expr_backup();
    [[nodiscard]] std::string formatted(cad_cal::extended value) const;
    [[nodiscard]] bool evaluate(const std::string& text, cad_cal::extended& value);
    void wrap_negative_entry();
    [[nodiscard]] std::size_t exponent_position() const noexcept;
    void enter_constant(cad_cal::extended value);
    void apply_function_key(std::string_view name);
    void record_call(const std::string& call);
    void set_inv_mode(bool on);
    [[nodiscard]] bool repeat_operation(char op, cad_cal::extended a, cad_cal::extended b,
                                        cad_cal::extended& value);
    void evaluate_whole_expression();
    void keep_entry_as_operand();

    cad_cal::Engine& engine_;
    calc_display& display_;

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
    std::string recorded_call_;  // the call text while record_ is appended_call
    std::optional<history_row> equation_;
};

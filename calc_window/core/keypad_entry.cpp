// Number entry, the clear keys and the F-E switch, and the helpers every key shares.

#include "calc_keypad.h"

#include "number_format.h"
#include "text_util.h"

calc_keypad::calc_keypad(cad_cal::Engine& engine, calc_display& display) : engine_(engine), display_(display) {}

void calc_keypad::show_message(std::string_view text)
{
    input_text_ = std::string(text);
    refresh_input();
}

void calc_keypad::clear_expr()
{
    expr_text_.clear();
    expr_backup_.clear();
    refresh_expr();
    open_parens_ = 0;
    closed_parens_ = 0;
}

// A new operand typed after a function key replaces the function's record.
void calc_keypad::restore_expr_backup()
{
    expr_text_ = expr_backup_;
    refresh_expr();
}

std::string calc_keypad::formatted(cad_cal::extended value) const
{
    return format_number(value, fe_mode_);
}

bool calc_keypad::evaluate(const std::string& text, cad_cal::extended& value)
{
    return engine_.evaluate_expression(text, value);
}

// The position of the exponent's "e" (only the lower-case one counts), or npos.
std::size_t calc_keypad::exponent_position() const noexcept
{
    return input_text_.find('e');
}

void calc_keypad::digit_key(int digit)
{
    const char d = static_cast<char>('0' + digit);
    if (input_state_ == entry_state::state_function) restore_expr_backup();
    record_ = entry_record::pending;

    const std::size_t e = exponent_position();
    if (input_state_ != entry_state::state_typing) {
        input_text_.assign(1, d);
    } else if (e == std::string::npos) {
        if (input_text_ == "0") input_text_.assign(1, d);
        else input_text_.push_back(d);
    } else {
        // Typing the exponent: its sign stays, at most four digits.
        const std::size_t head_length = std::min(e + 2, input_text_.size());
        std::string exponent_digits = input_text_.substr(head_length);
        if (exponent_digits.size() == 4) return;
        if (exponent_digits == "0") exponent_digits.assign(1, d);
        else exponent_digits.push_back(d);
        input_text_ = input_text_.substr(0, head_length) + exponent_digits;
    }
    input_state_ = entry_state::state_typing;
    entry_is_result_ = false;
    refresh_input();
}

void calc_keypad::point_key()
{
    if (input_state_ == entry_state::state_function) restore_expr_backup();
    if (input_state_ != entry_state::state_typing) {
        input_text_ = "0";
        record_ = entry_record::pending;
    }
    if (input_text_.find('.') != std::string::npos) return;
    input_text_.push_back('.');
    refresh_input();
    input_state_ = entry_state::state_typing;
}

void calc_keypad::backspace_key()
{
    if (input_state_ != entry_state::state_typing || input_text_ == "0") return;
    const std::size_t e = exponent_position();
    if (e == std::string::npos) {
        // An engine message that a digit was appended to can hold Chinese text.
        cad_cal::remove_last_utf8_character(input_text_);
        if (input_text_.empty()) input_text_ = "0";
    } else {
        const std::size_t head_length = std::min(e + 2, input_text_.size());
        if (input_text_.substr(head_length) == "0") {
            input_text_.erase(e, 3);  // "e", the sign and the "0": the mantissa remains
        } else {
            input_text_.pop_back();
            if (input_text_.size() <= head_length) input_text_.push_back('0');
        }
    }
    refresh_input();
}

void calc_keypad::ce_key()
{
    input_text_ = "0";
    record_ = entry_record::pending;
    refresh_input();
}

void calc_keypad::c_key()
{
    input_text_ = "0";
    refresh_input();
    clear_expr();
    input_state_ = entry_state::state_ready;
    last_op_ = ' ';
    engine_.last_operator = ' ';
    engine_.last_operand = 0;
    entry_is_result_ = true;
    last_result_ = 0;
    record_ = entry_record::pending;
    recorded_call_.clear();
    if (fe_mode_) fe_key();
}

void calc_keypad::negate_key()
{
    if (input_text_ == "0") return;
    record_ = entry_record::pending;
    const std::size_t e = exponent_position();
    if (e != std::string::npos) {
        // With an exponent the key changes the exponent's sign.
        if (e + 1 < input_text_.size()) input_text_[e + 1] = input_text_[e + 1] == '-' ? '+' : '-';
    } else if (!input_text_.empty() && input_text_.front() == '-') {
        input_text_.erase(0, 1);
    } else {
        input_text_.insert(0, 1, '-');
    }
    refresh_input();
}

void calc_keypad::exp_key()
{
    if (input_state_ != entry_state::state_typing || exponent_position() != std::string::npos) return;
    input_text_ += "e+0";
    refresh_input();
}

void calc_keypad::fe_key()
{
    fe_mode_ = !fe_mode_;
    display_.show_fe_mode(fe_mode_);
    if (input_text_.empty()) return;
    // Throws for an entry that is no number (a message); the switch has changed.
    const cad_cal::extended value = cad_cal::text_to_number(input_text_);
    input_text_ = formatted(value);
    refresh_input();
}

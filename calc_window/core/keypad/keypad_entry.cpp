// Number entry, the clear keys and the F-E switch.

#include "keypad/calc_keypad.h"

#include "text_util.h"

#include <algorithm>

void calc_keypad::digit_key(int digit)
{
    const char d = static_cast<char>('0' + digit);
    leave_failure();
    if (input_state_ != entry_state::state_typing) {
        begin_operand();
        input_text_.assign(1, d);
    } else if (const std::size_t e = exponent_position(); e == std::string::npos) {
        if (input_text_ == "0") input_text_.assign(1, d);
        else input_text_.push_back(d);
        entry_value_.reset();  // F-E may have reformatted the typed number
    } else {
        // Typing the exponent: its sign stays, at most four digits.
        const std::size_t head_length = std::min(e + 2, input_text_.size());
        std::string exponent_digits = input_text_.substr(head_length);
        if (exponent_digits.size() == 4) return;
        if (exponent_digits == "0") exponent_digits.assign(1, d);
        else exponent_digits.push_back(d);
        input_text_ = input_text_.substr(0, head_length) + exponent_digits;
        entry_value_.reset();
        exponent_awaiting_digit_ = false;
    }
    input_state_ = entry_state::state_typing;
    entry_is_result_ = false;
    refresh_input();
}

void calc_keypad::point_key()
{
    leave_failure();
    if (input_state_ != entry_state::state_typing) {
        begin_operand();
        input_text_ = "0";
    } else if (input_text_.find('.') != std::string::npos || exponent_position() != std::string::npos) {
        // A point inside an exponent would make a text no evaluation can read.
        return;
    }
    input_text_.push_back('.');
    entry_value_.reset();
    refresh_input();
    input_state_ = entry_state::state_typing;
}

void calc_keypad::backspace_key()
{
    if (failed_ || input_state_ != entry_state::state_typing || input_text_ == "0") return;
    const std::size_t e = exponent_position();
    if (e == std::string::npos) {
        cad_cal::remove_last_utf8_character(input_text_);
        if (input_text_.empty()) input_text_ = "0";
    } else {
        const std::size_t head_length = std::min(e + 2, input_text_.size());
        if (input_text_.substr(head_length) == "0") {
            input_text_.erase(e, 3);  // "e", the sign and the "0": the mantissa remains
        } else {
            input_text_.pop_back();
            if (input_text_.size() <= head_length) {
                // Back to the exponent as Exp wrote it: its sign can be typed again.
                input_text_.push_back('0');
                exponent_awaiting_digit_ = true;
            }
        }
    }
    entry_value_.reset();
    refresh_input();
}

void calc_keypad::ce_key()
{
    if (failed_) {
        reset_calculation();
        return;
    }
    if (record_ != entry_record::pending || input_state_ == entry_state::state_function) {
        // The entry stood in the expression: the cleared entry is a new operand 0, which
        // replaces a function call and multiplies a group, as a typed 0 would.
        begin_operand();
        input_state_ = entry_state::state_typing;
    }
    input_text_ = "0";
    entry_value_.reset();
    refresh_input();
}

void calc_keypad::c_key()
{
    reset_calculation();
    if (fe_mode_) fe_key();
}

void calc_keypad::negate_key()
{
    if (failed_) return;
    if (entry_value_ ? *entry_value_ == 0 : input_text_ == "0") return;
    const std::size_t e = exponent_position();
    if (input_state_ == entry_state::state_typing && e != std::string::npos) {
        // While an exponent is being typed the key changes the exponent's sign.
        if (e + 1 < input_text_.size()) input_text_[e + 1] = input_text_[e + 1] == '-' ? '+' : '-';
        entry_value_.reset();
    } else if (record_ != entry_record::pending) {
        negate_where_it_stands();
        refresh_expr();
    } else if (entry_value_) {
        // A computed value is negated, not its text: the sign of a shown exponent is
        // no sign of the value.
        entry_value_ = -*entry_value_;
        input_text_ = formatted(*entry_value_);
    } else {
        negate_typed_text();
    }
    refresh_input();
}

void calc_keypad::exp_key()
{
    if (failed_ || input_state_ != entry_state::state_typing || exponent_position() != std::string::npos) return;
    input_text_ += "e+0";
    entry_value_.reset();
    exponent_awaiting_digit_ = true;
    refresh_input();
}

// Right after Exp (or after Backspace took the exponent's digits), while the entry is
// still being typed.
bool calc_keypad::typing_exponent_sign() const noexcept
{
    return exponent_awaiting_digit_ && input_state_ == entry_state::state_typing &&
           exponent_position() != std::string::npos;
}

// The exponent's sign as typed: "-" makes it negative, "+" positive, whatever it was.
void calc_keypad::set_exponent_sign(char sign)
{
    const std::size_t e = exponent_position();
    if (e + 1 < input_text_.size()) input_text_[e + 1] = sign;
    entry_value_.reset();
    refresh_input();
}

void calc_keypad::fe_key()
{
    fe_mode_ = !fe_mode_;
    display_->show_fe_mode(fe_mode_);
    // A failure text stays as it is; it is no number to show in the other form.
    if (failed_ || input_text_.empty()) return;
    // Throws for a typed text that is no number (a lone "-"); the switch has changed.
    // The value is kept, so that switching back shows what switching lost (a small
    // value that fixed form rounds to 0).
    const cad_cal::extended value = entry_value_ ? *entry_value_ : cad_cal::text_to_number(input_text_);
    input_text_ = formatted(value);
    entry_value_ = value;
    exponent_awaiting_digit_ = false;
    refresh_input();
}

// The function keys, Inv, the pi key, 1/x and the angle units.

#include "calc_keypad.h"

namespace {
// pi rounded to the 64-bit significand, and exactly twice that.
constexpr cad_cal::extended pi_constant = cad_cal::pi;
constexpr cad_cal::extended two_pi_constant = 2 * cad_cal::pi;
}  // namespace

void calc_keypad::set_inv_mode(bool on)
{
    inv_mode_ = on;
    display_.show_inv_mode(on);
}

void calc_keypad::inv_key()
{
    set_inv_mode(!inv_mode_);
}

void calc_keypad::angle_unit_key(std::int32_t unit)
{
    engine_.angle_unit = unit;
}

void calc_keypad::inv_function_key(std::string_view name_off, std::string_view name_on)
{
    input_state_ = entry_state::state_function;
    const std::string_view name = inv_mode_ ? name_on : name_off;
    // Inv serves one press, whether or not the function then succeeds.
    if (inv_mode_) set_inv_mode(false);
    if (name == name_pi) {
        enter_constant(pi_constant);
    } else if (name == name_two_pi) {
        enter_constant(two_pi_constant);
    } else {
        apply_function_key(name);
    }
}

void calc_keypad::function_key(std::string_view name)
{
    apply_function_key(name);
}

void calc_keypad::enter_constant(cad_cal::extended value)
{
    input_text_ = formatted(value);
    refresh_input();
    if (record_ == entry_record::appended_call) {
        // The constant replaces the function's operand, as a typed digit would.
        restore_expr_backup();
    } else if (entry_is_result_) {
        clear_expr();
    }
    record_ = entry_record::pending;
    entry_is_result_ = false;
    input_state_ = entry_state::state_constant;
}

// The expression is the part from before the first call, a blank and the call.
void calc_keypad::record_call(const std::string& call)
{
    expr_text_ = expr_backup_ + " " + call;
    recorded_call_ = call;
}

void calc_keypad::apply_function_key(std::string_view name)
{
    const std::string function(name);
    // Right after a call appended to the expression, a new function applies to that
    // call, so chains such as 2 + 9 sqrt sqrt stay in the expression once.
    const bool chain = record_ == entry_record::appended_call;
    const std::string call = function + "(" + (chain ? recorded_call_ : input_text_) + ")";
    cad_cal::extended value = 0;
    if (!evaluate(call, value)) {
        record_ = entry_record::pending;
        return;
    }
    input_text_ = formatted(value);
    refresh_input();

    if (chain) {
        record_call(call);  // expr_backup_ keeps the expression from before the chain
    } else {
        expr_backup_ = expr_text_;
        if (!entry_is_result_) {
            record_ = expr_text_.empty() ? entry_record::call_on_empty : entry_record::appended_call;
            record_call(call);
        } else if (!expr_text_.empty()) {
            // The entry showed the whole expression's value: the function wraps it all.
            expr_text_ = function + "(" + expr_text_ + ")";
            record_ = entry_record::whole_expression;
        } else {
            record_ = entry_record::pending;
        }
    }
    refresh_expr();
    entry_is_result_ = true;
    input_state_ = entry_state::state_function;
}

void calc_keypad::reciprocal_key()
{
    input_state_ = entry_state::state_constant;
    const entry_record record = record_;
    record_ = entry_record::pending;
    cad_cal::extended value = 0;

    if (record == entry_record::appended_call) {
        // The reciprocal of the call just appended replaces that call.
        const std::string call = "1/(" + recorded_call_ + ")";
        if (!evaluate(call, value)) return;
        input_text_ = formatted(value);
        refresh_input();
        record_call(call);
        refresh_expr();
        record_ = entry_record::appended_call;
    } else if (record == entry_record::call_on_empty || record == entry_record::whole_expression) {
        // The entry is the value of the whole expression: the reciprocal wraps it.
        if (!evaluate("1/(" + input_text_ + ")", value)) return;
        input_text_ = formatted(value);
        refresh_input();
        expr_backup_ = expr_text_;
        expr_text_ = "1/(" + expr_text_ + ")";
        refresh_expr();
        record_ = entry_record::whole_expression;
    } else {
        // A pending operand stays pending: the expression does not change.
        if (!evaluate("1/(" + input_text_ + ")", value)) return;
        input_text_ = formatted(value);
        refresh_input();
        return;
    }
    entry_is_result_ = true;
    input_state_ = entry_state::state_function;
}

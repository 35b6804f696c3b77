// The function keys, Inv, the pi key, 1/x and the angle units.

#include "keypad/calc_keypad.h"

#include "formatting/number_format.h"
#include "keypad/angle_calls.h"

#include <cmath>

namespace {
// pi rounded to the 64-bit significand, and exactly twice that.
constexpr cad_cal::extended pi_constant = cad_cal::pi;
constexpr cad_cal::extended two_pi_constant = 2 * cad_cal::pi;
}  // namespace

void calc_keypad::set_inv_mode(bool on)
{
    inv_mode_ = on;
    display_->show_inv_mode(on);
}

void calc_keypad::inv_key()
{
    set_inv_mode(!inv_mode_);
}

void calc_keypad::angle_unit_key(std::int32_t unit)
{
    // The calls already written showed their values in the unit set until now; the
    // engine would read them again in the new one.
    if (unit != engine_->angle_unit) {
        write_angle_calls_as_values(expr_text_, true);
        write_angle_calls_as_values(expr_backup_, false);
        refresh_expr();
    }
    engine_->angle_unit = unit;
}

// Each call of a unit-dependent function becomes the exact text of its value in the
// current unit; the entry's record (keeps_span) follows the text it stands for.
void calc_keypad::write_angle_calls_as_values(std::string& text, bool keeps_span)
{
    const std::vector<text_range> calls = angle_unit_calls(text);
    if (calls.empty()) return;
    // These evaluations are the keypad's own: they change neither the entry nor the
    // operation a repeated "=" repeats, whatever the engine reports.
    // From the last call back, so that the ranges of the earlier ones stay valid.
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        const cad_cal::evaluation outcome = engine_->evaluate(text.substr(call->start, call->end - call->start));
        const cad_cal::extended* value = outcome.value();
        if (value == nullptr || !std::isfinite(*value)) {
            continue;  // it failed when it was written too, and "=" will say so again
        }
        std::string written = exact_text(*value);
        if (written.front() == '-') written = "(" + written + ")";
        text.replace(call->start, call->end - call->start, written);
        if (keeps_span && record_ != entry_record::pending) {
            span_start_ = position_after_replacing(span_start_, *call, written.size(), false);
            span_end_ = position_after_replacing(span_end_, *call, written.size(), true);
        }
    }
}

void calc_keypad::inv_function_key(std::string_view name_off, std::string_view name_on)
{
    const std::string_view name = inv_mode_ ? name_on : name_off;
    const bool constant = name == name_pi || name == name_two_pi;
    // In the failure state only the constants act (they start over); the functions
    // do nothing at all, so Inv stays on for later.
    if (failed_ && !constant) return;
    // Inv serves one press, whether or not the function then succeeds.
    if (inv_mode_) set_inv_mode(false);
    if (name == name_pi) {
        enter_constant(pi_constant);
    } else if (name == name_two_pi) {
        enter_constant(two_pi_constant);
    } else {
        apply_function_key(name);
        // These keys are in the function state whether or not the function succeeded.
        input_state_ = entry_state::state_function;
    }
}

void calc_keypad::function_key(std::string_view name)
{
    apply_function_key(name);
}

// pi and 2pi are the next operand: they replace a function call the entry stood for,
// multiply a ")" group, and follow an operator key as a typed number would.
void calc_keypad::enter_constant(cad_cal::extended value)
{
    leave_failure();
    begin_operand();
    show_value(value);
    entry_is_result_ = false;
    input_state_ = entry_state::state_constant;
}

// A call appended after the expression (or making it up): the entry now stands for it.
void calc_keypad::append_call(const std::string& call)
{
    expr_backup_ = expr_text_;
    record_ = expr_text_.empty() ? entry_record::call_on_empty : entry_record::appended_call;
    expr_text_ += " ";
    const std::size_t start = expr_text_.size();
    expr_text_ += call;
    set_span(start);
}

void calc_keypad::apply_function_key(std::string_view name)
{
    if (failed_) return;
    apply_to_entry(std::string(name) + "(", ")");
}

// The entry, whatever it stands for, written between before and after and evaluated:
// a function call, or the percentage written as what it computes.
void calc_keypad::apply_to_entry(const std::string& before, const std::string& after)
{
    const std::string call = before + operand_text() + after;
    const std::optional<cad_cal::extended> value = evaluate_aside(call);
    if (!value || !show_value(*value)) return;

    switch (record_) {
    case entry_record::appended_call:
    case entry_record::call_on_empty:
        // A chain of function keys stays one call; the copy from before its first
        // call stays too, so that a digit removes the whole chain.
        wrap_span(before, after);
        break;
    case entry_record::closed_group:
        // The function applies to what the entry stands for: the group just closed,
        // whose value the entry shows.
        expr_backup_ = expr_text_;
        wrap_span(before, after);
        break;
    case entry_record::pending:
        // A typed, entered or intermediate value, also right after an operator key, is
        // the function's argument and its call goes after the expression. A result of
        // "=" stays out of the (empty) expression.
        if (input_state_ == entry_state::state_operator || !entry_is_result_ || !expr_text_.empty()) {
            append_call(call);
        } else {
            expr_backup_ = expr_text_;
        }
        break;
    }
    refresh_expr();
    entry_is_result_ = true;
    input_state_ = entry_state::state_function;
}

void calc_keypad::reciprocal_key()
{
    if (failed_) return;
    input_state_ = entry_state::state_constant;
    const std::optional<cad_cal::extended> value = evaluate_aside("1/(" + operand_text() + ")");
    if (!value || !show_value(*value)) return;

    switch (record_) {
    case entry_record::pending:
        // A pending operand stays pending: the expression does not change.
        return;
    case entry_record::appended_call:
    case entry_record::call_on_empty:
        // In parentheses of its own: after ^, yroot or mod, a bare 1/(x) would give the
        // operator the 1 alone.
        wrap_span("(1/(", "))");
        break;
    case entry_record::closed_group:
        expr_backup_ = expr_text_;
        wrap_span("(1/(", "))");
        break;
    }
    refresh_expr();
    entry_is_result_ = true;
    input_state_ = entry_state::state_function;
}

// Percent on the usual rule: after + or -, b % is that percentage of the value before
// the operator at the same level (200 + 10 % adds 20); after any other operator, and
// with none, it is b/100 (200 x 10 % is 20). The expression writes what it computes,
// (200*10/100) or (10/100), where the entry stands, so that "=" and the history show
// it; the percentage then acts as a function's result.
void calc_keypad::percent_key()
{
    if (failed_) return;
    const std::size_t entry_start = record_ == entry_record::pending ? expr_text_.size() : span_start_;
    const std::optional<std::size_t> op_at = operator_before(entry_start);
    const char op = op_at ? expr_text_[*op_at] : '\0';
    if (op != '+' && op != '-') {
        apply_to_entry("(", "/100)");
        return;
    }
    const std::size_t level_start = start_of_level(*op_at);
    const std::optional<cad_cal::extended> base =
        evaluate_aside(expr_text_.substr(level_start, *op_at - level_start));
    if (!base) return;
    std::string base_text = exact_text(*base);
    if (base_text.front() == '-') base_text = "(" + base_text + ")";
    apply_to_entry("(" + base_text + "*", "/100)");
}

// The operator keys, the parentheses and "=": they build the expression text from the
// entries and hand it to the engine.

#include "keypad/calc_keypad.h"

#include "formatting/number_format.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace {

// The text an operator leaves in the expression; the engine reads the words.
std::string_view operator_text(char op)
{
    if (op == '%') return "mod";
    if (op == '#') return "yroot";
    return {&calc_keypad::operator_chars[calc_keypad::operator_chars.find(op)], 1};
}

// The expression texts begin with a blank; the history shows them without.
std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The operations a "=" on an empty expression repeats: the four the engine's arithmetic
// applies on its own.
bool is_repeatable(char op)
{
    return op == '+' || op == '-' || op == '*' || op == '/';
}

}  // namespace

void calc_keypad::operator_key(char op)
{
    if (failed_) return;
    if ((op == '+' || op == '-') && typing_exponent_sign()) {
        set_exponent_sign(op);
        return;
    }
    // Right after another operator key the new one only replaces the old.
    if (input_state_ == entry_state::state_operator && !expr_text_.empty() &&
        operator_chars.find(last_op_) != std::string_view::npos) {
        if (op == last_op_) return;
        const std::size_t old_length = operator_text(last_op_).size();
        expr_text_.erase(expr_text_.size() - std::min(old_length, expr_text_.size()));
        expr_text_ += operator_text(op);
        refresh_expr();
        last_op_ = op;
        return;
    }

    take_entry_as_left_operand();
    last_op_ = op;

    if ((op == '+' || op == '-') && open_parens_ == closed_parens_ && !expr_text_.empty()) {
        // "+" and "-" show the value of everything before them. When that fails or
        // overflows, the expression line shows what failed, without the new operator.
        const std::optional<cad_cal::extended> value = evaluate(expr_text_);
        if (!value) {
            refresh_expr();
            return;
        }
        if (!show_value(*value)) {
            // The scientific form of an infinity; the fixed form is the overflow text already.
            if (input_text_.find("INF") != std::string::npos) {
                input_text_ = overflow_text;
                refresh_input();
            }
            refresh_expr();
            return;
        }
    }

    expr_backup_ = expr_text_;
    expr_text_ += " ";
    expr_text_ += operator_text(op);
    refresh_expr();
    input_state_ = entry_state::state_operator;
}

// The operator's left operand is the value the entry line shows, whatever put it
// there: a typed number, a result of "=" (repeated or not), a recalled value, a
// function's result, the value of a group. Only an entry that already stands in the
// expression (a group or a call the keys wrote) is not written a second time.
void calc_keypad::take_entry_as_left_operand()
{
    if (record_ != entry_record::pending) {
        record_ = entry_record::pending;
        return;
    }
    const std::string operand = checked_operand_text();
    expr_backup_ = expr_text_;
    // A result continued on an empty expression starts it without the blank that
    // precedes a typed operand ("7 +"), as it always has.
    const bool typed = input_state_ == entry_state::state_typing || input_state_ == entry_state::state_constant;
    if (!expr_text_.empty() || typed) expr_text_ += " ";
    expr_text_ += operand;
}

void calc_keypad::left_paren_key()
{
    leave_failure();
    // A "(" right after an operand means multiplication: after a group or a call that
    // stands last in the expression, and after a number typed, recalled or entered
    // that is still waiting to go in. After "=" the result is dropped, as a digit
    // drops it. A typed entry that is no number (a lone "-") throws before anything
    // changes, as it does for "×".
    const bool multiplies_entry =
        record_ == entry_record::pending &&
        (input_state_ == entry_state::state_typing || input_state_ == entry_state::state_constant);
    const std::string factor = multiplies_entry ? checked_operand_text() : std::string();
    expr_backup_ = expr_text_;
    if (record_ != entry_record::pending) {
        expr_text_ += " *";
        last_op_ = '*';
    } else if (multiplies_entry) {
        expr_text_ += " " + factor + " *";
        last_op_ = '*';
    }
    expr_text_ += "(";
    refresh_expr();
    entry_is_result_ = false;
    ++open_parens_;
    input_state_ = entry_state::state_ready;
    record_ = entry_record::pending;
}

// Every ")" shows the value of the group it closes, the last one included: the
// operand that the next operator, function key or sign takes is that group (an
// operator binds to it, not to the whole expression: 1 + (2 + 3) × 2 is 11), so the
// entry line must show the group and nothing else.
void calc_keypad::right_paren_key()
{
    if (failed_ || closed_parens_ >= open_parens_) return;
    // An entry that already stands in the expression (after ")" or a function call)
    // is only closed, never written twice.
    const std::string operand = record_ == entry_record::pending ? checked_operand_text() : std::string();
    expr_backup_ = expr_text_;
    expr_text_ += operand;
    expr_text_ += ")";
    refresh_expr();
    ++closed_parens_;
    input_state_ = entry_state::state_ready;
    const std::size_t group_start = opening_parenthesis_of_last_group();
    const std::optional<cad_cal::extended> value = evaluate_aside(expr_text_.substr(group_start));
    if (!value || !show_value(*value)) return;
    record_ = entry_record::closed_group;
    set_span(group_start);
    if (closed_parens_ == open_parens_) entry_is_result_ = true;
}

// Where the operator stands that the expression's text before end ends with, blanks
// aside: the character itself, or the first letter of "mod" and "yroot"; nothing when
// the text ends in anything else ("(", a number, nothing at all).
std::optional<std::size_t> calc_keypad::operator_before(std::size_t end) const noexcept
{
    const std::string_view text(expr_text_.data(), std::min(end, expr_text_.size()));
    const std::size_t last = text.find_last_not_of(' ');
    if (last == std::string_view::npos) return std::nullopt;
    if (std::string_view("+-*/^").find(text[last]) != std::string_view::npos) return last;
    for (const std::string_view word : {std::string_view("mod"), std::string_view("yroot")}) {
        if (text.substr(0, last + 1).ends_with(word)) return last + 1 - word.size();
    }
    return std::nullopt;
}

// Where the level begins that the text before end belongs to: just after the "(" that
// is still open there, or the start of the expression.
std::size_t calc_keypad::start_of_level(std::size_t end) const noexcept
{
    int depth = 0;
    for (std::size_t i = std::min(end, expr_text_.size()); i-- > 0;) {
        if (expr_text_[i] == ')') ++depth;
        if (expr_text_[i] == '(' && depth-- == 0) return i + 1;
    }
    return 0;
}

// Where the "(" stands that the ")" ending the expression closes.
std::size_t calc_keypad::opening_parenthesis_of_last_group() const noexcept
{
    int depth = 0;
    for (std::size_t i = expr_text_.size(); i-- > 0;) {
        if (expr_text_[i] == ')') ++depth;
        if (expr_text_[i] == '(' && --depth == 0) return i;
    }
    return 0;
}

void calc_keypad::equals_key()
{
    if (failed_) return;
    input_state_ = entry_state::state_result;
    equation_.reset();
    if (expr_text_.empty()) {
        repeat_or_show_entry();
        return;
    }

    // After ")" or a function key that recorded itself the entry already stands in
    // the expression; appending it again would count it twice.
    const std::string text = pending_text();
    record_ = entry_record::pending;

    const std::optional<cad_cal::extended> value = evaluate(text);
    if (!value) return;
    last_result_ = *value;
    const bool finite = show_value(*value);
    clear_expr();
    // An overflow is shown, but it is no result to hand on.
    if (!finite) return;
    display_->copy_to_clipboard(input_text_);
    equation_ = history_row{trimmed(text), input_text_, *value};
    last_op_ = '=';
    entry_is_result_ = true;
}

// "=" on an empty expression repeats the user's last operation with the entry's value
// on the left: the result of the last "=" unless the user changed the entry since.
// With nothing to repeat the entry's value is the result.
void calc_keypad::repeat_or_show_entry()
{
    record_ = entry_record::pending;
    const std::optional<cad_cal::extended> entry = entry_number();
    if (!entry) {
        show_message(cad_cal::message_text(cad_cal::engine_message::calculation_failed));
        enter_failure();
        return;
    }
    const std::optional<cad_cal::operation> repeated = repeated_operation_;
    const bool repeats = repeated && is_repeatable(repeated->op);
    std::optional<cad_cal::extended> value = entry;
    if (repeats) value = repeat_operation(*repeated, *entry);
    if (!value) return;
    last_result_ = *value;
    // The entry now shows a result like any other "=": a function key keeps it out of
    // the expression, an operator key continues from it.
    entry_is_result_ = true;
    if (!show_value(*value)) return;
    // Whatever "=" shows is its result, also a lone number or a repeat: the clipboard
    // holds it. The history records a repeated operation; an entry merely shown again
    // is none.
    display_->copy_to_clipboard(input_text_);
    if (repeats) {
        equation_ = history_row{formatted(*entry) + " " + repeated->op + " " + formatted(repeated->right), input_text_,
                                *value};
    }
}

// The engine's own arithmetic. A zero divisor fails in a box, since the entry shows
// a result. (The keys cannot reach it: an evaluation that divides by zero fails and
// its failure state ends only by starting over, which forgets the operation.)
std::optional<cad_cal::extended> calc_keypad::repeat_operation(cad_cal::operation operation, cad_cal::extended left)
{
    const std::optional<cad_cal::extended> result = cad_cal::apply_arithmetic(operation.op, left, operation.right);
    if (!result) {
        display_->show_error_box(cad_cal::message_text(cad_cal::engine_message::division_by_zero), "计算失败");
    }
    return result;
}

// The operator keys, the parentheses and "=": they build the expression text from the
// entries and hand it to the engine.

#include "calc_keypad.h"

#include "number_format.h"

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

bool entry_stands_in_expression(entry_record record)
{
    return record != entry_record::pending;
}

}  // namespace

// A negative entry goes into the expression in parentheses, as (-5); the entry line
// keeps showing it without them.
void calc_keypad::wrap_negative_entry()
{
    if (!input_text_.empty() && input_text_.front() == '-') input_text_ = "(" + input_text_ + ")";
}

void calc_keypad::operator_key(char op)
{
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

    record_ = entry_record::pending;
    const std::string expr_before = expr_text_;
    const std::string backup_before = expr_backup_;
    last_op_ = op;
    wrap_negative_entry();
    if (input_state_ == entry_state::state_typing || input_state_ == entry_state::state_constant) {
        expr_text_ += " " + input_text_;
    } else if (entry_is_result_) {
        expr_backup_ = expr_text_;
        if (expr_text_.empty()) expr_text_ = input_text_;
    }

    if ((op == '+' || op == '-') && open_parens_ == closed_parens_ && !expr_text_.empty()) {
        // "+" and "-" show the value of everything before them. When that fails or
        // overflows, the key leaves the expression as it found it, and the next digit
        // starts a new entry rather than extending the message.
        cad_cal::extended value = 0;
        bool stopped = !evaluate(expr_text_, value);
        if (!stopped) {
            input_text_ = formatted(value);
            // The scientific form of an infinity; the fixed form is the overflow text already.
            stopped = input_text_.find("INF") != std::string::npos;
            if (stopped) input_text_ = overflow_text;
            refresh_input();
        }
        if (stopped) {
            expr_text_ = expr_before;
            expr_backup_ = backup_before;
            input_state_ = entry_state::state_result;
            return;
        }
    }

    expr_backup_ = expr_text_;
    expr_text_ += " ";
    expr_text_ += operator_text(op);
    refresh_expr();
    input_state_ = entry_state::state_operator;
}

void calc_keypad::left_paren_key()
{
    record_ = entry_record::pending;
    expr_backup_ = expr_text_;
    expr_text_ += "(";
    refresh_expr();
    entry_is_result_ = false;
    ++open_parens_;
    input_state_ = entry_state::state_ready;
}

void calc_keypad::right_paren_key()
{
    if (closed_parens_ >= open_parens_) return;
    wrap_negative_entry();
    expr_backup_ = expr_text_;
    expr_text_ += input_text_ + ")";
    refresh_expr();
    ++closed_parens_;
    input_state_ = entry_state::state_ready;
    record_ = entry_record::closed_group;
    if (closed_parens_ == open_parens_) {
        evaluate_whole_expression();
        entry_is_result_ = true;
        input_state_ = entry_state::state_ready;
        record_ = entry_record::whole_expression;
    }
}

void calc_keypad::evaluate_whole_expression()
{
    cad_cal::extended value = 0;
    if (!evaluate(expr_text_, value)) return;
    input_text_ = formatted(value);
    refresh_input();
    refresh_expr();
    entry_is_result_ = true;
}

void calc_keypad::equals_key()
{
    input_state_ = entry_state::state_result;
    const entry_record record = record_;
    record_ = entry_record::pending;
    equation_.reset();

    if (expr_text_.empty()) {
        // A repeated "=" applies the engine's last operation to the last result again.
        if (!cad_cal::is_recorded_operator(engine_.last_operator)) return;
        cad_cal::extended value = 0;
        const cad_cal::extended a = last_result_;
        const cad_cal::extended b = engine_.last_operand;
        if (!repeat_operation(engine_.last_operator, a, b, value)) return;
        last_result_ = value;
        input_text_ = formatted(value);
        refresh_input();
        equation_ = history_row{formatted(a) + " " + engine_.last_operator + " " + formatted(b), input_text_, value};
        return;
    }

    wrap_negative_entry();
    // After ")" or a function key that recorded itself the entry already stands in
    // the expression; appending it again would count it twice.
    std::string text = expr_text_;
    if (!entry_stands_in_expression(record)) text += input_text_;
    text.append(static_cast<std::size_t>(open_parens_ - closed_parens_), ')');

    cad_cal::extended value = 0;
    if (!evaluate(text, value)) return;
    last_result_ = value;
    input_text_ = formatted(value);
    refresh_input();
    display_.copy_to_clipboard(input_text_);
    equation_ = history_row{trimmed(text), input_text_, value};
    clear_expr();
    last_op_ = '=';
    entry_is_result_ = true;
}

// The engine's own arithmetic, for the four operators only: a power, root or remainder
// is not repeated. A zero divisor fails in a box, since the entry shows a result.
bool calc_keypad::repeat_operation(char op, cad_cal::extended a, cad_cal::extended b, cad_cal::extended& value)
{
    if (op != '+' && op != '-' && op != '*' && op != '/') return false;
    const std::optional<cad_cal::extended> result = cad_cal::apply_arithmetic(op, a, b);
    if (!result) {
        display_.show_error_box(cad_cal::message_text(cad_cal::engine_message::division_by_zero), "计算失败");
        return false;
    }
    value = *result;
    return true;
}

// What every key of the calculator panel shares: the engine's evaluations and the
// failure state, the entry as an operand of the expression, and the record of where
// the entry stands in the expression.

#include "keypad/calc_keypad.h"

#include "formatting/number_format.h"

#include <algorithm>
#include <cmath>

using cad_cal::extended;

calc_keypad::calc_keypad(cad_cal::Engine& engine, calc_display& display) : engine_(&engine), display_(&display) {}

// A message replaces the entry.
void calc_keypad::show_message(std::string_view text)
{
    input_text_ = std::string(text);
    entry_value_.reset();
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

std::string calc_keypad::formatted(extended value) const
{
    return format_number(value, fe_mode_);
}

// The position of the exponent's "e" (only the lower-case one counts), or npos.
std::size_t calc_keypad::exponent_position() const noexcept
{
    return input_text_.find('e');
}

// ---- Evaluations and the failure state

// An evaluation of the user's calculation ("=", the intermediate "+" and "-"): its last
// operation at its own level, applied or failed, is the one a repeated "=" repeats
// (never one inside a function's argument, which is no step of the expression). One
// that ends in a function call leaves nothing to repeat, as one that ends in a power
// does; one without any operation or call (a lone number, a group) leaves the
// earlier one to repeat.
std::optional<extended> calc_keypad::evaluate(const std::string& text)
{
    const cad_cal::evaluation outcome = engine_->evaluate(text);
    if (outcome.last_operation) {
        repeated_operation_ = outcome.last_operation;
    } else if (outcome.called) {
        repeated_operation_.reset();
    }
    return settle(outcome);
}

// An evaluation of the entry on its own (a function key, 1/x, a group a ")" closed).
// Its operations are the keypad's, not the user's: the repeated "=" goes on repeating
// the user's last one.
std::optional<extended> calc_keypad::evaluate_aside(const std::string& text)
{
    return settle(engine_->evaluate(text));
}

// The value, or the failure state with the failure's message on the entry line. A
// failure always leaves a text there: a text the engine gives up on without a message
// would otherwise leave the old entry, looking like an answer.
std::optional<extended> calc_keypad::settle(const cad_cal::evaluation& outcome)
{
    if (const extended* value = outcome.value()) return *value;
    const std::optional<cad_cal::engine_report>& report = outcome.failure()->report;
    show_message(report ? std::string_view(report->text)
                        : cad_cal::message_text(cad_cal::engine_message::calculation_failed));
    enter_failure();
    return std::nullopt;
}

// Shows a computed value and keeps it. An infinity or NaN shows as its text (the
// overflow message, INF, NAN) and is a failure, not a value to continue from.
bool calc_keypad::show_value(extended value)
{
    input_text_ = formatted(value);
    entry_value_ = value;
    refresh_input();
    if (std::isfinite(value)) return true;
    enter_failure();
    return false;
}

void calc_keypad::enter_failure()
{
    failed_ = true;
    entry_value_.reset();
}

// Everything C resets except the F-E switch.
void calc_keypad::reset_calculation()
{
    input_text_ = "0";
    entry_value_.reset();
    refresh_input();
    clear_expr();
    input_state_ = entry_state::state_ready;
    last_op_ = ' ';
    repeated_operation_.reset();
    entry_is_result_ = true;
    last_result_ = 0;
    record_ = entry_record::pending;
    failed_ = false;
}

// The keys that begin a number (digits, the point, pi, MR, "(" and CE) end a failure
// by starting over, so that nothing the failed calculation left behind takes part.
void calc_keypad::leave_failure()
{
    if (failed_) reset_calculation();
}

// ---- The entry as an operand

// How the entry goes into the expression: a computed value as the shortest text that
// reads back exactly, a typed entry as typed; a negative one in parentheses, as (-5).
std::string calc_keypad::operand_text() const
{
    std::string text = entry_value_ ? exact_text(*entry_value_) : input_text_;
    if (!text.empty() && text.front() == '-') text = "(" + text + ")";
    return text;
}

// The entry as an operand that a key writes into the expression without evaluating
// it: a typed text that is no number (a lone "-", an empty entry) throws, as for the
// memory keys, instead of leaving an operand no evaluation can read.
std::string calc_keypad::checked_operand_text() const
{
    if (!entry_number()) throw cad_cal::conversion_error(input_text_);
    return operand_text();
}

// The entry's value: the computed one, or the typed text read as a number (nothing
// for a text that is none, such as a lone "-").
std::optional<extended> calc_keypad::entry_number() const
{
    if (entry_value_) return entry_value_;
    std::string_view text = input_text_;
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::optional<extended> value = cad_cal::parse_number_text(text);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

// A new operand begins. It replaces a function call that the entry stood for (the
// expression goes back to its copy from before the call); right after a ")" group, or
// a wrapped expression that ends in one, it is a factor: " *" goes in first, so that
// no operand stands next to a group without an operator.
void calc_keypad::begin_operand()
{
    if (input_state_ == entry_state::state_function) restore_expr_backup();
    if (!expr_text_.empty() && expr_text_.back() == ')') {
        expr_text_ += " *";
        last_op_ = '*';
        refresh_expr();
    }
    if (!expr_text_.empty()) entry_is_result_ = false;
    record_ = entry_record::pending;
    entry_value_.reset();
}

// ± on a typed text: the sign in front.
void calc_keypad::negate_typed_text()
{
    if (!input_text_.empty() && input_text_.front() == '-') input_text_.erase(0, 1);
    else input_text_.insert(0, 1, '-');
}

// ± on an entry that already stands in the expression negates it there: a plain
// operand is written again with its new sign, anything else is wrapped as a function
// key would wrap it.
void calc_keypad::negate_where_it_stands()
{
    const std::string old_operand = operand_text();
    if (entry_value_) {
        entry_value_ = -*entry_value_;
        input_text_ = formatted(*entry_value_);
    } else {
        negate_typed_text();
    }
    const std::string_view stood(expr_text_.data() + span_start_, span_end_ - span_start_);
    if (stood == old_operand) {
        replace_span(operand_text());
    } else {
        wrap_span("(-", ")");
    }
}

// The entry's text now runs from start to the end of the expression.
void calc_keypad::set_span(std::size_t start) noexcept
{
    span_start_ = start;
    span_end_ = expr_text_.size();
}

void calc_keypad::replace_span(std::string_view text)
{
    expr_text_.replace(span_start_, span_end_ - span_start_, text);
    span_end_ = span_start_ + text.size();
}

void calc_keypad::wrap_span(std::string_view before, std::string_view after)
{
    // A group right after an operator word ("2 yroot(9)") would run into a function's
    // name or the 1 of "1/(": the engine would read one unknown word.
    const auto is_word_character = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    if (span_start_ > 0 && is_word_character(expr_text_[span_start_ - 1]) && !before.empty() &&
        is_word_character(before.front())) {
        expr_text_.insert(span_start_, 1, ' ');
        ++span_start_;
        ++span_end_;
    }
    std::string wrapped(before);
    wrapped.append(expr_text_, span_start_, span_end_ - span_start_);
    wrapped += after;
    replace_span(wrapped);
}

// ---- The bounds of the engine

std::string calc_keypad::pending_text() const
{
    if (failed_) return {};
    std::string text = expr_text_;
    if (record_ == entry_record::pending) text += operand_text();
    text.append(static_cast<std::size_t>(std::max(open_parens_ - closed_parens_, 0)), ')');
    return text;
}

std::optional<cad_cal::limit_excess> calc_keypad::exceeded_limit() const
{
    return cad_cal::exceeded_limit(pending_text());
}

void calc_keypad::put_back(const calc_keypad& earlier, std::int32_t angle_unit)
{
    *this = earlier;
    engine_->angle_unit = angle_unit;
    refresh_input();
    refresh_expr();
    display_->show_fe_mode(fe_mode_);
    display_->show_inv_mode(inv_mode_);
}

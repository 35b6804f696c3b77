// Splits a cleaned working text into numbers and operators. Function calls and
// variable references are evaluated on the spot, so the list holds only numbers,
// the nine operator characters and the end marker.

#include "cad_cal.h"

#include "text_util.h"
#include "token_characters.h"

namespace cad_cal {

namespace {

using namespace token_characters;

}  // namespace

bool Engine::append_token(std::vector<TToken>& list, const TToken& token)
{
    // The design's token position is 8 bits wide; a longer list would overrun it.
    if (list.size() >= max_tokens) {
        engine_error(engine_message::calculation_failed);
        return false;
    }
    list.push_back(token);
    return true;
}

void Engine::tokenize(std::string_view text, std::vector<TToken>& infix)
{
    infix.clear();
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        ++pos;
        if (is_in(operators, c)) {
            // A leading sign, or one right after "(", subtracts from (or adds to) 0.
            if ((c == '+' || c == '-') && (pos == 1 || text[pos - 2] == '(')) {
                if (!append_token(infix, TToken{true, '\0', 0})) return;
            }
            if (!append_token(infix, TToken{false, c, 0})) return;
        } else if (c == '.' || is_ascii_digit(c)) {
            pos = scan_number(text, pos - 1, infix);
        } else if (is_ascii_letter(c)) {
            pos = scan_name(text, pos - 1, infix);
        }
        // Anything else ($, blanks' relatives, bytes from 128 up) is skipped.
        if (engine_failed) return;
    }
    infix.push_back(TToken{false, '@', 0});
}

std::size_t Engine::scan_number(std::string_view text, std::size_t pos, std::vector<TToken>& infix)
{
    const std::size_t start = pos;
    ++pos;
    while (pos < text.size() &&
           (!is_in(number_delimiters, text[pos]) || is_exponent_sign(text.substr(start, pos - start), text[pos]))) {
        ++pos;
    }
    const std::string_view number = text.substr(start, pos - start);
    if (number.size() > max_number_text) {
        engine_error(engine_message::number_too_long, utf8_prefix(number, scan_buffer));
        return pos;
    }
    const std::optional<extended> value = parse_number_text(number);
    if (!value) {
        engine_failed = true;  // the one failure without a message
        return pos;
    }
    append_token(infix, TToken{true, '\0', *value});
    return pos;
}

std::size_t Engine::scan_name(std::string_view text, std::size_t pos, std::vector<TToken>& infix)
{
    const std::size_t start = pos;
    ++pos;
    while (pos < text.size() && !is_in(name_delimiters, text[pos])) ++pos;
    const std::string_view name = text.substr(start, pos - start);
    if (name.size() > max_name) {
        engine_error(engine_message::symbol_too_long, utf8_prefix(name, scan_buffer));
        return pos;
    }

    if (nesting_depth_ == 1) called_at_own_level_ = true;
    if (pos >= text.size() || text[pos] != '(') {
        // A variable reference.
        TVariable reference;
        reference.name = std::string(name.substr(0, variable_name_length));
        const extended value = evaluate_variable(std::move(reference));
        if (!engine_failed) append_token(infix, TToken{true, '\0', value});
        return pos;
    }

    // A function call: the argument runs to the matching ")" (or to the end of the
    // text when it is missing) and is evaluated completely before reading on.
    ++pos;
    std::string argument;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) argument = "0.0";
    int depth = 1;
    while (pos < text.size() && !(text[pos] == ')' && depth == 1)) {
        if (text[pos] == '(') ++depth;
        if (text[pos] == ')') --depth;
        argument.push_back(text[pos]);
        ++pos;
    }
    ++pos;
    extended argument_value = 0;
    if (!evaluate_expression(argument, argument_value)) return pos;
    const extended result = apply_function(std::string(name), argument_value);
    if (!engine_failed) append_token(infix, TToken{true, '\0', result});
    return pos;
}

}  // namespace cad_cal

// The bounds of an evaluation, checked by a scan that follows the tokenizer step by
// step but evaluates nothing: the same delimiters, the same inserted zero before a
// leading sign, the same "0.0" before a signed argument.

#include "text_limits.h"

#include "text_util.h"
#include "token_characters.h"

namespace cad_cal {

namespace {

using namespace token_characters;

std::optional<limit_excess> check_working_text(std::string_view working, int depth);

// One level's token list, with every call's argument checked one level deeper.
std::optional<limit_excess> check_tokens(std::string_view text, int depth)
{
    std::size_t tokens = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        const std::size_t start = pos;
        ++pos;
        if (is_in(operators, c)) {
            if ((c == '+' || c == '-') && (start == 0 || text[start - 1] == '(')) ++tokens;
            ++tokens;
        } else if (c == '.' || is_ascii_digit(c)) {
            while (pos < text.size() &&
                   (!is_in(number_delimiters, text[pos]) || is_exponent_sign(text.substr(start, pos - start), text[pos]))) {
                ++pos;
            }
            if (pos - start > number_text_capacity) return limit_excess::number_text;
            ++tokens;
        } else if (is_ascii_letter(c)) {
            while (pos < text.size() && !is_in(name_delimiters, text[pos])) ++pos;
            if (pos - start > name_capacity) return limit_excess::name;
            ++tokens;
            if (pos < text.size() && text[pos] == '(') {
                ++pos;
                const std::size_t argument_start = pos;
                int parentheses = 1;
                while (pos < text.size() && !(text[pos] == ')' && parentheses == 1)) {
                    if (text[pos] == '(') ++parentheses;
                    if (text[pos] == ')') --parentheses;
                    ++pos;
                }
                std::string_view argument = text.substr(argument_start, pos - argument_start);
                ++pos;
                std::string signed_argument;
                if (!argument.empty() && (argument.front() == '+' || argument.front() == '-')) {
                    signed_argument = "0.0";
                    signed_argument += argument;
                    argument = signed_argument;
                }
                if (const auto excess = check_working_text(argument, depth + 1)) return excess;
            }
        }
        if (tokens > token_list_capacity) return limit_excess::tokens;
    }
    return std::nullopt;
}

// depth 0 is the text itself; an argument of one of its calls is at depth 1.
std::optional<limit_excess> check_working_text(std::string_view working, int depth)
{
    if (depth > nesting_capacity) return limit_excess::nesting;
    if (working.size() > working_text_capacity) return limit_excess::working_text;
    const std::size_t equals = working.find('=');
    if (equals != std::string_view::npos && equals + 1 == working.size()) {
        return check_working_text(working.substr(0, equals), depth);
    }
    // A definition stores at most a short formula, checked when it is referred to.
    if (equals != std::string_view::npos) return std::nullopt;
    return check_tokens(working, depth);
}

}  // namespace

std::string cleaned_text(std::string_view text)
{
    std::string working;
    working.reserve(text.size());
    for (const char c : text) {
        if (c != ' ') working.push_back(c);
    }
    const auto replace_all = [&working](std::string_view word, char by) {
        std::size_t at = working.find(word);
        if (at == std::string::npos) return;
        std::string replaced;
        replaced.reserve(working.size());
        std::size_t from = 0;
        for (; at != std::string::npos; at = working.find(word, from)) {
            replaced.append(working, from, at - from);
            replaced.push_back(by);
            from = at + word.size();
        }
        replaced.append(working, from);
        working = std::move(replaced);
    };
    replace_all("mod", '%');
    replace_all("yroot", '#');
    return working;
}

std::optional<limit_excess> exceeded_limit(std::string_view text)
{
    return check_working_text(cleaned_text(text), 0);
}

}  // namespace cad_cal

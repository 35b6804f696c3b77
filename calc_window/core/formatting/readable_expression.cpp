/*
 * Rewrites the engine's expression text for display. tokens_of splits it into operands, binary
 * operators and parentheses, drops blanks, and turns "*", "/" and a subtracting "-" into ×, ÷ and
 * −. readable_expression then joins the tokens with one blank, except after "(", before ")" and
 * between a name and its "(". Whether a "-", "mod" or "yroot" is an operator depends on the token
 * before it, so tokens are built left to right.
 */
#include "formatting/readable_expression.h"

#include <cctype>
#include <vector>

namespace {

enum class token_kind : unsigned char { operand, binary_operator, open, close };

struct token {
    token_kind kind;
    std::string text;
};

bool is_letter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool is_digit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Where an operand may begin: a "-" there is a sign, not a subtraction.
bool expects_operand(const std::vector<token>& tokens)
{
    // In "7 -1" the "-" follows the operand 7 and subtracts; in "(-2" it follows "(" and starts
    // the number.
    return tokens.empty() || tokens.back().kind == token_kind::binary_operator || tokens.back().kind == token_kind::open;
}

std::string sign_of(char op)
{
    switch (op) {
    case '*': return "×";
    case '/': return "÷";
    case '-': return "−";
    default: return std::string(1, op);
    }
}

// A number from i: digits and points, an exponent with its sign.
std::size_t number_end(std::string_view text, std::size_t i)
{
    while (i < text.size()) {
        const char c = text[i];
        if (is_digit(c) || c == '.') {
            ++i;
        } else if ((c == 'e' || c == 'E') && i + 1 < text.size() &&
                   (is_digit(text[i + 1]) || text[i + 1] == '+' || text[i + 1] == '-')) {
            // Takes the "e" and the character after it together, so "1.5e-3" stays one operand; an
            // "e" at the text's end or before anything else ends the number.
            i += 2;
        } else {
            break;
        }
    }
    return i;
}

std::vector<token> tokens_of(std::string_view text)
{
    std::vector<token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ') {
            ++i;
        } else if (c == '(') {
            tokens.push_back({token_kind::open, "("});
            ++i;
        } else if (c == ')') {
            tokens.push_back({token_kind::close, ")"});
            ++i;
        } else if (is_digit(c) || c == '.' || (c == '-' && expects_operand(tokens))) {
            // Scanning resumes after the first character, so a leading "-" is taken along although
            // number_end would stop at one.
            const std::size_t end = number_end(text, i + 1);
            tokens.push_back({token_kind::operand, std::string(text.substr(i, end - i))});
            i = end;
        } else if (is_letter(c)) {
            std::size_t end = i;
            while (end < text.size() && (is_letter(text[end]) || is_digit(text[end]))) ++end;
            const std::string name(text.substr(i, end - i));
            // The two operators the engine spells as words.
            const bool word_operator = (name == "mod" || name == "yroot") && !expects_operand(tokens);
            tokens.push_back({word_operator ? token_kind::binary_operator : token_kind::operand, name});
            i = end;
        } else {
            // Any other character becomes a one-character operator, shown as typed unless sign_of
            // maps it.
            tokens.push_back({token_kind::binary_operator, sign_of(c)});
            ++i;
        }
    }
    return tokens;
}

}  // namespace

std::string readable_expression(std::string_view engine_text)
{
    std::string out;
    const std::vector<token> tokens = tokens_of(engine_text);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const token& t = tokens[i];
        if (i > 0) {
            const token& previous = tokens[i - 1];
            // For "sin(30)+2" the result is "sin(30) + 2": no blank after sin, after "(" or before
            // ")".
            const bool closed_up = previous.kind == token_kind::open || t.kind == token_kind::close ||
                                   // a call: the function's name and its "("
                                   (t.kind == token_kind::open && previous.kind == token_kind::operand &&
                                    is_letter(previous.text.front()));
            if (!closed_up) out += ' ';
        }
        out += t.text;
    }
    return out;
}

// Pasted text to keys on the calculator panel: the tokens of an arithmetic text, the
// checks against the keypad's reading of it, and every notice of a refused paste
// (paste_statistics.cpp reads a paste on the statistics panel).
//
// How the keypad reads what it is given, and so what the checks guard against:
// - its engine puts * / ^ on one level, left to right (2*3^2 is (2*3)^2, 2^3^2 is
//   (2^3)^2), while the usual reading gives ^ the higher precedence and groups it from
//   the right;
// - ± negates the number being typed, so a sign can stand only for a negative number
//   that begins the text or a parenthesis, and -3^2 would become (-3)^2;
// - ")" appends the entry before closing, so a ")" right after another ")" counts the
//   last number a second time.

#include "paste/paste_plan.h"

#include "paste/paste_text.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

using paste_text::keypad_number;
using paste_text::written_number;

namespace {

// Every notice of a refused calculator paste.
std::string refusal_reason(paste_refusal why, std::string_view detail)
{
    switch (why) {
    case paste_refusal::none:
        return {};
    case paste_refusal::empty:
        return "无法粘贴：没有可粘贴的文字";
    case paste_refusal::too_long:
        return "无法粘贴：超过 " + std::to_string(calculator_paste_max_characters) + " 个字符";
    case paste_refusal::unknown_character:
        if (detail.empty()) return "无法粘贴：含有不能识别的字符";
        return "无法粘贴：不能识别“" + std::string(detail) + "”";
    case paste_refusal::malformed_number:
        return "无法粘贴：数的写法不对";
    case paste_refusal::exponent_too_long:
        return "无法粘贴：指数最多 4 位";
    case paste_refusal::sign_after_operator:
        return "无法粘贴：运算符后的正负号请加括号，如 2*(-3)";
    case paste_refusal::power_after_product:
        return "无法粘贴：^ 跟在 ×、÷ 或 ^ 之后时请加括号，如 2*(3^2)";
    case paste_refusal::negative_power_base:
        return "无法粘贴：负号后的 ^ 请加括号，如 (-3)^2";
    case paste_refusal::sign_before_parenthesis:
        return "无法粘贴：负号只能用在数前，不能用在括号前";
    case paste_refusal::missing_operator:
        return "无法粘贴：缺少运算符";
    case paste_refusal::missing_operand:
        return "无法粘贴：算式不完整";
    case paste_refusal::surplus_right_parenthesis:
        return "无法粘贴：右括号多于左括号";
    case paste_refusal::equals_not_at_end:
        return "无法粘贴：“=”只能在末尾";
    }
    return {};
}

calculator_paste refused(paste_refusal why, std::string_view detail = {})
{
    calculator_paste paste;
    paste.refusal = why;
    paste.reason = refusal_reason(why, detail);
    return paste;
}

keypad_key typed_character_key(char c)
{
    return c == '.' ? plain_key(calculator_action::point) : digit_key_of(calculator_action::digit, c - '0');
}

void append_number_keys(const keypad_number& number, std::vector<keypad_key>& keys)
{
    for (const char c : number.mantissa) keys.push_back(typed_character_key(c));
    // ± before Exp: once the exponent is there, ± flips the exponent's sign instead.
    if (number.negative) keys.push_back(plain_key(calculator_action::change_sign));
    if (!number.exponent) return;
    keys.push_back(plain_key(calculator_action::exponent));
    for (const char c : number.exponent_digits) keys.push_back(typed_character_key(c));
    if (number.exponent_negative) keys.push_back(plain_key(calculator_action::change_sign));
}

constexpr char number_symbol = 'n';

struct token {
    char symbol = number_symbol;  // number_symbol or one of "+-*/^()="
    written_number number;
};

struct tokens_or_refusal {
    std::vector<token> tokens;
    paste_refusal refusal = paste_refusal::none;
    std::string_view detail;
};

// The symbol a character stands for and its byte length; {'\0', 0} for none.
std::pair<char, std::size_t> symbol_at(std::string_view text, std::size_t pos)
{
    constexpr std::string_view ascii_symbols = "+-*/^()=";
    if (ascii_symbols.find(text[pos]) != std::string_view::npos) return {text[pos], 1};
    const std::string_view rest = text.substr(pos);
    if (rest.starts_with(paste_text::minus_sign)) return {'-', paste_text::minus_sign.size()};
    if (rest.starts_with(paste_text::multiplication_sign)) return {'*', paste_text::multiplication_sign.size()};
    if (rest.starts_with(paste_text::division_sign)) return {'/', paste_text::division_sign.size()};
    return {'\0', 0};
}

tokens_or_refusal tokenize(std::string_view text)
{
    tokens_or_refusal result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (const std::size_t blank = paste_text::blank_length(text, pos)) {
            pos += blank;
        } else if (paste_text::is_number_start(text[pos])) {
            const std::optional<written_number> number = paste_text::read_number(text, pos);
            if (!number) return {{}, paste_refusal::malformed_number, {}};
            result.tokens.push_back({number_symbol, *number});
        } else {
            const auto [symbol, length] = symbol_at(text, pos);
            if (length == 0) {
                return {{}, paste_refusal::unknown_character, paste_text::printable_character_at(text, pos)};
            }
            result.tokens.push_back({symbol, {}});
            pos += length;
        }
    }
    return result;
}

// Walks the tokens as the usual reading parses them, refusing what the keypad would read
// otherwise, and collects the keys that type the rest.
class expression_planner {
public:
    explicit expression_planner(std::span<const token> tokens);

    // paste_refusal::none and the keys in `keys`, or the first rule the text breaks.
    [[nodiscard]] paste_refusal plan();

    std::vector<keypad_key> keys;

private:
    [[nodiscard]] paste_refusal number(const written_number& written);
    [[nodiscard]] paste_refusal open_parenthesis();
    [[nodiscard]] paste_refusal close_parenthesis();
    [[nodiscard]] paste_refusal plus_or_minus(char symbol);
    [[nodiscard]] paste_refusal times_divide_or_power(char symbol);
    [[nodiscard]] paste_refusal step(std::size_t index);

    std::span<const token> tokens_;
    // One entry per open parenthesis, and one for the text: whether × ÷ or ^ came at
    // that depth since its last + or - (a ^ there would be read left to right).
    std::vector<bool> product_at_depth_{false};
    bool expect_operand_ = true;
    bool sign_allowed_ = true;  // at the start or right after "("
    char sign_ = '\0';          // a leading sign waiting for its number
    bool negated_operand_ = false;  // the last operand is a number typed with ±
};

expression_planner::expression_planner(std::span<const token> tokens) : tokens_(tokens) {}

paste_refusal expression_planner::plan()
{
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        if (const paste_refusal why = step(i); why != paste_refusal::none) return why;
    }
    return expect_operand_ ? paste_refusal::missing_operand : paste_refusal::none;
}

paste_refusal expression_planner::step(std::size_t index)
{
    const char symbol = tokens_[index].symbol;
    switch (symbol) {
    case number_symbol:
        return number(tokens_[index].number);
    case '(':
        return open_parenthesis();
    case ')':
        return close_parenthesis();
    case '+':
    case '-':
        return plus_or_minus(symbol);
    case '=':
        if (index + 1 != tokens_.size()) return paste_refusal::equals_not_at_end;
        if (expect_operand_) return paste_refusal::missing_operand;
        keys.push_back(plain_key(calculator_action::equals));
        return paste_refusal::none;
    default:
        return times_divide_or_power(symbol);
    }
}

paste_refusal expression_planner::number(const written_number& written)
{
    if (!expect_operand_) return paste_refusal::missing_operator;
    const keypad_number typed = paste_text::keypad_form(written, sign_ == '-');
    // Rather than let the digit key drop exponent digits silently, refuse the number.
    if (typed.exponent_digits.size() > paste_text::max_exponent_digits) return paste_refusal::exponent_too_long;
    // CE first: a number the user was typing would otherwise be continued by the pasted
    // digits. It clears only the entry, whatever the state, and the first digit or point
    // then starts the number afresh.
    if (keys.empty()) keys.push_back(plain_key(calculator_action::clear_entry));
    append_number_keys(typed, keys);
    negated_operand_ = sign_ == '-';
    sign_ = '\0';
    expect_operand_ = false;
    sign_allowed_ = false;
    return paste_refusal::none;
}

paste_refusal expression_planner::open_parenthesis()
{
    if (!expect_operand_) return paste_refusal::missing_operator;
    if (sign_ == '-') return paste_refusal::sign_before_parenthesis;
    sign_ = '\0';
    keys.push_back(plain_key(calculator_action::open_parenthesis));
    product_at_depth_.push_back(false);
    sign_allowed_ = true;
    return paste_refusal::none;
}

paste_refusal expression_planner::close_parenthesis()
{
    if (expect_operand_) return paste_refusal::missing_operand;
    if (product_at_depth_.size() == 1) return paste_refusal::surplus_right_parenthesis;
    product_at_depth_.pop_back();
    negated_operand_ = false;
    // The keypad's ")" right after ")" only closes, so a run of them is typed as it is.
    keys.push_back(plain_key(calculator_action::close_parenthesis));
    return paste_refusal::none;
}

paste_refusal expression_planner::plus_or_minus(char symbol)
{
    if (expect_operand_) {
        if (!sign_allowed_) return paste_refusal::sign_after_operator;
        // A leading "+" changes nothing; a "-" waits to be typed as ± after its number.
        sign_ = symbol;
        sign_allowed_ = false;
        return paste_refusal::none;
    }
    keys.push_back(character_key(calculator_action::binary_operator, symbol));
    product_at_depth_.back() = false;
    expect_operand_ = true;
    return paste_refusal::none;
}

paste_refusal expression_planner::times_divide_or_power(char symbol)
{
    if (expect_operand_) return paste_refusal::missing_operand;
    if (symbol == '^') {
        if (product_at_depth_.back()) return paste_refusal::power_after_product;
        if (negated_operand_) return paste_refusal::negative_power_base;
    }
    keys.push_back(character_key(calculator_action::binary_operator, symbol));
    product_at_depth_.back() = true;
    expect_operand_ = true;
    return paste_refusal::none;
}

// A number with an optional sign, and perhaps "=": the entry takes the number. The "="
// is left out, since on an empty expression line it would repeat the last calculation.
bool is_lone_number(std::span<const token> tokens)
{
    if (!tokens.empty() && tokens.back().symbol == '=') tokens = tokens.first(tokens.size() - 1);
    if (!tokens.empty() && (tokens.front().symbol == '+' || tokens.front().symbol == '-'))
        tokens = tokens.subspan(1);
    return tokens.size() == 1 && tokens.front().symbol == number_symbol;
}

}  // namespace

calculator_paste plan_calculator_paste(std::string_view text)
{
    const std::string_view content = paste_text::trimmed(text);
    if (paste_text::character_count(content) > calculator_paste_max_characters)
        return refused(paste_refusal::too_long);
    if (content.empty()) return refused(paste_refusal::empty);

    const tokens_or_refusal read = tokenize(content);
    if (read.refusal != paste_refusal::none) return refused(read.refusal, read.detail);

    const bool lone_number = is_lone_number(read.tokens);
    std::span<const token> tokens = read.tokens;
    if (lone_number && tokens.back().symbol == '=') tokens = tokens.first(tokens.size() - 1);
    expression_planner planner(tokens);
    if (const paste_refusal why = planner.plan(); why != paste_refusal::none) return refused(why);

    calculator_paste paste;
    paste.what = lone_number ? calculator_paste::kind::number : calculator_paste::kind::expression;
    paste.keys = std::move(planner.keys);
    return paste;
}

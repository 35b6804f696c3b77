// Reorders the infix list into postfix form and computes it with an operand stack.

#include "cad_cal.h"

#include "arithmetic.h"
#include "engine_internal.h"

#include <cmath>

namespace cad_cal {

namespace {

bool is_high_precedence(char op) { return op == '#' || op == '%' || op == '*' || op == '/' || op == '^'; }

}  // namespace

void Engine::push_token(token_stack& stack, const TToken& token)
{
    if (stack.items.size() >= stack_capacity) {
        engine_error(engine_message::stack_overflow);
        return;
    }
    stack.items.push_back(token);
}

TToken Engine::peek_token(const token_stack& stack)
{
    if (stack.items.empty()) {
        engine_error(engine_message::calculation_failed);
        return {};
    }
    return stack.items.back();
}

void Engine::drop_token(token_stack& stack)
{
    if (stack.items.empty()) {
        engine_error(engine_message::calculation_failed);
        return;
    }
    stack.items.pop_back();
}

TToken Engine::pop_token(token_stack& stack)
{
    const TToken top = peek_token(stack);
    if (!engine_failed) drop_token(stack);
    return top;
}

void Engine::to_postfix(const std::vector<TToken>& infix, std::vector<TToken>& postfix, token_stack& operators)
{
    postfix.clear();
    operators.items.clear();
    std::size_t i = 0;
    while (infix[i].op != '@') {
        if (infix[i].is_operand) {
            postfix.push_back(infix[i]);
            ++i;
        }
        // An operand right behind another (a call followed by a number) has op '\0'
        // here and is passed over.
        switch (infix[i].op) {
        case '(':
            push_token(operators, infix[i]);
            break;
        case ')':
            for (;;) {
                const TToken top = pop_token(operators);
                if (engine_failed || top.op == '(') break;
                postfix.push_back(top);
            }
            break;
        case '+':
        case '-':
            while (!operators.items.empty() && operators.items.back().op != '(') {
                postfix.push_back(operators.items.back());
                operators.items.pop_back();
            }
            push_token(operators, infix[i]);
            break;
        case '#':
        case '%':
        case '*':
        case '/':
        case '^':
            while (!operators.items.empty() && is_high_precedence(operators.items.back().op)) {
                postfix.push_back(operators.items.back());
                operators.items.pop_back();
            }
            push_token(operators, infix[i]);
            break;
        default:
            break;
        }
        if (engine_failed) return;
        if (infix[i].op != '@') ++i;
    }
    // An unmatched "(" lands in the list as an operator and fails when applied.
    while (!operators.items.empty()) {
        postfix.push_back(operators.items.back());
        operators.items.pop_back();
    }
    postfix.push_back(TToken{false, '@', 0});
}

extended Engine::run_postfix(const std::vector<TToken>& postfix, token_stack& operands)
{
    operands.items.clear();
    for (std::size_t i = 0; postfix[i].op != '@'; ++i) {
        const TToken& current = postfix[i];
        if (current.is_operand) {
            push_token(operands, current);
        } else {
            const TToken right = pop_token(operands);
            if (engine_failed) return 0;
            const TToken left = pop_token(operands);
            if (engine_failed) return 0;
            const extended value = apply_operator(current.op, left.value, right.value);
            // Recorded for the repeated "=", also when the operator failed. The
            // evaluation reports only the text's own operations: one inside a
            // function's argument is no step of the text the user can repeat.
            last_operator = current.op;
            last_operand = right.value;
            if (nesting_depth_ == 1) last_operation_ = operation{current.op, right.value};
            push_token(operands, TToken{true, '\0', value});
        }
        if (engine_failed) return 0;
    }
    // Operands left below the top (a call followed by a bracketed number) are ignored.
    return peek_token(operands).value;
}

extended Engine::apply_operator(char op, extended left, extended right)
{
    switch (op) {
    case '+':
    case '-':
    case '*':
    case '/':
        if (const std::optional<extended> value = apply_arithmetic(op, left, right)) return *value;
        engine_error(engine_message::division_by_zero);
        return 0;
    case '^':
        return power(left, right);
    case '#':
        return root(left, right);
    case '%': {
        // The exact remainder of the two nearest integers, kept in extended precision:
        // a 64-bit remainder would trap on -2^63 mod -1 and wrap beyond 2^63.
        const extended divisor = nearest_integer(right);
        if (divisor == 0) {
            engine_error(engine_message::division_by_zero);
            return 0;
        }
        return std::fmod(nearest_integer(left), divisor);
    }
    default:
        engine_error(engine_message::bad_operator);
        return 0;
    }
}

}  // namespace cad_cal

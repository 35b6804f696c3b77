// Named variables: stored formulas whose text is evaluated again at every reference,
// so they follow the angle unit and the variables they use.

#include "cad_cal.h"

#include "text_util.h"

namespace cad_cal {

namespace {
bool same_name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_upper_char(a[i]) != ascii_upper_char(b[i])) return false;
    }
    return true;
}
}  // namespace

TVariable* Engine::find_variable(std::string_view name)
{
    for (auto it = variable_list_.rbegin(); it != variable_list_.rend(); ++it) {
        if (same_name(it->name, name)) return &*it;
    }
    return nullptr;
}

void Engine::replace_variable(const TVariable& v)
{
    if (TVariable* node = find_variable(v.name)) {
        *node = v;
    } else {
        variable_list_.push_back(v);
    }
}

void Engine::set_variable_value(const TVariable& v)
{
    if (TVariable* node = find_variable(v.name)) {
        node->value = v.value;
    } else {
        variable_list_.push_back(v);
    }
}

extended Engine::evaluate_variable(TVariable v)
{
    const TVariable* const known = find_variable(v.name);
    if (known == nullptr) {
        // A new name is stored only when its expression evaluates; a reference (empty
        // expression) therefore fails with the empty text's message.
        extended value = 0;
        if (!evaluate_expression(v.expression, value)) {
            engine_failed = true;
            return 0;
        }
        v.value = value;
        variable_list_.push_back(std::move(v));
        return value;
    }

    const bool is_reference = v.expression.empty();
    // Copy: the nested evaluation may define variables and move the list.
    const std::string stored_expression = known->expression;
    extended value = 0;
    if (!evaluate_expression(is_reference ? stored_expression : v.expression, value)) return 0;
    v.value = value;
    if (is_reference) {
        set_variable_value(v);
    } else {
        replace_variable(v);
    }
    return value;
}

}  // namespace cad_cal

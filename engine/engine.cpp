#include "cad_cal.h"

#include "engine_internal.h"

#include <algorithm>
#include <utility>

namespace cad_cal {

namespace {

// Counts one evaluation level for as long as it lives.
class nesting_level {
public:
    explicit nesting_level(int& depth) : depth_(depth) { ++depth_; }
    ~nesting_level() { --depth_; }
    nesting_level(const nesting_level&) = delete;
    nesting_level& operator=(const nesting_level&) = delete;

private:
    int& depth_;
};

// Keeps the message handler silent for as long as it lives, and as it was afterwards.
class muted_handler {
public:
    explicit muted_handler(bool& muted) : muted_(muted), was_muted_(muted) { muted_ = true; }
    ~muted_handler() { muted_ = was_muted_; }
    muted_handler(const muted_handler&) = delete;
    muted_handler& operator=(const muted_handler&) = delete;

private:
    bool& muted_;
    bool was_muted_;
};

}  // namespace

Engine::Engine() = default;
Engine::~Engine() = default;

void Engine::set_message_handler(std::function<void(const std::string&)> handler)
{
    message_handler_ = std::move(handler);
}

void Engine::engine_error(engine_message code, std::string_view detail)
{
    std::string message(message_text(code));
    message.append(detail);
    if (message_handler_ && !handler_muted_) message_handler_(message);
    // Every stage stops at its first failure, so this is the evaluation's one message
    // (were there a second, it would replace the first, as on a line the handler writes).
    report_ = engine_report{code, std::move(message)};
    engine_failed = true;
}

Engine::workspace& Engine::workspace_at(int depth)
{
    const auto index = static_cast<std::size_t>(depth);
    while (workspaces_.size() <= index) workspaces_.push_back(std::make_unique<workspace>());
    return *workspaces_[index];
}

bool Engine::evaluate_expression(const std::string& text, extended& value)
{
    engine_failed = false;
    // Function arguments and variables evaluate nested texts; a variable that refers
    // to itself, or definitions whose references multiply, would otherwise recurse
    // without end or for an astronomical time.
    if (nesting_depth_ == 0) {
        nested_evaluations_ = 0;
        deepest_nesting_ = 0;
        report_.reset();
        last_operation_.reset();
        called_at_own_level_ = false;
    }
    const nesting_level level(nesting_depth_);
    deepest_nesting_ = std::max(deepest_nesting_, nesting_depth_ - 1);
    if (nesting_depth_ > 1 &&
        (nesting_depth_ - 1 > max_nesting_depth || ++nested_evaluations_ > max_nested_evaluations)) {
        engine_error(engine_message::stack_overflow);
        return false;
    }
    return evaluate_working_text(cleaned_text(text), value);
}

evaluation Engine::evaluate(std::string_view text)
{
    const muted_handler muted(handler_muted_);
    extended value = 0;
    const bool evaluated = evaluate_expression(std::string(text), value);
    if (evaluated) return evaluation{value, last_operation_, called_at_own_level_};
    return evaluation{evaluation_failure{report_}, last_operation_, called_at_own_level_};
}

bool Engine::evaluate_working_text(std::string working, extended& value)
{
    // Longer texts are refused rather than misread (text_limits.h).
    if (working.size() > max_working_text) {
        engine_error(engine_message::calculation_failed);
        return false;
    }
    const std::size_t equals = working.find('=');
    if (equals != std::string::npos && equals + 1 == working.size()) {
        // A trailing "=" only ends the text: evaluate what stands before it.
        working.pop_back();
        return evaluate_working_text(std::move(working), value);
    }
    if (equals != std::string::npos) {
        // name=expression; nothing checks that the name is a name.
        TVariable definition;
        definition.name = working.substr(0, std::min(equals, variable_name_length));
        definition.expression = working.substr(equals + 1, variable_expression_length);
        value = evaluate_variable(std::move(definition));
        return !engine_failed;
    }

    workspace& space = workspace_at(nesting_depth_);
    tokenize(working, space.infix);
    if (engine_failed) return false;
    to_postfix(space.infix, space.postfix, space.stack);
    if (engine_failed) return false;
    value = run_postfix(space.postfix, space.stack);
    return !engine_failed;
}

}  // namespace cad_cal

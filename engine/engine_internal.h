#pragma once
// Storage the evaluation stages share inside the engine.

#include "cad_cal.h"

#include <vector>

namespace cad_cal {

// A token stack with the fixed capacity the engine promises (Engine::stack_capacity).
struct Engine::token_stack {
    std::vector<TToken> items;
};

// The token lists and stacks of one nesting level, reused from call to call.
struct Engine::workspace {
    std::vector<TToken> infix;
    std::vector<TToken> postfix;
    token_stack stack;
};

}  // namespace cad_cal

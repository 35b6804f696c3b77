#pragma once
// The state the invariant tests start from: a calm window with three items in the
// data list, memory holding 5 and marked, "notes" in the notepad, "12" on the entry
// line. A test changes only what its row is about, so that a check that fires names
// that change and nothing else.

#include "soak/soak_invariants.h"

namespace soak {

[[nodiscard]] window_snapshot calm();

}  // namespace soak

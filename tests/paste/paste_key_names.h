#pragma once
// The keys of a paste plan written back as the names a user reads on the keypad
// ("ce 1 . 5 exp 3"), so that a plan compares as one line of text and a failure
// shows the whole of it.

#include "keys/keypad_key.h"

#include <string>
#include <vector>

namespace paste_test {

// The keys' names separated by blanks; "?" for a key a paste never presses.
[[nodiscard]] std::string key_names(const std::vector<keypad_key>& keys);

}  // namespace paste_test

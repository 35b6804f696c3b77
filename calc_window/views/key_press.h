#pragma once
// How a key view reaches the calculator: the window hands each view that has keys
// this callback, which calls calculator::press with the key's table row's
// keypad_key. A view knows nothing else of the core, and nothing of the other views.

#include "keys/keypad_key.h"

#include <functional>

using key_press = std::function<void(const keypad_key&)>;

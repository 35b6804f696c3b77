#pragma once
// Drives calc_keypad by key names, the way a user presses keys, and records what a
// window would show. Key names: digits and numbers ("12" is two digit keys), ".",
// "bs", "ce", "c", "neg", "exp", "fe", the operators + - * / ^ yroot mod, "(", ")",
// "=", the function keys by engine name (sqrt, log, fact, sqr, cube, cuberoot,
// powten), the Inv keys by their Inv-off name (ln, sin, cos, tan, sinh, cosh, tanh,
// int, dms, pi), "inv", "1/x", and the angle units "deg", "rad", "grad".

#include "calc_keypad.h"
#include "calculator_driver.h"

#include <string>
#include <string_view>

class keypad_driver {
public:
    keypad_driver();

    // Presses the blank-separated keys in turn.
    void press(std::string_view keys);
    void press_key(std::string_view key);

    cad_cal::Engine engine;
    recording_display display;  // the calculator panel's part of it
    calc_keypad keypad;
};

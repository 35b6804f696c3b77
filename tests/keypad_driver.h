#pragma once
// Drives calc_keypad by key names, the way a user presses keys, and records what a
// window would show. Key names: digits and numbers ("12" is two digit keys), ".",
// "bs", "ce", "c", "neg", "exp", "fe", the operators + - * / ^ yroot mod, "(", ")",
// "=", the function keys by engine name (sqrt, log, fact, sqr, cube, cuberoot,
// powten), the Inv keys by their Inv-off name (ln, sin, cos, tan, sinh, cosh, tanh,
// int, dms, pi), "inv", "1/x", and the angle units "deg", "rad", "grad".

#include "calc_keypad.h"

#include <string>
#include <string_view>
#include <vector>

struct recorded_box {
    std::string text;
    std::string caption;
};

class fake_display : public calc_display {
public:
    void show_input(std::string_view text) override { input = text; }
    void show_expr(std::string_view text) override { expr = text; }
    void show_fe_mode(bool on) override { fe_on = on; }
    void show_inv_mode(bool on) override { inv_on = on; }
    void copy_to_clipboard(std::string_view text) override { clipboard = text; }
    void show_error_box(std::string_view text, std::string_view caption) override
    {
        boxes.push_back({std::string(text), std::string(caption)});
    }

    std::string input;
    std::string expr;
    bool fe_on = false;
    bool inv_on = false;
    std::string clipboard;
    std::vector<recorded_box> boxes;
};

class keypad_driver {
public:
    keypad_driver();

    // Presses the blank-separated keys in turn.
    void press(std::string_view keys);
    void press_key(std::string_view key);

    cad_cal::Engine engine;
    fake_display display;
    calc_keypad keypad;
};

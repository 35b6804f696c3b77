#pragma once
// What the keypad logic needs of a window: two lines to write, two indicators, the
// clipboard and a modal error box. Part of calculator_display, which the main window
// implements; tests use fakes.

#include <string_view>

class calc_display {
public:
    virtual ~calc_display() = default;

    virtual void show_input(std::string_view text) = 0;  // the entry line
    virtual void show_expr(std::string_view text) = 0;   // the expression line
    virtual void show_fe_mode(bool on) = 0;              // colour of the F-E switch
    virtual void show_inv_mode(bool on) = 0;             // captions of the ten Inv keys
    virtual void copy_to_clipboard(std::string_view text) = 0;
    // A modal box with an error icon and one OK button; returns when it is closed.
    virtual void show_error_box(std::string_view text, std::string_view caption) = 0;
};

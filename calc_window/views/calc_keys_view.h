#pragma once
// The calculator panel pnl_calc: one control per row of calculator_keys(), switches
// included, each built from its row (name, kind, caption, font, place, accessible
// name, keyboard help).
//
//   +- pnl_calc ----------------------------------------------------+
//   | (Shape1: o deg  o rad  o grad)   MC   MR   MS   M+   M-        |
//   | stat Inv  ln   (    )           <-   CE   C    +-   sqrt       |
//   | Int  sinh sin  x^2  n!          7    8    9    /    %          |
//   | dms  cosh cos  x^y  y-root      4    5    6    *    1/x        |
//   | pi   tanh tan  x^3  cube-root   1    2    3    -    =          |
//   | (Shape2: F-E) Exp Mod log 10^x  0         .    +               |
//   +---------------------------------------------------------------+
//
// Every control presses its row's keypad_key through the window's key_press: a key
// on a click, an angle switch when it becomes the checked one. It shows the states
// the calculator reports, forwarded by the window's calculator_display: the Inv
// captions, the F-E colour and the angle unit. The window places the panel.

#include "views/key_press.h"

#include <cstdint>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QRadioButton;
class QWidget;
class calc_key;
class switch_panel;
class window_fonts;
struct key_row;

class calc_keys_view {
public:
    // Builds the panel in window, as designed.
    calc_keys_view(QWidget& window, const window_fonts& fonts);

    calc_keys_view(const calc_keys_view&) = delete;
    calc_keys_view& operator=(const calc_keys_view&) = delete;

    [[nodiscard]] QFrame& panel() const noexcept { return *pnl_calc_; }

    // The start-up's colour, painted in the start-up's order (the panel is built in
    // its design colour).
    void paint_start_colour();
    // Once the calculator exists: each control presses its row's keypad_key.
    void connect_keys(const key_press& press);

    void show_fe_mode(bool on);
    // The Inv key pressed in or not, and the Inv keys' captions, names and fonts.
    void show_inv_mode(bool on);
    // The switch of the unit (cad_cal::angle_degrees, ...) checked.
    void show_angle_unit(std::int32_t unit);

private:
    [[nodiscard]] QAbstractButton* build_control(const key_row& row, const window_fonts& fonts);
    // The switch of the unit; the table's rows fill these in.
    [[nodiscard]] QRadioButton*& angle_switch(std::int32_t unit);

    QFrame* pnl_calc_ = nullptr;
    // The angle switches check one another out. The group is no control: its parent is
    // the window, which keeps the window's tree of objects as it always was.
    QButtonGroup* angle_switches_ = nullptr;
    QRadioButton* rb_degree_ = nullptr;
    QRadioButton* rb_radian_ = nullptr;
    QRadioButton* rb_gradient_ = nullptr;
    switch_panel* bt_f_e_ = nullptr;
    calc_key* bt_inv_ = nullptr;
    // One control per row of calculator_keys(), in the same order.
    std::vector<QAbstractButton*> keys_;
};

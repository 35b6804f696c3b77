#pragma once
// The calculator's main window: a header with the two display lines above the
// calculator panel and its keys.
//
//   click on a control -> invoke_key(handler, control) -> bt_...Click(control)
//        -> calc_keypad (the panel's state and logic, no widgets)
//        -> calc_display, implemented here: labels, F-E colour, Inv captions,
//           clipboard, modal error box
//   cad_cal::Engine's failure messages -> show_message -> calc_keypad
//
// The one exception a key may raise, cad_cal::conversion_error for a number text it
// cannot read, is caught in invoke_key and shown in an error box; nothing is ever
// thrown back into Qt's event loop.

#include "cad_cal.h"
#include "calc_display.h"
#include "calc_keypad.h"
#include "key_table.h"

#include <QWidget>

#include <exception>
#include <string_view>
#include <vector>

class QLabel;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class switch_panel;

class Tfm_calc_main : public QWidget, private calc_display {
    Q_OBJECT

public:
    // The window uses engine for its whole life and receives its messages.
    explicit Tfm_calc_main(cad_cal::Engine& engine, QWidget* parent = nullptr);
    ~Tfm_calc_main() override;

    // An engine failure: the message replaces the entry.
    void show_message(std::string_view text);

    // A key handler: takes the control that was pressed, as the keyboard passes it too.
    using key_slot = void (Tfm_calc_main::*)(QWidget* sender);

    // Runs one key handler. Every click and every typed key goes through here, so
    // this is the one place that turns a key's exception into the error box.
    void invoke_key(key_slot handler, QWidget* sender);

    // The handlers of the calculator panel.
    void bt_0Click(QWidget* sender);  // the ten digits, by Tag - 1000
    void bt_dotClick(QWidget* sender);
    void bt_backspaceClick(QWidget* sender);
    void bt_ceClick(QWidget* sender);
    void bt_cClick(QWidget* sender);
    void bt_negtiveClick(QWidget* sender);
    void bt_expClick(QWidget* sender);
    void bt_f_eClick(QWidget* sender);
    void bt_plusClick(QWidget* sender);  // the seven operators, by Tag - 2001
    void bt_left_calClick(QWidget* sender);
    void bt_right_calClick(QWidget* sender);
    void bt_eqClick(QWidget* sender);
    void bt_lnClick(QWidget* sender);  // the ten keys that Inv relabels, by the control
    void bt_invClick(QWidget* sender);
    void bt_logClick(QWidget* sender);
    void bt_n_plusClick(QWidget* sender);
    void bt_sqrClick(QWidget* sender);
    void bt_sqr_3Click(QWidget* sender);
    void bt_sqrt_3Click(QWidget* sender);
    void bt_sqrtClick(QWidget* sender);
    void bt_10_xClick(QWidget* sender);
    void bt_div_xClick(QWidget* sender);
    void rb_degreeClick(QWidget* sender);  // the three angle switches

    // The handler a key of the table calls; null for keys that have none yet.
    [[nodiscard]] static key_slot slot_of(key_handler handler) noexcept;

private:
    // calc_display
    void show_input(std::string_view text) override;
    void show_expr(std::string_view text) override;
    void show_fe_mode(bool on) override;
    void show_inv_mode(bool on) override;
    void copy_to_clipboard(std::string_view text) override;
    void show_error_box(std::string_view text, std::string_view caption) override;

    // Construction of the controls (calc_panel_builder.cpp).
    void build_window();
    void build_head();
    void build_calc_panel();
    void build_angle_switches(QWidget* panel);
    void build_fe_switch(QWidget* panel);
    void build_keys(QWidget* panel);

    // The start-up state: the C key's reset, degrees, Inv and F-E off, and the
    // controls painted to match.
    void reset_calculator();
    void show_exception_box(const std::exception& error);

    cad_cal::Engine& engine_;

    QWidget* pnl_head_ = nullptr;
    QGroupBox* gb_show_ = nullptr;
    QLabel* lb_input_ = nullptr;
    QLabel* lb_title_ = nullptr;
    QLabel* lb_mem_ = nullptr;
    QWidget* pnl_calc_ = nullptr;
    QRadioButton* rb_degree_ = nullptr;
    QRadioButton* rb_radian_ = nullptr;
    QRadioButton* rb_gradient_ = nullptr;
    QButtonGroup* angle_switches_ = nullptr;
    switch_panel* bt_f_e_ = nullptr;
    // One button per row of calculator_keys(), in the same order.
    std::vector<QPushButton*> keys_;

    // Declared last: the controls above exist (as null pointers) before the keypad
    // can write to them.
    calc_keypad keypad_;
};

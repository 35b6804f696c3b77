#pragma once
// The calculator's main window: a header with the two display lines above the
// calculator panel, the statistics panel that takes their place in turn, and a
// notepad below.
//
//   click on a control -> invoke_key(handler, control) -> bt_...Click(control)
//        -> calc_keypad / stats_keypad (each panel's state and logic, no widgets)
//           and the one memory_register both panels share
//        -> calc_display and stats_display, implemented here: labels, entry box,
//           data list, F-E colour, Inv captions, clipboard, modal error box
//   assistive technology -> a key's press action -> the key's click, as above
//        <- every key's name, the lines' text and changes (window_accessibility.h)
//   typed character -> press_typed_key -> the same handler with the same control
//   cad_cal::Engine's failure messages -> show_message -> calc_keypad
//
// The one exception a key may raise, cad_cal::conversion_error for a number text it
// cannot read, is caught in invoke_key and shown in an error box; nothing is ever
// thrown back into Qt's event loop.

#include "cad_cal.h"
#include "calc_display.h"
#include "calc_keypad.h"
#include "key_table.h"
#include "memory_register.h"
#include "stats_display.h"
#include "stats_key_table.h"
#include "stats_keypad.h"

#include <QWidget>

#include <exception>
#include <string_view>
#include <vector>

class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class calc_key;
class display_line;
class switch_panel;

class Tfm_calc_main : public QWidget, private calc_display, private stats_display {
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

    // A character typed while the focus is not in the notepad: acts as the key of the
    // panel in front that the key tables give for it, through that key's handler and
    // with its control. False when no key of that panel takes the character.
    bool press_typed_key(char typed);

    // True while the calculator panel is in front, false while the statistics panel is.
    [[nodiscard]] bool calc_mode() const noexcept { return calc_mode_; }

    // The state behind the controls, read-only: for checks that watch the window from
    // outside (tests, diagnostics). Keys are the only way to change it.
    [[nodiscard]] const calc_keypad& calculator_state() const noexcept { return keypad_; }
    [[nodiscard]] const stats_keypad& statistics_state() const noexcept { return stats_keypad_; }
    [[nodiscard]] const memory_register& memory() const noexcept { return memory_; }
    // The notepad keeps every key while it has the focus.
    [[nodiscard]] QWidget* notepad() const noexcept;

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
    void bt_tjClick(QWidget* sender);      // to the statistics panel

    // The memory keys (memory_handlers.cpp). MC serves both panels, told apart by the
    // pressed control; the other four have one handler per panel.
    void bt_mcClick(QWidget* sender);
    void bt_mrClick(QWidget* sender);
    void bt_msClick(QWidget* sender);
    void bt_m_incClick(QWidget* sender);
    void bt_m_decClick(QWidget* sender);
    void bt_mr_staClick(QWidget* sender);
    void bt_ms_staClick(QWidget* sender);
    void bt_m_plus_staClick(QWidget* sender);
    void bt_m_minus_staClick(QWidget* sender);

    // The handlers of the statistics panel (stats_handlers.cpp).
    void bt_tj_numberClick(QWidget* sender);  // the ten digits, by Tag - 1000
    void bt_dot_tjClick(QWidget* sender);
    void btnBackClick(QWidget* sender);
    void btnEqualClick(QWidget* sender);  // the sign change
    void btn3Click(QWidget* sender);      // C
    void btn2Click(QWidget* sender);      // CAD
    void bt_tj_addClick(QWidget* sender);
    void btnSubClick(QWidget* sender);     // mean
    void btn5Click(QWidget* sender);       // mean of squares
    void btnMulClick(QWidget* sender);     // sum
    void btn6Click(QWidget* sender);       // sum of squares
    void btnDivideClick(QWidget* sender);  // population standard deviation
    void btn7Click(QWidget* sender);       // sample standard deviation
    void bt_tj_calClick(QWidget* sender);  // back to the calculator panel

    // The history grid's pop-up menu (window_layout.cpp): show or hide the grid and the
    // notepad. The grid stays hidden after start-up, so the menu cannot be opened.
    void mn_hisClick();
    void mn_noteClick();

    // The compact layout the window keeps after start-up: no history grid, the
    // header collapsed around the display group, the panels and the notepad moved up.
    void hide_history();

    // The handler a key of a table calls; null for keys that have none.
    [[nodiscard]] static key_slot slot_of(key_handler handler) noexcept;
    [[nodiscard]] static key_slot slot_of(stats_key_handler handler) noexcept;

private:
    // calc_display
    void show_input(std::string_view text) override;
    void show_expr(std::string_view text) override;
    void show_fe_mode(bool on) override;
    void show_inv_mode(bool on) override;
    void copy_to_clipboard(std::string_view text) override;
    void show_error_box(std::string_view text, std::string_view caption) override;

    // stats_display
    void show_entry(std::string_view text) override;
    void show_count(std::string_view text) override;
    void append_item(std::string_view text) override;
    void clear_items() override;

    // Construction of the controls as designed, before start-up adjusts them
    // (calc_panel_builder.cpp, stats_panel_builder.cpp, window_layout.cpp).
    void build_window();
    void build_head();
    void build_calc_panel();
    void build_angle_switches(QWidget* panel);
    void build_fe_switch(QWidget* panel);
    void build_keys(QWidget* panel);
    void build_stats_panel();
    void build_stats_display(QWidget* panel);
    void build_stats_keys(QWidget* panel);
    void build_history_grid(QWidget* panel);
    void build_notepad();
    void build_popup_menu();

    // The start-up: colours, the calculator's reset, the history and notepad
    // switches, the compact layout and the calculator panel in front, in this order.
    void FormCreate();
    void paint_start_colours();
    void reset_calculator();
    void fill_history_grid();

    // The layout of the header, the panels and the notepad (window_layout.cpp).
    void show_history();
    void fit_window_height();

    // Panel switching (stats_handlers.cpp).
    void bring_calculator_to_front();
    void bring_statistics_to_front();
    void move_focus_out_of(const QWidget* panel);
    void set_title(const QString& title);

    // Both memory marks show the register's state (memory_handlers.cpp).
    void show_memory_marks();
    void memory_key_done(bool was_marked);

    void show_exception_box(const std::exception& error);

    cad_cal::Engine& engine_;

    QWidget* pnl_sta_ = nullptr;
    QListWidget* lst1_ = nullptr;
    QFrame* pnl1_ = nullptr;
    display_line* lb_sta_ = nullptr;
    display_line* lb_m_sta_ = nullptr;
    QLineEdit* edt1_ = nullptr;
    // One button per row of statistics_keys(), in the same order.
    std::vector<QPushButton*> stats_keys_;

    QWidget* pnl_calc_ = nullptr;
    QRadioButton* rb_degree_ = nullptr;
    QRadioButton* rb_radian_ = nullptr;
    QRadioButton* rb_gradient_ = nullptr;
    QButtonGroup* angle_switches_ = nullptr;
    switch_panel* bt_f_e_ = nullptr;
    // One button per row of calculator_keys(), in the same order.
    std::vector<QPushButton*> keys_;
    calc_key* bt_inv_ = nullptr;

    QPlainTextEdit* m_note_ = nullptr;

    QWidget* pnl_head_ = nullptr;
    QTableWidget* sg_his_ = nullptr;
    QGroupBox* gb_show_ = nullptr;
    display_line* lb_input_ = nullptr;
    display_line* lb_title_ = nullptr;
    display_line* lb_mem_ = nullptr;

    QMenu* pm1_ = nullptr;
    QAction* mn_his_ = nullptr;
    QAction* mn_copoy_ = nullptr;
    QAction* mn_clear_ = nullptr;
    QAction* mn_note_ = nullptr;

    bool calc_mode_ = true;
    bool history_visible_ = false;
    bool note_visible_ = false;

    // Declared last: the controls above exist (as null pointers) before the keypads
    // can write to them.
    memory_register memory_;
    calc_keypad keypad_;
    stats_keypad stats_keypad_;
};

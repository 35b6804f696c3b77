#pragma once
// The calculator's main window: a header with the two display lines above the
// calculator panel, the statistics panel that takes its place in turn, and a notepad
// below. The window is a view of the calculator (core/calculator.h), which holds all
// state and logic:
//
//   click on a key, F-E, an angle switch -> calculator::press(the row's keypad_key)
//   typed character -> keyboard_router -> the panel's table row -> the same press
//   assistive technology -> a key's press action -> the key's click, as above
//   calculator -> calculator_display, implemented here (window_display.cpp): the
//        lines, the statistics entry, count and list, the memory marks, F-E colour,
//        Inv captions, the panel in front and the title, clipboard, modal error box
//
// Files: Unit_calc_main.cpp start-up and wiring; calc_panel_builder.cpp and
// stats_panel_builder.cpp the panels' controls; window_layout.cpp the notepad and the
// layout with the history grid shown or hidden; window_history.cpp the history grid
// and the pop-up menu; window_keyboard.cpp the keyboard; window_notepad.cpp saving the
// notepad and closing; window_display.cpp the calculator_display.

#include "cad_cal.h"
#include "calculator.h"
#include "calculator_display.h"
#include "key_table.h"
#include "keyboard.h"
#include "keypad_key.h"
#include "stats_key_table.h"

#include <QString>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QAbstractButton;
class QAction;
class QCloseEvent;
class QKeyEvent;
class QPoint;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class calc_key;
class display_line;
class display_view;
class entry_box;
class history_view;
class stats_view;
class notepad_view;
class switch_panel;

class Tfm_calc_main : public QWidget, private calculator_display {
    Q_OBJECT

public:
    // The window uses engine for its whole life and receives its messages.
    explicit Tfm_calc_main(cad_cal::Engine& engine, QWidget* parent = nullptr);
    ~Tfm_calc_main() override;

    // A key pressed on the keyboard anywhere in the window (window_keyboard.cpp):
    // true when it had an action here and must go no further.
    bool handle_key_press(const QKeyEvent& key);

    // A character typed while the focus is not in the notepad: presses the key that
    // the panel in front's table gives for it. False when no key of that panel takes
    // the character.
    bool press_typed_key(char typed);

    // Saving the notepad asks for a file with the standard dialog; tests and
    // automation may answer instead (an empty path cancels).
    void set_save_file_chooser(std::function<QString()> chooser);
    // The last notice shown (what a paste did or why it did nothing).
    [[nodiscard]] const QString& last_notice() const noexcept { return last_notice_; }

    // True while the calculator panel is in front, false while the statistics panel is.
    [[nodiscard]] bool calc_mode() const noexcept { return calculator_->calc_mode(); }

    // The state behind the controls, read-only: for checks that watch the window from
    // outside (tests, diagnostics). Keys are the only way to change it.
    [[nodiscard]] const calc_keypad& calculator_state() const noexcept { return calculator_->keypad(); }
    [[nodiscard]] const stats_keypad& statistics_state() const noexcept { return calculator_->statistics(); }
    [[nodiscard]] const memory_register& memory() const noexcept { return calculator_->memory(); }
    // The notepad keeps every key while it has the focus.
    [[nodiscard]] QWidget* notepad() const noexcept;

    // The pop-up menu's items that show or hide the history grid and the notepad
    // (window_layout.cpp).
    void mn_hisClick();
    void mn_noteClick();

    // The compact layout the window keeps after start-up: no history grid, the
    // header collapsed around the display group, the panels and the notepad moved up.
    void hide_history();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void press(const keypad_key& key) { calculator_->press(key); }
    [[nodiscard]] key_focus keyboard_focus() const;
    void run_window_command(window_command command);

    void paste_clipboard();

    // calculator_display (window_display.cpp)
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
    void remove_item(std::size_t index) override;
    void show_memory_mark(std::string_view mark) override;
    void show_panel(panel front, std::string_view title) override;
    void show_angle_unit(std::int32_t unit) override;
    void append_history_row(const history_row& row) override;
    void remove_oldest_history_row() override;
    void clear_history_rows() override;
    void show_notice(std::string_view text) override;

    // Construction of the controls as designed, before start-up adjusts them
    // (calc_panel_builder.cpp, stats_panel_builder.cpp, window_layout.cpp).
    void build_window();
    void build_head();
    void build_calc_panel();
    QAbstractButton* build_calc_control(const key_row& row);
    // The keys, switches and menu items press the calculator's keys once it exists.
    void connect_controls();
    void connect_calc_keys();

    // The start-up: colours, the history grid's numbers, the history and notepad
    // switches and the compact layout; the calculator resets itself.
    void FormCreate();
    void paint_start_colours();

    // The layout of the header, the panels and the notepad (window_layout.cpp).
    void show_history();
    void fit_window_height();

    // Panel switching (window_display.cpp).
    void bring_calculator_to_front();
    void bring_statistics_to_front();
    void move_focus_out_of(const QWidget* panel);

    cad_cal::Engine& engine_;

    std::unique_ptr<stats_view> stats_;
    // One button per row of statistics_keys(), in the same order.

    QWidget* pnl_calc_ = nullptr;
    QRadioButton* rb_degree_ = nullptr;
    QRadioButton* rb_radian_ = nullptr;
    QRadioButton* rb_gradient_ = nullptr;
    QButtonGroup* angle_switches_ = nullptr;
    switch_panel* bt_f_e_ = nullptr;
    // One button per row of calculator_keys(), in the same order.
    std::vector<QAbstractButton*> keys_;  // one control per row of calculator_keys()
    calc_key* bt_inv_ = nullptr;

    std::unique_ptr<notepad_view> notepad_;

    QWidget* pnl_head_ = nullptr;
    std::unique_ptr<history_view> history_;
    std::unique_ptr<display_view> display_;

    QString last_notice_;

    bool history_visible_ = false;
    bool note_visible_ = false;

    // Made once every control exists, so that it reports to a complete window.
    std::unique_ptr<calculator> calculator_;
};

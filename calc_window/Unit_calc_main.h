#pragma once
// The calculator's main window, assembled from five small views of the calculator
// (core/calculator.h), which holds all state and logic:
//
//   +- Tfm_calc_main (fm_calc_main) ------------------------------+
//   | pnl_head: history_view   sg_his, hidden after start-up; pm1  |
//   |           display_view   gb_show: lb_title, lb_input, lb_mem |
//   | pnl_calc: calc_keys_view  } one panel in front, the other    |
//   | pnl_sta:  stats_view      } hidden (pnl_sta covers pnl_head) |
//   | m_note:   notepad_view                                       |
//   +--------------------------------------------------------------+
//
//   click on a key or switch -> its view's key_press -> calculator::press(row's key)
//   key stroke -> keyboard_router -> handle_key_press -> decide_key (core/keyboard.h)
//        -> the same press | a window command, run here | left to the widget
//   calculator -> calculator_display, implemented here (window_display.cpp): each
//        call handed to the view that shows it; the panel in front, the title, the
//        notices, the clipboard and the error box are the window's own
//   the focus, where the window keeps it, rests on the entry line of the panel in
//        front, so that a screen reader speaks each result as it appears
//
// The window builds the views in creation order (a later control lies above an
// earlier one), wires them to the calculator and to what they ask of each other
// (Unit_calc_main.cpp), keeps the layout with the history grid and the notepad shown
// or hidden (window_layout.cpp) and runs its own commands (window_keyboard.cpp).
// docs/architecture.md follows one key through all of it.

#include "cad_cal.h"
#include "calculator.h"
#include "calculator_display.h"
#include "kept_state.h"
#include "keys/keyboard.h"
#include "state_places.h"
#include "state_writer.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QCloseEvent;
class QFrame;
class QKeyEvent;
class QMoveEvent;
class QShowEvent;
class calc_keys_view;
class display_view;
class history_view;
class notepad_view;
class notice_view;
class state_keeper;
class stats_view;
class window_fonts;

class Tfm_calc_main : public QWidget, private calculator_display {
    Q_OBJECT

public:
    // The window's calculator uses engine for the window's whole life.
    // fonts: the families its controls name (window_fonts.h).
    Tfm_calc_main(cad_cal::Engine& engine, const window_fonts& fonts, QWidget* parent = nullptr);
    ~Tfm_calc_main() override;

    // Keeps the calculator across restarts in places (window_kept_state.cpp): shows
    // what an earlier session kept there, then keeps every change of the memory, the
    // history, the list and the notepad in the store once the key that made it is
    // handled, and the settings within delay of their change and when the window
    // closes. A window never told so keeps nothing, which is what tests that need a new
    // calculator want. Problems with the store or the files are shown once in a notice. Call it once, before the window is first shown.
    void keep_state(const state_places& places,
                    std::chrono::milliseconds delay = state_writer::default_delay);
    // Where the window stood when it last closed, if that is still on a screen whose
    // title bar the user can reach; else centred on the primary screen.
    void place_on_screen();
    // Whether the history is written to disk (the menu's 保存历史记录).
    [[nodiscard]] bool keeps_history() const noexcept { return keep_history_; }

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
    // outside (tests, diagnostics). Keys are the only way to change it, but for the
    // operation a repeated "=" repeats, which checks of a repeat that no key sequence
    // can leave must set (calc_keypad::set_repeated_operation).
    [[nodiscard]] const calc_keypad& calculator_state() const noexcept { return calculator_->keypad(); }
    void set_repeated_operation(cad_cal::operation operation) noexcept
    {
        calculator_->set_repeated_operation(operation);
    }
    [[nodiscard]] const stats_keypad& statistics_state() const noexcept { return calculator_->statistics(); }
    [[nodiscard]] const memory_register& memory() const noexcept { return calculator_->memory(); }
    // Whether there is a step to undo and one to redo (the menu's 撤销 and 重做).
    [[nodiscard]] bool can_undo() const noexcept { return calculator_->can_undo(); }
    [[nodiscard]] bool can_redo() const noexcept { return calculator_->can_redo(); }
    // The notepad keeps every key while it has the focus.
    [[nodiscard]] QWidget* notepad() const noexcept;

    // The pop-up menu's items that show or hide the history grid and the notepad
    // (window_layout.cpp).
    void toggle_history();
    void toggle_notepad();

    // The compact layout the window keeps after start-up: no history grid, the
    // header collapsed around the display group, the panels and the notepad moved up.
    void hide_history();

protected:
    // Writes what changed since the last write: nothing waits for the timer.
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build_views(const window_fonts& fonts);
    // The start-up: colours, the history grid hidden, the focus on the entry line.
    void set_up();
    // The views' keys and items reach the calculator and the window once it exists.
    void connect_views();

    // The kept state (window_kept_state.cpp).
    void restore(const kept_state& state);
    void settings_changed();
    // Commits what the key (or paste, or menu command) just handled changed.
    void end_of_key();
    [[nodiscard]] kept_settings window_settings() const;
    void set_keep_history(bool on);
    void show_problems(const QString& text);

    // Every key of either panel, clicked or typed: a notice goes with it.
    void press(const keypad_key& key);

    [[nodiscard]] key_focus keyboard_focus() const;
    void run_window_command(window_command command);
    // Undo or redo, with what a screen reader hears of it (window_keyboard.cpp).
    void step_through_undo(void (calculator::*undo_or_redo)());
    [[nodiscard]] QWidget& front_entry() const;
    [[nodiscard]] QString front_entry_text() const;

    // The layout (window_layout.cpp).
    void show_history();
    void fit_window_height();
    // The focus leaves part, if it is there, for the entry line of the panel front.
    void move_focus_out_of(const QWidget& part, panel front);
    // Where the window itself keeps the focus: the entry line of the panel in front
    // (lb_input or edt1), the control whose text a screen reader should speak as it
    // changes. Keys typed there act as anywhere outside the notepad, the history grid
    // and the data list (key_focus::elsewhere).
    void rest_focus_on_entry(panel front);

    // calculator_display, each call handed to its view (window_display.cpp).
    void show_input(std::string_view text) override;
    void show_expr(std::string_view text) override;
    void show_fe_mode(bool on) override;
    void show_inv_mode(bool on) override;
    void copy_to_clipboard(std::string_view text) override;
    void show_error_box(std::string_view text, std::string_view caption) override;
    void show_entry(std::string_view text) override;
    void show_count(std::string_view text) override;
    void append_items(std::span<const std::string> added) override;
    void clear_items() override;
    void remove_item(std::size_t index) override;
    void insert_item(std::size_t index, const std::string& text) override;
    void show_memory_mark(std::string_view mark) override;
    void show_panel(panel front, std::string_view title) override;
    void show_angle_unit(std::int32_t unit) override;
    void append_history_row(const history_row& row) override;
    void remove_oldest_history_row() override;
    void clear_history_rows() override;
    void show_notice(std::string_view text) override;

    // The views in creation order; pnl_head, the window's, holds the history grid and
    // the display group.
    std::unique_ptr<stats_view> stats_;
    std::unique_ptr<calc_keys_view> calc_keys_;
    std::unique_ptr<notepad_view> notepad_;
    QFrame* pnl_head_ = nullptr;
    std::unique_ptr<history_view> history_;
    std::unique_ptr<display_view> display_;
    // Last: it lies above everything else.
    std::unique_ptr<notice_view> notice_;

    QString last_notice_;
    // A notice that came before the window was shown, shown with it.
    QString notice_on_show_;
    bool history_visible_ = false;
    bool note_visible_ = false;
    bool keep_history_ = true;
    std::optional<QPoint> kept_position_;

    // Made once every view exists, so that it reports to a complete window; destroyed
    // first, while the views still stand.
    std::unique_ptr<calculator> calculator_;
    // Reads the calculator when it writes: made after it, destroyed before it.
    std::unique_ptr<state_keeper> keeper_;
};

#pragma once
// The calculator without a window: both panels' keypads, the memory register they
// share and the panel in front. Every key of either panel, clicked or typed, arrives
// at press(); everything it changes goes out through one calculator_display. The
// history of results and copying live here too.
//
//   press(keypad_key) -> calc_keypad  (calculator panel; its texts go to the engine)
//                     -> stats_keypad (statistics panel)
//                     -> memory_register, shared; both marks follow it
//   cad_cal::Engine::evaluate -> its outcome, read by calc_keypad -> the entry line
//   cad_cal::conversion_error from a key -> the display's error box, titled with the
//                                          panel in front
//
// Every key, paste and menu command that changes something is one step of undo
// (undo/undo_step.h): the small parts copied before it, the list and the history by
// what changed.
//
// Files: calculator.cpp start-up, history, copy and paste; calculator_keys.cpp which
// panel's keypad, or the memory register, each kind of key action reaches;
// calculator_undo.cpp the steps recorded, undone and redone.

#include "cad_cal.h"
#include "calculator_display.h"
#include "history/history.h"
#include "keypad/calc_keypad.h"
#include "keys/keypad_key.h"
#include "memory/memory_register.h"
#include "statistics/stats_keypad.h"
#include "undo/undo_history.h"
#include "undo/undo_step.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The window titles, which also name the panels.
inline constexpr std::string_view calculator_title = "计算器";
inline constexpr std::string_view statistics_title = "统计";

class calculator {
public:
    // Resets the calculator as the start-up does (C, fixed form, Inv off, degrees, the
    // calculator panel in front). The engine evaluates the calculator panel's texts.
    // undo_steps: how many steps undo keeps (0: none, and no bookkeeping at all).
    calculator(cad_cal::Engine& engine, calculator_display& display,
               std::size_t undo_steps = undo_history::default_capacity);
    calculator(const calculator&) = delete;
    calculator& operator=(const calculator&) = delete;

    // What an earlier session kept, shown on the controls as if it had never gone
    // (calculator_restore.cpp). Only at start-up, before any key: the entry, the
    // expression and Inv stay fresh.
    void restore_modes(std::int32_t angle_unit, bool fe_mode);
    void restore_memory(cad_cal::extended value);  // the register taken, holding value
    // Oldest first; beyond the capacity only the latest rows come back.
    void restore_history(const std::deque<history_row>& rows);
    // The data list's item texts, each a number as the statistics panel reads it.
    void restore_items(std::span<const std::string> items);

    // One key of either panel. Never throws: a number text a key cannot read ends in
    // the error box.
    void press(const keypad_key& key);

    // The history of results. A row's result becomes the entry, waiting as an operand
    // as a recalled memory does (calculator panel only).
    void recall_history(std::size_t row);
    void clear_history();

    // Copy: the entry line on the calculator panel, the data list (one item a line) on
    // the statistics panel; copy_history the given history rows as lines.
    void copy();
    void copy_history(std::span<const std::size_t> rows);

    // Paste: on the calculator panel a number becomes the entry as if typed and an
    // arithmetic text is entered key by key, stopping at the first key that fails; on
    // the statistics panel every number of the text is added. A notice says why a text
    // was refused, where a paste stopped, or how many numbers were added.
    void paste(std::string_view text);

    // Delete on the statistics panel's list: the item goes, the count follows.
    void remove_list_item(std::size_t index);

    // Undo: the calculator as it stood before the last step (a key, a paste, a menu
    // command) that changed anything, shown on every line, switch and list; redo: as
    // it stood after it again. Nothing when there is nothing to undo or redo.
    void undo();
    void redo();
    [[nodiscard]] bool can_undo() const noexcept { return undo_.can_undo(); }
    [[nodiscard]] bool can_redo() const noexcept { return undo_.can_redo(); }
    [[nodiscard]] const undo_history& undo_steps() const noexcept { return undo_; }

    // The operation the calculator panel's repeated "=" repeats, set from outside
    // (calc_keypad::set_repeated_operation says when that is needed).
    void set_repeated_operation(std::optional<cad_cal::operation> operation) noexcept
    {
        keypad_.set_repeated_operation(operation);
    }

    [[nodiscard]] const calc_keypad& keypad() const noexcept { return keypad_; }
    [[nodiscard]] const stats_keypad& statistics() const noexcept { return stats_keypad_; }
    [[nodiscard]] const memory_register& memory() const noexcept { return memory_; }
    [[nodiscard]] const history& results() const noexcept { return history_; }
    [[nodiscard]] panel front() const noexcept { return front_; }
    [[nodiscard]] bool calc_mode() const noexcept { return front_ == panel::calculator; }

private:
    // The calculator panel's keypad and the engine's angle unit, as they stood before a
    // key: put back whole when the key would take the expression beyond the engine.
    [[nodiscard]] keypad_snapshot snapshot() const { return {keypad_, keypad_.angle_unit()}; }
    void put_back(const keypad_snapshot& before);
    // The bound of the engine the keypad now passes, if any; it then stands as before.
    [[nodiscard]] std::optional<cad_cal::limit_excess> keep_within_limits(const keypad_snapshot& before);
    // press() without the notice: the bound a refused key would have passed. before:
    // the keypad as it stands now, if a copy was taken already.
    [[nodiscard]] std::optional<cad_cal::limit_excess> press_within_limits(const keypad_key& key,
                                                                           const keypad_snapshot* before = nullptr);
    // The key to the handler of its kind of action (calculator_keys.cpp).
    void act(const keypad_key& key);
    void calculator_key(calculator_action action, const keypad_key& key);
    void statistics_key(statistics_action action, const keypad_key& key);
    void memory_key(memory_action action, panel entry_panel);
    void bring_to_front(panel front);
    void show_exception_box(const std::exception& error);
    void record_equation();
    void paste_on_calculator(std::string_view text);
    void paste_on_statistics(std::string_view text);
    void clear_statistics_list();

    // Undo's bookkeeping (calculator_undo.cpp). begin_step copies the small parts,
    // unless a step is open already or undo keeps none; end_step records the step if
    // anything changed. note keeps an edit of the list or the history in the open step.
    [[nodiscard]] bool begin_step();
    void end_step(bool began);
    void note(undo_edit edit);
    [[nodiscard]] bool stands_as(const calculator_parts& parts) const;
    void swap_parts(calculator_parts& other);
    void take_back(undo_edit& edit);
    void do_again(undo_edit& edit);
    void show_history_again();

    calculator_display& display_;
    memory_register memory_;
    history history_;
    calc_keypad keypad_;
    stats_keypad stats_keypad_;
    panel front_ = panel::calculator;
    undo_history undo_;
    // The open step's parts as they stood before it: one object copied over at each key,
    // so that its texts' storage serves key after key.
    calculator_parts step_before_;
    bool step_open_ = false;
    std::vector<undo_edit> step_edits_;
};

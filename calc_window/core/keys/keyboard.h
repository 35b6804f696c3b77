#pragma once
// What a key pressed on the keyboard does, decided without any widget. The window
// turns each key event once into a key_stroke and carries out the decision:
//
//   QKeyEvent -> key_stroke (chord text, typed character, focus) -> decide_key
//             -> press a key of the panel in front | a window command | leave it
//
// The rules: Ctrl+S and Ctrl+Q work everywhere; the notepad keeps every other key
// while it has the focus (its own undo among them); then the menu keys, undo and redo,
// copy and paste, Return on the history
// grid, Delete on the statistics panel; then a shortcut of the panel in front's table;
// last the character the key types, unless Ctrl, Alt or Meta makes it no letter.

#include "calculator_display.h"
#include "keys/keypad_key.h"

#include <cstdint>
#include <string>

// Which part of the window has the keyboard focus, as far as the keys care.
enum class key_focus : std::uint8_t {
    elsewhere,     // the window, a key of a panel
    notepad,       // the notepad keeps its keys
    history_grid,  // Return recalls the selected row, copy copies the selected rows
    data_list,     // the statistics panel's list: the panel's keys still act
};

struct key_stroke {
    // The key with its modifiers in Qt's portable text ("Ctrl+S", "Shift+F10",
    // "Return", "A"), the keypad's own flag left out: a digit or Enter on the keypad
    // is the same key as on the main keyboard.
    std::string chord;
    // The ASCII character the key types; '\r' for Return and Enter; '\0' for none.
    char typed = '\0';
    // Ctrl, Alt or Meta is held: a printable character is then no character key
    // (Alt+S is sinh, not sin), though the control characters Ctrl+M and Ctrl+H still
    // act as Return and Backspace.
    bool command_modifier = false;
    key_focus focus = key_focus::elsewhere;
};

// What the window does itself.
enum class window_command : std::uint8_t {
    save_notepad,
    close_window,
    open_menu,
    copy_entry,         // the entry line, or the data list one item a line
    copy_history_rows,  // the history grid's selected rows
    paste,
    recall_history_row,  // the history grid's selected row becomes the entry
    remove_list_item,    // the data list's selected item goes
    undo,                // the calculator as it stood before the last step
    redo,                // the step undone last, done again
};

struct key_decision {
    enum class kind : std::uint8_t {
        leave_to_widget,  // no action here: the focused widget may use the key
        press_key,        // calculator::press(key)
        run_command,      // the window's command
    };
    kind what = kind::leave_to_widget;
    keypad_key key{};
    window_command command = window_command::save_notepad;

    friend bool operator==(const key_decision&, const key_decision&) = default;
};

[[nodiscard]] key_decision decide_key(const key_stroke& stroke, panel front);

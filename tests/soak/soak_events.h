#pragma once
// The events of the random-key soak and the seeded stream that produces them.
//
//   seed -> soak_random (mt19937_64 and our own draws, so every standard library
//           yields the same stream) -> event_stream::next(panel in front)
//        -> soak_event: a click on a named control, a typed character, a focus move
//           into or out of the notepad, a key with modifiers, a paste of a text, an
//           item of the pop-up menu, or a click on a row of the history grid
//
// The keys offered are the visible keys of the panel in front, the characters and the
// keys with modifiers of both panels, all read from the two key tables, so a key added
// to a table is soaked without touching this file. The mix is weighted by kind of key
// (digits most, panel switches least) the way a user's keystrokes mix.
//
// Ctrl+Q is never offered: it closes the window, and with it the session. Ctrl+S is,
// the session's file chooser answers it with "cancel". Undo and redo come as keys with
// modifiers and as menu items, as often as each other.

#include "keys/keypad_key.h"

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace soak {

enum class event_kind : std::uint8_t {
    click,          // a left click on the control named by `control`
    type,           // the character `typed` as a real key event to the focused widget
    enter_notepad,  // a click into the notepad
    leave_notepad,  // a click on the window itself, outside every control
    press,          // the key with modifiers `control` ("Ctrl+L", "Shift+Ins") to the focused widget
    paste,          // `text` put on the clipboard, then Ctrl+V to the focused widget
    menu,           // the pop-up menu opened as `opener` says, then a click on its item `control`
    history_row,    // a click on the history grid's row `row` (modulo its rows), when it shows
    restart,        // the window closed as the user closes it and the program started again
};

// How a menu event opens the pop-up menu: with one of its two keys, or a right click
// on the entry line. The keys reach the notepad instead while it has the focus.
enum class menu_opener : std::uint8_t { menu_key, shift_f10, right_click };

struct soak_event {
    event_kind kind = event_kind::click;
    // Control names, key names and menu items point into the key tables or at
    // literals: the events of a million-event run stay small.
    std::string_view control{};
    char typed = '\0';  // '\r' Return, '\b' Backspace
    std::string text{};  // a paste's text
    menu_opener opener = menu_opener::menu_key;
    std::uint32_t row = 0;

    friend bool operator==(const soak_event&, const soak_event&) = default;
};

// Shorthands that read like the printed form.
[[nodiscard]] soak_event click(std::string_view control);
[[nodiscard]] soak_event type(char typed);
[[nodiscard]] soak_event enter_notepad();
[[nodiscard]] soak_event leave_notepad();
[[nodiscard]] soak_event press(std::string_view chord);
[[nodiscard]] soak_event paste(std::string text);
[[nodiscard]] soak_event menu(std::string_view item, menu_opener opener = menu_opener::menu_key);
[[nodiscard]] soak_event history_row(std::uint32_t row);
[[nodiscard]] soak_event restart();

// "click bt_7", "type '+'", "type Return", "click m_note", "click window", "press Ctrl+L",
// "paste \"2*3\"" (line breaks as \n), "menu mn_tape", "menu mn_tape (Shift+F10)",
// "menu mn_tape (right click)", "click sg_his row 3", "restart".
[[nodiscard]] std::string describe(const soak_event& event);
// The events joined by "; ".
[[nodiscard]] std::string describe(std::span<const soak_event> events);

// Draws from a 64-bit Mersenne Twister (fully specified by the standard) with
// rejection sampling of our own: std::uniform_int_distribution differs between
// standard libraries, and a seed must name the same stream everywhere.
class soak_random {
public:
    explicit soak_random(std::uint64_t seed) : engine_(seed) {}

    // Uniform in [0, bound); bound must be positive.
    [[nodiscard]] std::uint64_t below(std::uint64_t bound);

    // An index into weights, each chosen with probability weight / sum.
    [[nodiscard]] std::size_t weighted(std::span<const unsigned> weights);

private:
    std::mt19937_64 engine_;
};

// What a key does, for the weights of the mix and for the invariants (only memory
// keys may change the register; an Add adds one item).
enum class key_kind : std::uint8_t {
    digit,
    point,
    operator_key,
    parenthesis,
    equals,
    function,
    editing,  // backspace, CE, sign, Exp
    clear,       // C on either panel (the statistics C keeps the list)
    clear_list,  // CAD: empties the data list
    memory_change,  // MC, MS, M+, M-
    memory_recall,  // MR
    inv,
    fe,
    angle,
    panel_switch,
    disabled,
    add,
    statistic,
    data_list,  // a click on the data list: it takes the focus, the keys still reach the panel
};

// The kind of the control with this objectName on either panel; `disabled` for a
// name that is no key.
[[nodiscard]] key_kind kind_of_control(std::string_view name);
// The kind of the key a typed character acts as on the panel in front, if any.
[[nodiscard]] bool typed_key_kind(char typed, bool calculator_in_front, key_kind& kind);
// The kind of the key a key with modifiers presses on the panel in front, if any.
[[nodiscard]] bool chord_key_kind(std::string_view chord, bool calculator_in_front, key_kind& kind);
// The kind of a key the keypad presses.
[[nodiscard]] key_kind kind_of_action(key_action action);

// The window's own keys with modifiers, beside those of the key tables.
inline constexpr std::string_view copy_chord = "Ctrl+C";
inline constexpr std::string_view copy_chord_2 = "Ctrl+Ins";
inline constexpr std::string_view paste_chord = "Ctrl+V";
inline constexpr std::string_view paste_chord_2 = "Shift+Ins";
inline constexpr std::string_view save_chord = "Ctrl+S";
// On the statistics panel: removes the data list's selected item.
inline constexpr std::string_view delete_chord = "Del";
// Undo and redo, by their keys and by the pop-up menu's items.
inline constexpr std::string_view undo_chord = "Ctrl+Z";
inline constexpr std::string_view redo_chord = "Ctrl+Y";
inline constexpr std::string_view redo_chord_2 = "Ctrl+Shift+Z";
inline constexpr std::string_view undo_item = "mn_undo";
inline constexpr std::string_view redo_item = "mn_redo";

// Every key with modifiers the stream presses: the shortcuts of both panels' keys and
// switches, and the window's own keys. Each once; Ctrl+Q and the menu's keys are not
// among them.
[[nodiscard]] std::vector<std::string_view> pressable_chords();

// The pop-up menu's items, in the menu's order.
[[nodiscard]] std::span<const std::string_view> menu_items();
inline constexpr std::string_view tape_item = "mn_tape";
inline constexpr std::string_view paste_item = "mn_paste";

// A text to paste, from a small grammar: numbers in every form the keypad reads and
// some it does not, arithmetic with ASCII and typographic operators, parentheses,
// blanks and "=", letters and junk, texts beyond the calculator's length limit, and
// columns of numbers on several lines. Both panels accept some and refuse others.
[[nodiscard]] std::string paste_text(soak_random& random);

// The controls a click may hit on each panel: every key of its table, on the
// calculator panel also the angle switches and the F-E switch, on the statistics
// panel also the data list.
[[nodiscard]] std::vector<std::string_view> clickable_controls(bool calculator_in_front);

// The seeded stream of events.
class event_stream {
public:
    explicit event_stream(std::uint64_t seed);

    // The next event, for the panel that is in front now.
    [[nodiscard]] soak_event next(bool calculator_in_front);

private:
    struct weighted_keys {
        std::vector<std::string_view> names;
        std::vector<unsigned> weights;
    };
    [[nodiscard]] static weighted_keys weigh(bool calculator_in_front);
    // The undo or redo event of that index among the ways to give it.
    [[nodiscard]] soak_event undo_or_redo(std::size_t which);

    soak_random random_;
    std::vector<std::string_view> chords_;
    std::vector<char> typed_;
    std::vector<unsigned> typed_weights_;
    weighted_keys calculator_keys_;
    weighted_keys statistics_keys_;
    bool undo_last_ = false;  // the last event was an undo
};

}  // namespace soak

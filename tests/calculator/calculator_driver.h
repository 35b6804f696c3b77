#pragma once
// The calculator core driven the way a user presses keys, against a display that
// records what a window would show. No Qt. Every key goes through calculator::press,
// the one entry point of the window's clicks and typing.
//
// Keys are written as words separated by blanks. A word is either the objectName of a
// control (every key of both key tables, "bt_f_e", and the angle switches "rb_degree",
// "rb_radian" and "rb_gradient"), as the window tests click them, or one of the short
// words of the calculator panel, which read like the keys' captions:
//   numbers     "12" is bt_1 bt_2, "1.5" is bt_1 bt_dot bt_5, "." is bt_dot
//   entry       bs ce c neg exp fe
//   operators   + - * / ^ yroot mod ( ) =
//   functions   sqrt log fact sqr cube cuberoot powten 1/x %, and the keys Inv relabels
//               by their captions without Inv: ln sin cos tan sinh cosh tanh int dms pi
//   modes       inv, and the angle units deg rad grad
//   memory      mc mr ms m+ m-
// "undo" and "redo" are the window's commands of those names.
// "deg" is the angle switch: the Inv function of that name is "inv dms". The statistics
// panel has no short words; its keys go by their objectNames.

#include "calculator.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct shown_box {
    std::string text;
    std::string caption;
};

class recording_display : public calculator_display {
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
    void show_entry(std::string_view text) override { stats_entry = text; }
    void show_count(std::string_view text) override { count = text; }
    void append_items(std::span<const std::string> added) override
    {
        items.insert(items.end(), added.begin(), added.end());
    }
    void clear_items() override { items.clear(); }
    void show_memory_mark(std::string_view text) override { mark = std::string(text); }
    void show_panel(panel shown, std::string_view text) override
    {
        front = shown;
        title = text;
    }
    void remove_item(std::size_t index) override { items.erase(items.begin() + static_cast<std::ptrdiff_t>(index)); }
    void insert_item(std::size_t index, const std::string& text) override
    {
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), text);
    }
    void show_angle_unit(std::int32_t unit) override { angle_unit = unit; }
    void append_history_row(const history_row& row) override { history.push_back(history_line(row)); }
    void remove_oldest_history_row() override { history.erase(history.begin()); }
    void clear_history_rows() override { history.clear(); }
    void show_notice(std::string_view text) override { notices.emplace_back(text); }

    std::string input;
    std::string expr;
    bool fe_on = false;
    bool inv_on = false;
    std::optional<std::string> clipboard;
    std::vector<shown_box> boxes;
    std::string stats_entry;
    std::string count;
    std::vector<std::string> items;
    std::optional<std::string> mark;  // empty until a memory key first shows the marks
    panel front = panel::statistics;
    std::string title;
    std::int32_t angle_unit = -1;
    std::vector<std::string> history;  // the rows as "expression = result"
    std::vector<std::string> notices;
};

// The key a control of the window presses, by its objectName; nullopt for a name that
// is no key.
[[nodiscard]] std::optional<keypad_key> key_of_control(std::string_view name);

// The objectNames a word stands for: itself for an objectName, one per digit and point
// for a number, the control of a short word; empty for a word that is none of these.
[[nodiscard]] std::vector<std::string_view> controls_of_word(std::string_view word);

// The short words and the controls they press, for the check that each names a key.
struct short_word {
    std::string_view word;
    std::string_view control;
};
[[nodiscard]] std::span<const short_word> short_words() noexcept;

class calculator_driver {
public:
    // undo_steps: how many steps the calculator's undo keeps.
    explicit calculator_driver(std::size_t undo_steps = undo_history::default_capacity)
        : calc(engine, display, undo_steps)
    {
    }

    // Presses the blank-separated keys in turn; false (and nothing more pressed) at the
    // first word that is no key.
    bool press(std::string_view words);

    // The calculator panel's state behind the display, read-only.
    [[nodiscard]] const calc_keypad& keypad() const noexcept { return calc.keypad(); }

    cad_cal::Engine engine;
    recording_display display;
    calculator calc;
};

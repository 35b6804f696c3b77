#pragma once
// The keys of the calculator panel, one row each: the window builds its buttons from
// this table, relabels the Inv keys from it, and the keyboard looks keys up in it.
// Nothing about a key (caption, spoken name, font, place, what it does) is written
// anywhere else.
//
//   key_table  ->  Tfm_calc_main builds a key per row; a click presses row.key
//              ->  show_inv_mode swaps caption/inv_caption and the spoken names
//              ->  keyboard characters find the row, and press its key

#include "keypad_key.h"

#include <cstdint>
#include <span>
#include <string_view>

struct key_def {
    std::string_view name;     // objectName of the button
    std::string_view caption;  // UTF-8
    // What the key does, in words, for assistive technology (a screen reader speaks
    // it where a sighted user reads the caption). Unique on the panel.
    std::string_view accessible_name;
    std::string_view font_family;
    int font_pixels = 0;
    bool bold = false;
    int column = 0;  // grid cell of the key's top left corner
    int row = 0;
    int column_span = 1;
    int row_span = 1;
    bool enabled = true;
    keypad_key key;  // what a press does
    // The keys of the shared Inv handler: caption, spoken name and size while Inv is
    // on. Empty for every other key.
    std::string_view inv_caption;
    std::string_view inv_accessible_name;
    int inv_font_pixels = 0;
    // Characters typed on the keyboard that act as this key on the calculator panel,
    // and a key with modifiers that does, in Qt's portable text ("Esc", "Ctrl+L").
    std::string_view keyboard;
    std::string_view shortcut;
};

// The calculator panel's switches beside the keys: F-E and the three angle units.
struct switch_def {
    std::string_view name;  // objectName of the control
    keypad_key key;         // what switching it does
    std::string_view keyboard;
    std::string_view shortcut;
};

// The grid: the key in column c and row r has its top left corner at
// (grid_left + grid_step_x·c, grid_top + grid_step_y·r) and measures key_width ×
// key_height, growing by one step per extra column or row it spans.
inline constexpr int grid_left = 8;
inline constexpr int grid_top = 1;
inline constexpr int grid_step_x = 46;
inline constexpr int grid_step_y = 38;
inline constexpr int key_width = 40;
inline constexpr int key_height = 32;

struct key_rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

[[nodiscard]] constexpr key_rect key_geometry(const key_def& key) noexcept
{
    return {grid_left + grid_step_x * key.column, grid_top + grid_step_y * key.row,
            key_width + grid_step_x * (key.column_span - 1),
            key_height + grid_step_y * (key.row_span - 1)};
}

[[nodiscard]] constexpr bool is_inv_key(const key_def& key) noexcept
{
    return !key.inv_caption.empty();
}

// Every key of the calculator panel, in the order the buttons are created.
[[nodiscard]] std::span<const key_def> calculator_keys() noexcept;

// The row of the key with this objectName, if there is one.
[[nodiscard]] const key_def* find_key(std::string_view name) noexcept;

// The key that a typed character acts as on the calculator panel, if any.
[[nodiscard]] const key_def* find_key_for_character(char typed) noexcept;

// The switches, and the one a typed character acts as.
[[nodiscard]] std::span<const switch_def> calculator_switches() noexcept;
[[nodiscard]] const switch_def* find_switch_for_character(char typed) noexcept;

#pragma once
// One row of a panel's key table: everything about one control of the panel that
// acts as a key, and nothing about it written anywhere else. The window builds each
// control from its row, the keyboard finds keys by their rows' characters and
// shortcuts, tooltips and screen readers tell the rows' words, and a press hands the
// row's keypad_key to the calculator.
//
// Adding a key is one row in its panel's table (key_table.cpp, stats_key_table.cpp)
// plus, for a new kind of key, its action (keypad_key.h) and the calculator's handling.

#include "keys/key_font.h"
#include "keys/keypad_key.h"

#include <cstdint>
#include <span>
#include <string_view>

// How the control looks and behaves as a widget.
enum class control_kind : std::uint8_t {
    push_key,       // a push button; it takes the keyboard focus when clicked
    flat_key,       // a push button drawn without a frame that never takes the focus
    toggle_switch,  // F-E: a captioned panel showing its state by its colour
    angle_switch,   // one of the exclusive angle-unit switches; it acts when it becomes checked
};

// A place within the panel, in pixels at 96 dpi.
struct key_rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const key_rect&, const key_rect&) = default;
};

struct key_row {
    std::string_view name;  // objectName of the control
    control_kind kind = control_kind::push_key;
    std::string_view caption;  // UTF-8
    // What the key does, in words, for assistive technology (a screen reader speaks
    // it where a sighted user reads the caption). Unique on the panel.
    std::string_view accessible_name;
    key_font font{};
    key_rect place{};
    bool enabled = true;
    keypad_key key{};  // what a press does
    // The keys that Inv relabels: caption, spoken name and size while Inv is on.
    // Empty for every other key.
    std::string_view inv_caption;
    std::string_view inv_accessible_name;
    int inv_font_pixels = 0;
    // Characters typed on the keyboard that act as this key while its panel is in
    // front, and a key with modifiers that does, in Qt's portable text ("Esc",
    // "Ctrl+L", "Ctrl+Shift+Del": modifiers in the order Ctrl, Alt, Shift, Meta).
    std::string_view keyboard;
    std::string_view shortcut;
};

[[nodiscard]] constexpr bool is_inv_key(const key_row& row) noexcept
{
    return !row.inv_caption.empty();
}

// A push key, flat or not, as opposed to a switch.
[[nodiscard]] constexpr bool is_push_key(const key_row& row) noexcept
{
    return row.kind == control_kind::push_key || row.kind == control_kind::flat_key;
}

// A row's keyboard: the characters that type it and a key with modifiers. Letters
// come in both cases, so that Shift makes no difference.
[[nodiscard]] constexpr key_row with_keys(key_row row, std::string_view keyboard, std::string_view shortcut = {})
{
    if (!keyboard.empty()) row.keyboard = keyboard;
    row.shortcut = shortcut;
    return row;
}

// The row of the control with this objectName, if there is one.
[[nodiscard]] const key_row* find_row_by_name(std::span<const key_row> rows, std::string_view name) noexcept;

// The enabled row that a typed character acts as, if any.
[[nodiscard]] const key_row* find_row_for_character(std::span<const key_row> rows, char typed) noexcept;

// The enabled row whose shortcut is this chord (portable text), if any.
[[nodiscard]] const key_row* find_row_for_shortcut(std::span<const key_row> rows, std::string_view chord) noexcept;

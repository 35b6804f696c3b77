#pragma once
// The keys of the statistics panel, one row each, as key_table is for the calculator
// panel: the window builds a key per row, the keyboard looks typed characters up here
// while the statistics panel is in front, and no caption, spoken name, place or font
// is written anywhere else.
//
// Unlike the calculator's keys these do not sit on one regular grid (the panel's
// display box takes the top right corner), so each row carries its place directly.

#include "keypad_key.h"

#include <cstdint>
#include <span>
#include <string_view>

struct stats_key_def {
    std::string_view name;     // objectName of the button
    std::string_view caption;  // UTF-8
    // What the key does, in words, for assistive technology. Unique on the panel.
    std::string_view accessible_name;
    std::string_view font_family;
    int font_pixels = 0;
    bool bold = false;
    int left = 0;  // place within the statistics panel
    int top = 0;
    int width = 0;
    int height = 0;
    // Flat keys are drawn without a frame and never take the keyboard focus, so that
    // typing after a click still reaches whatever had the focus.
    bool flat = false;
    keypad_key key;  // what a press does
    // Characters typed on the keyboard that act as this key on the statistics panel,
    // and a key with modifiers that does, in Qt's portable text ("Esc", "Ctrl+L").
    std::string_view keyboard;
    std::string_view shortcut;
};

// Every key of the statistics panel, in the order the buttons are created.
[[nodiscard]] std::span<const stats_key_def> statistics_keys() noexcept;

// The row of the key with this objectName, if there is one.
[[nodiscard]] const stats_key_def* find_stats_key(std::string_view name) noexcept;

// The key that a typed character acts as on the statistics panel, if any.
[[nodiscard]] const stats_key_def* find_stats_key_for_character(char typed) noexcept;

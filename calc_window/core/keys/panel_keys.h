#pragma once
// Both panels' key tables by panel, and the searches the window, the keyboard and the
// tests make in them.

#include "keys/key_row.h"
#include "keys/panel.h"

#include <span>
#include <string_view>

// The table of a panel: calculator_keys() or statistics_keys().
[[nodiscard]] std::span<const key_row> keys_of(panel which) noexcept;

// The row of the control with this objectName on a panel, if there is one.
[[nodiscard]] const key_row* find_key(panel which, std::string_view name) noexcept;

// The row that a typed character acts as on a panel, if any.
[[nodiscard]] const key_row* find_key_for_character(panel which, char typed) noexcept;

#pragma once
// The statistics panel's table, as key_table is for the calculator panel: the window
// builds a key per row, the keyboard looks typed characters and shortcuts up here
// while the statistics panel is in front.
//
// Unlike the calculator's keys these do not sit on one regular grid (the panel's
// display box takes the top right corner), so each row carries its place directly.

#include "keys/key_row.h"

#include <span>
#include <string_view>

// Every key of the statistics panel, in the order the buttons are created.
[[nodiscard]] std::span<const key_row> statistics_keys() noexcept;

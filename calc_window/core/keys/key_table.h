#pragma once
// The calculator panel's table: its keys and its switches (F-E and the three angle
// units), one key_row each, in the order the window creates their controls.
//
//   key_table  ->  the window builds a control per row; a click presses row.key
//              ->  show_inv_mode swaps caption/inv_caption and the spoken names
//              ->  the keyboard finds the row of a typed character or a shortcut

#include "keys/key_row.h"

#include <span>
#include <string_view>

// The keys' grid: the key in column c and row r has its top left corner at
// (grid_left + grid_step_x·c, grid_top + grid_step_y·r) and measures key_width ×
// key_height, growing by one step per extra column or row it spans.
inline constexpr int grid_left = 8;
inline constexpr int grid_top = 1;
inline constexpr int grid_step_x = 46;
inline constexpr int grid_step_y = 38;
inline constexpr int key_width = 40;
inline constexpr int key_height = 32;

[[nodiscard]] constexpr key_rect grid_place(int column, int row, int column_span = 1, int row_span = 1) noexcept
{
    return {grid_left + grid_step_x * column, grid_top + grid_step_y * row, key_width + grid_step_x * (column_span - 1),
            key_height + grid_step_y * (row_span - 1)};
}

// Every row of the calculator panel: the switches first, then the keys row by row.
[[nodiscard]] std::span<const key_row> calculator_keys() noexcept;

#pragma once
// One step of undo: everything one key, one paste or one menu command changed.
//
//   the small parts (the calculator panel's keypad with the angle unit, the memory
//   register, the statistics entry, the panel in front): copied whole before the key,
//   and swapped with the calculator's at each undo and redo, so that the step always
//   holds the side it is not showing
//   the statistics list and the history: only what changed, as edits that hold the
//   items and rows while they are out of the calculator, moved, never copied
//
// Undo takes the edits back newest first and swaps the parts; redo swaps the parts
// and does the edits again in order. Each edit turns itself over at each of them.

#include "history/history.h"
#include "keypad/calc_keypad.h"
#include "keys/panel.h"
#include "memory/memory_register.h"
#include "statistics/exact_sums.h"
#include "statistics/stats_keypad.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The calculator panel's keypad and the engine's angle unit, which the keypad does not
// hold: what a refused key puts back, and part of what undo puts back.
struct keypad_snapshot {
    calc_keypad keypad;
    std::int32_t angle_unit;
};

struct calculator_parts {
    keypad_snapshot calculator;
    memory_register memory;
    stats_entry_state statistics;
    panel front = panel::calculator;
};

// Items added at the list's end (Add, a paste). items holds them while undone; sums,
// kept for a paste, the list's sums on the side not shown (stats_keypad::take_last).
struct items_appended {
    std::size_t count = 0;
    std::vector<std::string> items;
    std::optional<exact_sums> sums;
};

// The item Delete took, while it is out of the list.
struct item_removed {
    std::size_t index = 0;
    std::string item;
};

// What CAD took, while the list is empty of it.
struct list_cleared {
    stats_list list;
};

// A row "=" added (row holds it while undone), and the oldest row that went to make
// room (held while the step is done).
struct history_row_added {
    std::optional<history_row> row;
    std::optional<history_row> dropped;
};

// The rows 清除历史记录 took, while the history is without them.
struct history_cleared {
    std::deque<history_row> rows;
};

using undo_edit = std::variant<items_appended, item_removed, list_cleared, history_row_added, history_cleared>;

// How many items and rows an edit may hold, for the bound on what the steps keep.
[[nodiscard]] std::size_t held_count(const undo_edit& edit) noexcept;

struct undo_step {
    calculator_parts other;
    std::vector<undo_edit> edits;
};

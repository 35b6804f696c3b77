#pragma once
// Reading the whole store back at start-up, every row checked (store_rows.h). A part
// that reads badly is reported with its fault and left empty; the caller decides what
// becomes of the file.

#include "file_fault.h"
#include "kept_state.h"
#include "store/item_positions.h"

#include <QSqlDatabase>

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

struct store_contents {
    kept_memory memory;
    std::deque<history_row> history;  // the latest history::capacity rows, oldest first
    std::vector<std::string> items;
    item_positions positions;  // the items' keys, in the same order
    std::string notepad;
    bool migrated = false;  // the earlier format's files were read in
};

struct store_reading {
    store_contents contents;
    std::optional<file_fault> fault;  // the first part that read badly
};

namespace kept_limits {
// The most list items a store is read with: far beyond what anyone types or pastes
// (the list is kept whole at 10^6 items), a bound on the memory a strange file costs.
inline constexpr std::size_t stored_items = std::size_t{1} << 24;
}  // namespace kept_limits

// read_history false: the history is not read (the user keeps none).
[[nodiscard]] store_reading read_store(QSqlDatabase& database, bool read_history);

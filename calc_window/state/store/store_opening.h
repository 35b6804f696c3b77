#pragma once
// Start-up of the store: the database in the data directory opened, checked and read
// once, and the only writer for this window's session.
//
//   lock taken (kept-state.sqlite3.lock)   -> this window keeps the store
//   lock held by another running window    -> the store is read, nothing is written;
//                                             one notice says so
//   database unusable (not SQLite, not ours, another version, a failed quick check,
//   a row beyond its bounds)                -> renamed aside with its -wal and -shm,
//                                             one notice; a new one holds what read well
//   no database yet, files of the earlier format there
//                                           -> read into it in one transaction, then
//                                             renamed "*.migrated-<UTC>", never deleted
//   a place that cannot be written          -> nothing kept, the calculator works; one
//                                             notice

#include "kept_state.h"
#include "state_places.h"
#include "state_problem.h"
#include "store/kept_store.h"

#include <memory>
#include <vector>

struct opened_store {
    std::unique_ptr<kept_store> store;  // null: nothing is written this session
    kept_state state;                   // its settings left as they were given
    std::vector<state_problem> problems;
};

// settings: as read from settings.ini (keep_history decides whether the history is read).
[[nodiscard]] opened_store open_store(const state_places& places, const kept_settings& settings);

[[nodiscard]] QString store_path(const state_places& places);

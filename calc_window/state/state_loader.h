#pragma once
// Start-up: everything kept, read once. Never throws and never stops the start: a part
// whose file is missing starts as a new calculator's; a part whose file reads badly
// starts the same, and the file is moved aside (kept for the user, and out of the way
// before anything is written in its place) and reported.

#include "kept_state.h"
#include "state_places.h"
#include "state_problem.h"

#include <vector>

struct loaded_state {
    kept_state state;
    std::vector<state_problem> problems;  // for one notice at start-up
    // Parts whose bad file could not be moved aside: the writer leaves them alone.
    kept_part_set not_to_write;
};

// With keep_history off in the settings the history file is not read.
[[nodiscard]] loaded_state load_state(const state_places& places);
// settings.ini alone, into loaded.state.settings.
void load_settings(const state_places& places, loaded_state& loaded);
// The data files of the earlier format (memory.json, history.json, statistics.txt,
// notepad.txt), into loaded.state; read once, when the store takes them in.
void load_data_files(const state_places& places, loaded_state& loaded);

#pragma once
// The upgrade from the files of the earlier format (one JSON or text file per part,
// docs/kept-state.md): read once into the store, then renamed beside themselves.

#include "kept_state.h"
#include "state_places.h"
#include "state_problem.h"
#include "store/kept_store.h"

#include <vector>

// Reads the data files that are there (bad ones are set aside and reported, as they
// always were), appends their contents to state and to store with the "migrated" mark,
// commits, and only then renames each file "<name>.migrated-<UTC>": a crash before the
// commit reads them again, a crash after it finds the mark and only renames them.
void migrate_files(const state_places& places, bool already_migrated, kept_store& store, kept_state& state,
                   std::vector<state_problem>& problems);

/*
 * Carries the data files of the earlier format into the store once. They are loaded with the usual
 * loader, appended both to the in-memory state and to the store, marked as migrated and committed,
 * and only after that commit are they renamed aside. When the mark is already set, loading is
 * skipped and only the renaming remains.
 */
#include "store/store_migration.h"

#include "state_files.h"
#include "state_loader.h"

#include <array>

namespace {

constexpr std::array data_parts{kept_part::memory, kept_part::history, kept_part::statistics, kept_part::notepad};

bool any_file(const state_places& places)
{
    for (const kept_part part : data_parts) {
        if (something_at(kept_file_path(places, part))) return true;
    }
    return false;
}

void add_to(kept_store& store, kept_state& state, const kept_state& files)
{
    // Memory and notepad replace the state's values only when the files hold something (a marked
    // register, a non-empty text); history rows and items are appended after whatever the state
    // already holds.
    if (files.memory.marked) {
        state.memory = files.memory;
        store.write_memory(files.memory);
    }
    for (const history_row& row : files.history) {
        state.history.push_back(row);
        store.append_history_row(row);
    }
    state.statistics.insert(state.statistics.end(), files.statistics.begin(), files.statistics.end());
    store.append_items(files.statistics);
    if (!files.notepad.empty()) {
        state.notepad = files.notepad;
        store.write_notepad(files.notepad);
    }
}

}  // namespace

void migrate_files(const state_places& places, bool already_migrated, kept_store& store, kept_state& state,
                   std::vector<state_problem>& problems)
{
    if (!any_file(places)) return;
    if (!already_migrated) {
        loaded_state files;
        files.state.settings = state.settings;
        load_data_files(places, files);
        problems.insert(problems.end(), files.problems.begin(), files.problems.end());
        add_to(store, state, files.state);
        store.mark_migrated();
        if (!store.commit()) return;  // the files stay for the next start
    }
    for (const kept_part part : data_parts) {
        const QString path = kept_file_path(places, part);
        // A file that cannot be renamed stays in place; the next start finds the committed mark
        // and tries the rename again without reading the file.
        if (something_at(path)) (void)set_aside(path, QStringLiteral(".migrated-"));
    }
}

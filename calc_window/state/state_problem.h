#pragma once
// What went wrong with the kept state, as values the window shows in a short notice.
// Each is reported once: the loader lists the bad files it found, the writer reports a
// place it cannot write the first time, and again only after a write there worked.

#include "file_fault.h"
#include "kept_state.h"

#include <QString>

#include <cstdint>

enum class problem_kind : std::uint8_t {
    bad_file_set_aside,  // read badly and renamed to set_aside_path; the part starts empty
    bad_file_in_place,   // read badly and could not be moved: the part starts empty and
                         // is not written this session, so nothing replaces the file
    cannot_write,        // the file or its directory could not be written: the state
                         // stays in memory, the file keeps what it had
    too_large_to_keep,   // the part is beyond what its file may hold: its file is removed,
                         // so that no older copy comes back
    // The store (store/): the database as a whole, not one part.
    bad_store_set_aside,  // unusable and renamed to set_aside_path; what read well goes on
    bad_store_in_place,   // unusable and could not be moved: nothing is kept this session
    store_in_use,         // another window keeps the store: this one shows what was kept
                          // when it started and keeps none of its own changes
    cannot_keep,          // the store cannot be opened or written: nothing more is kept
};

struct state_problem {
    problem_kind kind = problem_kind::cannot_write;
    kept_part part = kept_part::settings;
    QString path;                         // the file
    file_fault fault = file_fault::none;  // why a file read badly
    QString set_aside_path;               // where a bad file went
    QString detail;                       // the system's reason a write failed
};

// The notice's text for the user (Chinese, as the rest of the window).
[[nodiscard]] QString problem_notice(const state_problem& problem);

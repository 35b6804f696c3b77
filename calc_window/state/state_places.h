#pragma once
// Where the kept files live. The settings go under the XDG configuration directory and
// the data under the XDG data directory, each in a folder named after the application:
//
//   $XDG_CONFIG_HOME/cad-calculator/settings.ini    (~/.config/... when unset)
//   $XDG_DATA_HOME/cad-calculator/memory.json       (~/.local/share/... when unset)
//                                /history.json
//                                /statistics.txt
//                                /notepad.txt
//
// QStandardPaths' generic locations plus a folder named by the caller, rather than its
// App*Location: those follow QCoreApplication's organisation and application names, which
// the program sets only once the application object exists and which a test program
// does not share; naming the folder here keeps the files where they are whoever asks.
// The directories are plain values, so tests (and anyone else) can put them anywhere.

#include "kept_state.h"

#include <QString>

struct state_places {
    QString config_dir;  // settings.ini
    QString data_dir;    // everything else
};

// The XDG directories of the moment (they follow XDG_CONFIG_HOME and XDG_DATA_HOME)
// with application_folder below each.
[[nodiscard]] state_places standard_state_places(const QString& application_folder);

// "settings.ini", "memory.json", "history.json", "statistics.txt", "notepad.txt".
[[nodiscard]] QString kept_file_name(kept_part part);
[[nodiscard]] QString kept_file_dir(const state_places& places, kept_part part);
[[nodiscard]] QString kept_file_path(const state_places& places, kept_part part);

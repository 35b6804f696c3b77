#pragma once
// settings.ini, read and written through QSettings in its INI format. A key that is
// missing takes its default; a key that is there must read well.
//   [calculator]
//   angle_unit=radians
//   fe_form=false
//
//   [format]
//   version=1
//
//   [history]
//   keep=true
//   shown=true
//
//   [notepad]
//   shown=false
//
//   [window]
//   x=120
//   y=80

#include "file_fault.h"
#include "kept_state.h"
#include "state_files.h"

#include <QString>

// The file is measured and its bytes checked before QSettings reads it.
[[nodiscard]] read_result<kept_settings> read_settings_file(const QString& path);

// Replaces every key: of two windows the last to write wins with all of its settings.
// QSettings writes through a QSaveFile of its own (and a lock file beside it).
[[nodiscard]] write_outcome write_settings_file(const QString& path, const kept_settings& settings);

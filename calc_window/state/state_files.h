#pragma once
// The file operations under the kept state: reading with a bound, replacing a file as a
// whole, moving a bad file aside. Every write goes through QSaveFile: the new content
// goes to a temporary file beside the old one, which is renamed over it only once it is
// complete, so a crash or a full disk leaves the old file whole, and of two windows
// writing at once the last one wins with a file of its own.

#include "file_fault.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// Whether anything is at path: a file, a directory, a link, even a dangling one.
[[nodiscard]] bool something_at(const QString& path);

// The content of a regular file no larger than max_bytes. unreadable for anything else
// that is there (a directory, a pipe or a device, which could block or never end) and
// too_large, without reading, for a larger file.
[[nodiscard]] read_result<QByteArray> read_bounded(const QString& path, qint64 max_bytes);

// Renames what is at path to a new name beside it, "history.json.bad-20260512T143001Z"
// (UTC; "-2", "-3", ... appended while that name is taken). The new path, or nothing
// when it could not be moved.
[[nodiscard]] std::optional<QString> set_aside(const QString& path);
// The same with another mark than ".bad-": ".migrated-" for a file read into the store.
[[nodiscard]] std::optional<QString> set_aside(const QString& path, const QString& mark);

struct write_outcome {
    bool done = false;
    QString error;  // the system's reason when not done
};

[[nodiscard]] write_outcome write_whole_file(const QString& path, const QByteArray& bytes);
// Done also when nothing was there.
[[nodiscard]] write_outcome remove_file(const QString& path);
// Done also when the directory exists; not when a file is in the way.
[[nodiscard]] write_outcome make_directory(const QString& path);

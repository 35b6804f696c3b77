#pragma once
// One SQLite connection to the store (Qt SQL's QSQLITE driver), with the settings it
// always runs with: WAL journal, synchronous=NORMAL (a commit reaches the operating
// system at once, so kill -9 loses nothing committed; a power cut may lose the last
// commits but leaves the database whole), and a busy timeout so that two windows
// wait for each other's short transactions instead of failing.
//
// Tables (format version 1, PRAGMA user_version; PRAGMA application_id marks the file
// as this program's):
//   memory(id = 1, marked, value)           the register; value a kept number text
//   history(id, expression, result, value)  oldest row first by id
//   items(position, text)                   the data list, ordered by position
//   notepad(id = 1, text)
//   meta(key, value)                        "migrated": the old files were read in

#include "file_fault.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

class store_database {
public:
    enum class access : bool { read_write, read_only };

    // Opens (read_write: creating) the database at path. Check is_open() and then
    // prepare() before using it.
    store_database(const QString& path, access mode);
    ~store_database();
    store_database(const store_database&) = delete;
    store_database& operator=(const store_database&) = delete;

    [[nodiscard]] bool is_open() const;
    // The journal and sync settings, the schema created on a new file, the file's
    // version and a quick check of its structure: the fault when it is not a usable
    // store of this program.
    [[nodiscard]] std::optional<file_fault> prepare();
    [[nodiscard]] QSqlDatabase& database() noexcept { return database_; }
    [[nodiscard]] QString last_error() const;

private:
    [[nodiscard]] bool is_new() const;
    [[nodiscard]] bool create_schema();
    [[nodiscard]] bool run(const QString& statement);
    // Whether the statement ran and gave a row.
    [[nodiscard]] bool number_or_text(const QString& statement);
    [[nodiscard]] std::optional<qint64> number(const QString& statement) const;

    QString name_;
    access mode_;
    QSqlDatabase database_;
};

// The store's file in the data directory.
[[nodiscard]] QString store_file_name();

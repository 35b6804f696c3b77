/*
 * Opens the store at start-up: it makes the data directory, takes the lock without waiting, then
 * opens, checks and reads the database. Without the lock the file is only read into the state and
 * no store is made. A database that fails its checks or its reading is renamed aside together with
 * its -wal and -shm files and replaced by a new one, into which rebuild writes whatever read well
 * in one commit. migrate_files then runs on the store that results, and each outcome the user
 * should hear of becomes a state_problem.
 */
#include "store/store_opening.h"

#include "state_files.h"
#include "store/store_contents.h"
#include "store/store_database.h"
#include "store/store_migration.h"

#include <QFile>
#include <QLockFile>

#include <optional>
#include <utility>

namespace {

state_problem problem_of(problem_kind kind, const QString& path, const QString& detail = {})
{
    state_problem problem;
    problem.kind = kind;
    problem.path = path;
    problem.detail = detail;
    return problem;
}

// Moves the parts out of contents but leaves contents.positions and contents.migrated in place,
// because open_store reads both after this call.
void take_contents(kept_state& state, store_contents&& contents)
{
    state.memory = contents.memory;
    state.history = std::move(contents.history);
    state.statistics = std::move(contents.items);
    state.notepad = std::move(contents.notepad);
}

// Another window keeps the store (or the place cannot be locked): what is there is
// read, without moving or writing anything.
void read_only(const QString& path, bool keep_history, opened_store& opened)
{
    // No file, or one that fails prepare, leaves the state holding only its settings; nothing is
    // added beyond the lock notice.
    if (!something_at(path)) return;
    store_database database(path, store_database::access::read_only);
    if (database.prepare()) return;
    store_reading reading = read_store(database.database(), keep_history);
    take_contents(opened.state, std::move(reading.contents));
}

// The database and the files SQLite keeps beside it, renamed together with one mark,
// so that no stale journal is ever applied to a new database.
std::optional<QString> set_aside_database(const QString& path)
{
    std::optional<QString> moved = set_aside(path);
    if (!moved) return std::nullopt;
    // Each companion file takes the same mark as the database: a database renamed to moved gives
    // moved-wal and moved-shm.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (something_at(path + suffix)) QFile::rename(path + suffix, *moved + suffix);
    }
    return moved;
}

// Everything read well, written into a new store as one transaction.
void rebuild(kept_store& store, const kept_state& state, bool migrated)
{
    // The new store starts from kept_memory{}, so this writes the memory only when it differs from
    // that.
    store.write_memory(state.memory);
    for (const history_row& row : state.history) store.append_history_row(row);
    store.append_items(state.statistics);
    if (!state.notepad.empty()) store.write_notepad(state.notepad);
    // The mark is carried over so that migrate_files does not read the old files in a second time;
    // the commit then ends the whole rebuild as one transaction, and if it fails the store stays
    // failed, as failed() shows.
    if (migrated) store.mark_migrated();
    (void)store.commit();
}

}  // namespace

QString store_path(const state_places& places)
{
    return places.data_dir + QLatin1Char('/') + store_file_name();
}

opened_store open_store(const state_places& places, const kept_settings& settings)
{
    opened_store opened;
    opened.state.settings = settings;
    const QString path = store_path(places);
    if (const write_outcome made = make_directory(places.data_dir); !made.done) {
        opened.problems.push_back(problem_of(problem_kind::cannot_keep, places.data_dir, made.error));
        return opened;
    }
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // tryLock(0) does not wait: a lock held by another window fails at once, and any other lock
    // error is reported as a place that cannot be kept; both cases go on to read only.
    if (!lock->tryLock(0)) {
        const bool in_use = lock->error() == QLockFile::LockFailedError;
        opened.problems.push_back(
            problem_of(in_use ? problem_kind::store_in_use : problem_kind::cannot_keep, path, QStringLiteral("锁定失败")));
        read_only(path, settings.keep_history, opened);
        return opened;
    }

    // Taken before the read-write open, which creates the file; after that open a new file could
    // no longer be told apart from an old one.
    const bool existed = something_at(path);
    auto database = std::make_unique<store_database>(path, store_database::access::read_write);
    std::optional<file_fault> fault = database->prepare();
    store_reading reading;
    // A damaged database of this program may still read in part; anything else is not
    // read at all.
    if (!fault || fault == file_fault::damaged) {
        reading = read_store(database->database(), settings.keep_history);
        // A prepare fault takes precedence over a reading fault, so a damaged file keeps the
        // damaged fault even when its rows read well.
        if (!fault) fault = reading.fault;
    }
    take_contents(opened.state, std::move(reading.contents));
    const bool rebuilt = fault.has_value();
    if (fault) {
        // A file this open has just created has nothing worth setting aside, so the place is
        // reported as not writable and no store is made.
        if (!existed) {
            opened.problems.push_back(problem_of(problem_kind::cannot_keep, path, database->last_error()));
            return opened;
        }
        // Closes the connection before the rename, so the files are not held open while they are
        // moved.
        database.reset();
        state_problem problem = problem_of(problem_kind::bad_store_set_aside, path);
        problem.fault = *fault;
        std::optional<QString> moved = set_aside_database(path);
        // When the rename fails, the bad file stays where it is and nothing is written this
        // session, so it is not overwritten.
        if (!moved) {
            problem.kind = problem_kind::bad_store_in_place;
            opened.problems.push_back(problem);
            return opened;
        }
        problem.set_aside_path = *moved;
        opened.problems.push_back(problem);
        database = std::make_unique<store_database>(path, store_database::access::read_write);
        if (database->prepare()) {
            opened.problems.push_back(problem_of(problem_kind::cannot_keep, path, database->last_error()));
            return opened;
        }
    }
    // A rebuilt store starts empty, so its keys and written memory start empty too, and rebuild
    // then fills it from the state. Example: a file with a good memory row but a bad item row
    // yields memory and history, leaves the items empty, and the new store receives the memory and
    // history.
    const item_positions positions = rebuilt ? item_positions() : reading.contents.positions;
    const kept_memory memory = rebuilt ? kept_memory{} : opened.state.memory;
    opened.store = std::make_unique<kept_store>(std::move(database), std::move(lock), positions, memory);
    if (rebuilt) rebuild(*opened.store, opened.state, reading.contents.migrated);
    // Runs on every path that made a store; a rebuilt store carries the earlier mark, so old files
    // are only renamed and never read in twice.
    migrate_files(places, reading.contents.migrated, *opened.store, opened.state, opened.problems);
    return opened;
}

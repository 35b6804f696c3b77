/*
 * Reads the store's five tables back into a store_contents, one part at a time, each with its own
 * query and the row checks of store_rows.h. Every part returns either nothing or a fault, and
 * read_store keeps only the first fault while it still reads the remaining parts, so one bad table
 * does not stop the others from being read. A part that fails writes nothing to its output, which
 * stays default-constructed. The items come back with their position keys, which open_store hands
 * to kept_store so that later insertions land between the same keys.
 */
#include "store/store_contents.h"

#include "history/history.h"
#include "store/store_rows.h"

#include <QByteArray>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// The bytes are often a temporary from toUtf8() that lives only to the end of the full expression,
// so every decode_ function copies what it keeps into a std::string before returning.
std::string_view view_of(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Each part: nothing when it read well, else its fault (the part is left as it was).
std::optional<file_fault> read_memory(QSqlDatabase& database, kept_memory& memory)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // A failed statement means the table cannot be read; no row at all is no fault and leaves
    // memory as it was.
    if (!query.exec(QStringLiteral("SELECT marked, value FROM memory WHERE id = 1"))) return file_fault::malformed;
    if (!query.next()) return std::nullopt;
    bool whole = false;
    const qint64 marked = query.value(0).toLongLong(&whole);
    if (!whole) return file_fault::bad_field;
    read_result<kept_memory> row = decode_memory_row(marked, view_of(query.value(1).toString().toUtf8()));
    if (const file_fault* fault = std::get_if<file_fault>(&row)) return *fault;
    memory = std::get<kept_memory>(row);
    return std::nullopt;
}

std::optional<file_fault> read_history(QSqlDatabase& database, std::deque<history_row>& rows)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    // The latest rows only: the history holds no more.
    if (!query.exec(QStringLiteral("SELECT expression, result, value FROM history ORDER BY id DESC LIMIT %1")
                        .arg(history::capacity)))
        return file_fault::malformed;
    std::deque<history_row> read;
    while (query.next()) {
        read_result<history_row> row =
            decode_history_row(view_of(query.value(0).toString().toUtf8()), view_of(query.value(1).toString().toUtf8()),
                               view_of(query.value(2).toString().toUtf8()));
        if (const file_fault* fault = std::get_if<file_fault>(&row)) return *fault;
        // The query yields the newest row first, so each row goes to the front: ids 3, 4, 5 with a
        // limit of 3 come out as 5, 4, 3 and end up as 3, 4, 5, oldest first.
        read.push_front(std::move(std::get<history_row>(row)));
    }
    // next() also returns false when a step fails, and the error is what tells that apart from the
    // end of the rows.
    if (query.lastError().isValid()) return file_fault::malformed;
    // Only a fully decoded result replaces the output, so a fault midway leaves rows as they were.
    rows = std::move(read);
    return std::nullopt;
}

std::optional<file_fault> read_items(QSqlDatabase& database, std::vector<std::string>& items,
                                     item_positions& positions)
{
    std::vector<std::string> read;
    std::vector<item_positions::key> keys;
    {
        // Room for every item at once: growing a vector of 10^5 strings step by step
        // costs a start more than SQLite's reading of them.
        QSqlQuery count(database);
        if (!count.exec(QStringLiteral("SELECT count(*) FROM items")) || !count.next()) return file_fault::malformed;
        // The count is clamped at 0 before the cast to an unsigned size.
        const auto rows = static_cast<std::size_t>(std::max<qlonglong>(0, count.value(0).toLongLong()));
        if (rows > kept_limits::stored_items) return file_fault::too_many_entries;
        read.reserve(rows);
        keys.reserve(rows);
    }
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT position, text FROM items ORDER BY position"))) return file_fault::malformed;
    while (query.next()) {
        // The loop keeps its own bound instead of relying on the count read before, so no more
        // than stored_items strings are held.
        if (read.size() == kept_limits::stored_items) return file_fault::too_many_entries;
        bool whole = false;
        const item_positions::key key = query.value(0).toLongLong(&whole);
        // Keys are positive: 0 is the floor an insertion at the top halves towards.
        if (!whole || key <= 0) return file_fault::bad_field;
        // The text column is a BLOB of UTF-8 bytes, read with no conversion through QString.
        read_result<std::string> item = decode_item_row(view_of(query.value(1).toByteArray()));
        if (const file_fault* fault = std::get_if<file_fault>(&item)) return *fault;
        read.push_back(std::move(std::get<std::string>(item)));
        keys.push_back(key);
    }
    if (query.lastError().isValid()) return file_fault::malformed;
    items = std::move(read);
    // The keys are in ascending position order, in step with read, so key i belongs to item i.
    positions = item_positions(std::move(keys));
    return std::nullopt;
}

std::optional<file_fault> read_notepad(QSqlDatabase& database, std::string& text)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT text FROM notepad WHERE id = 1"))) return file_fault::malformed;
    if (!query.next()) return std::nullopt;
    read_result<std::string> row = decode_notepad_row(view_of(query.value(0).toString().toUtf8()));
    if (const file_fault* fault = std::get_if<file_fault>(&row)) return *fault;
    text = std::move(std::get<std::string>(row));
    return std::nullopt;
}

bool read_migrated(QSqlDatabase& database)
{
    QSqlQuery query(database);
    // Only whether a 'migrated' row exists counts; its value is never read.
    return query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'migrated'")) && query.next();
}

}  // namespace

store_reading read_store(QSqlDatabase& database, bool read_history_rows)
{
    store_reading reading;
    store_contents& contents = reading.contents;
    // Keeps the first fault in the order memory, history, items, notepad: a bad history row
    // together with a list that is too long reports the history's fault.
    const auto note = [&reading](std::optional<file_fault> fault) {
        if (fault && !reading.fault) reading.fault = fault;
    };
    note(read_memory(database, contents.memory));
    if (read_history_rows) note(read_history(database, contents.history));
    note(read_items(database, contents.items, contents.positions));
    note(read_notepad(database, contents.notepad));
    // Read even when another part failed; a failed query here counts as not migrated.
    contents.migrated = read_migrated(database);
    return reading;
}

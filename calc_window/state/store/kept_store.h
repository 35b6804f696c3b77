#pragma once
// The memory, the history, the statistics list and the notepad kept in SQLite, one
// row per change: the window hands each change on as the calculator reports it (an
// item added or gone, a history row added or the oldest gone, ...) and commits once
// the key that made them is handled, so a key's changes are one small transaction.
// Writing opens that transaction lazily, at the key's first change.
//
// The store holds the file's lock (store_opening.h): one window at a time writes.
// A write that fails is reported once; the transaction is rolled back and the store
// stops writing for the rest of the session, since the rows on disk and the list in
// memory would no longer match. The calculator goes on working either way.

#include "history/history.h"
#include "kept_state.h"
#include "store/item_positions.h"
#include "store/store_database.h"

#include <QLockFile>
#include <QSqlQuery>
#include <QString>

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class kept_store {
public:
    using failure_handler = std::function<void(const QString& detail)>;

    // A prepared database (store_opening.h) whose list has the keys in positions and
    // whose memory row holds memory.
    kept_store(std::unique_ptr<store_database> database, std::unique_ptr<QLockFile> lock, item_positions positions,
               const kept_memory& memory);
    ~kept_store();
    kept_store(const kept_store&) = delete;
    kept_store& operator=(const kept_store&) = delete;

    void on_failure(failure_handler report) { report_ = std::move(report); }

    // The statistics list.
    void append_items(std::span<const std::string> texts);
    void insert_item(std::size_t index, std::string_view text);
    void remove_item(std::size_t index);
    void clear_items();
    // The history.
    void append_history_row(const history_row& row);
    void remove_oldest_history_row();
    void clear_history_rows();
    // Written only when it differs, bit for bit, from what was written last.
    void write_memory(const kept_memory& memory);
    void write_notepad(std::string_view text);
    // The files of the earlier format were read in (store_migration.h): in the same
    // transaction as their contents, so that a crash never reads them in twice.
    void mark_migrated();

    // Ends the key's transaction, if one is open. False once the store has failed.
    bool commit();

    [[nodiscard]] bool failed() const noexcept { return failed_; }
    [[nodiscard]] bool in_transaction() const noexcept { return in_transaction_; }
    [[nodiscard]] const item_positions& positions() const noexcept { return positions_; }
    // Commits since the store opened: what a key costs, for tests and benchmarks.
    [[nodiscard]] std::size_t commits() const noexcept { return commits_; }

private:
    // Opens the key's transaction if needed; false when the store no longer writes.
    [[nodiscard]] bool begin();
    [[nodiscard]] bool exec(QSqlQuery& query);
    [[nodiscard]] bool insert_item_row(item_positions::key key, std::string_view text);
    [[nodiscard]] bool spread_items();
    void fail(const QString& detail);

    // The lock goes last, once the database is closed.
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<store_database> database_;
    item_positions positions_;
    kept_memory written_memory_;
    failure_handler report_;
    bool in_transaction_ = false;
    bool failed_ = false;
    std::size_t commits_ = 0;

    // Prepared once: a key's write is a bind and a step.
    QSqlQuery insert_item_;
    QSqlQuery delete_item_;
    QSqlQuery insert_row_;
    QSqlQuery delete_oldest_row_;
    QSqlQuery write_memory_;
    QSqlQuery write_notepad_;
};

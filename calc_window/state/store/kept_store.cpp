/*
 * Keeps the calculator's state in an SQL database through statements prepared once in the
 * constructor. Each change method opens a transaction lazily with begin and leaves it open; commit
 * ends it, so a run of changes lands together. A failed statement goes to fail. fail rolls back
 * the open transaction, sets failed_ so every later begin and commit refuses, and reports the
 * detail once. positions_ mirrors the items table's position column in list order. It changes only
 * after the row statement succeeds, and spread_items renumbers every row when a gap runs out.
 */
#include "store/kept_store.h"

#include "kept_number.h"

#include <QByteArray>
#include <QSqlError>
#include <QVariant>

#include <utility>

namespace {

QByteArray utf8_bytes(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QString utf8_text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// std::int64_t is a long, which QVariant takes as neither of its 64-bit types.
QVariant as_variant(item_positions::key key)
{
    return QVariant(static_cast<qlonglong>(key));
}

QSqlQuery prepared(QSqlDatabase& database, const QString& statement)
{
    QSqlQuery query(database);
    query.prepare(statement);
    return query;
}

}  // namespace

kept_store::kept_store(std::unique_ptr<store_database> database, std::unique_ptr<QLockFile> lock,
                       item_positions positions, const kept_memory& memory)
    : lock_(std::move(lock)),
      database_(std::move(database)),
      positions_(std::move(positions)),
      written_memory_(memory),
      insert_item_(prepared(database_->database(), QStringLiteral("INSERT INTO items(position, text) VALUES (?, ?)"))),
      delete_item_(prepared(database_->database(), QStringLiteral("DELETE FROM items WHERE position = ?"))),
      insert_row_(prepared(database_->database(),
                           QStringLiteral("INSERT INTO history(expression, result, value) VALUES (?, ?, ?)"))),
      delete_oldest_row_(prepared(database_->database(),
                                  QStringLiteral("DELETE FROM history WHERE id = (SELECT min(id) FROM history)"))),
      write_memory_(prepared(database_->database(),
                             QStringLiteral("INSERT OR REPLACE INTO memory(id, marked, value) VALUES (1, ?, ?)"))),
      write_notepad_(
          prepared(database_->database(), QStringLiteral("INSERT OR REPLACE INTO notepad(id, text) VALUES (1, ?)")))
{
}

kept_store::~kept_store()
{
    // The queries hold the connection's statements: finished before it closes.
    for (QSqlQuery* query :
         {&insert_item_, &delete_item_, &insert_row_, &delete_oldest_row_, &write_memory_, &write_notepad_}) {
        query->finish();
        *query = QSqlQuery();
    }
}

void kept_store::append_items(std::span<const std::string> texts)
{
    if (!begin()) return;
    for (const std::string& text : texts) {
        // No key left at the top: the rows are spread and the key asked for again; still none, or
        // a failed spread, stops the loop.
        std::optional<item_positions::key> key = positions_.after_last();
        if (!key) {
            if (!spread_items()) return;
            key = positions_.after_last();
        }
        if (!key || !insert_item_row(*key, text)) return;
        // The key joins positions_ only after its row is in; the first failure stops the remaining
        // texts.
        positions_.push_back(*key);
    }
}

void kept_store::insert_item(std::size_t index, std::string_view text)
{
    // index may equal size(), which appends; any larger index is ignored.
    if (index > positions_.size() || !begin()) return;
    std::optional<item_positions::key> key = positions_.before(index);
    if (!key) {
        if (!spread_items()) return;
        key = positions_.before(index);
    }
    if (!key || !insert_item_row(*key, text)) return;
    positions_.insert(index, *key);
}

void kept_store::remove_item(std::size_t index)
{
    if (index >= positions_.size() || !begin()) return;
    // Rows are found by their key, not by index; positions_ gives the index's key.
    delete_item_.bindValue(0, as_variant(positions_.at(index)));
    if (!exec(delete_item_)) return;
    positions_.erase(index);
}

void kept_store::clear_items()
{
    if (!begin()) return;
    QSqlQuery query(database_->database());
    if (!query.prepare(QStringLiteral("DELETE FROM items")) || !exec(query)) return;
    positions_.clear();
}

void kept_store::append_history_row(const history_row& row)
{
    if (!begin()) return;
    insert_row_.bindValue(0, utf8_text(row.expression));
    insert_row_.bindValue(1, utf8_text(row.result));
    // The value is stored as the text kept_number_text gives.
    insert_row_.bindValue(2, QString::fromStdString(kept_number_text(row.value)));
    (void)exec(insert_row_);
}

void kept_store::remove_oldest_history_row()
{
    if (!begin()) return;
    (void)exec(delete_oldest_row_);
}

void kept_store::clear_history_rows()
{
    if (!begin()) return;
    QSqlQuery query(database_->database());
    if (query.prepare(QStringLiteral("DELETE FROM history"))) (void)exec(query);
}

void kept_store::write_memory(const kept_memory& memory)
{
    // written_memory_ starts as the memory the constructor got, so an unchanged value costs no
    // transaction.
    if (memory.marked == written_memory_.marked && same_bits(memory.value, written_memory_.value)) return;
    if (!begin()) return;
    // Row id 1 with INSERT OR REPLACE keeps exactly one memory row.
    write_memory_.bindValue(0, memory.marked ? 1 : 0);
    write_memory_.bindValue(1, QString::fromStdString(kept_number_text(memory.value)));
    // Recorded only after the row is written, so a failed write is not taken for the value on
    // disk.
    if (exec(write_memory_)) written_memory_ = memory;
}

void kept_store::write_notepad(std::string_view text)
{
    if (!begin()) return;
    // Like memory, the notepad is one row (id 1) replaced whole.
    write_notepad_.bindValue(0, utf8_text(text));
    (void)exec(write_notepad_);
}

void kept_store::mark_migrated()
{
    if (!begin()) return;
    QSqlQuery query(database_->database());
    // INSERT OR REPLACE keeps a single 'migrated' row however often this runs.
    if (query.prepare(QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES ('migrated', '1')")))
        (void)exec(query);
}

bool kept_store::commit()
{
    // After any failure, commit reports false even with no transaction open.
    if (failed_) return false;
    // Nothing pending counts as success without counting a commit.
    if (!in_transaction_) return true;
    // Cleared before the commit call, so fail on a refused commit sees no open transaction and
    // does not call rollback.
    in_transaction_ = false;
    if (!database_->database().commit()) {
        fail(database_->last_error());
        return false;
    }
    ++commits_;
    return true;
}

bool kept_store::begin()
{
    // A failed store opens no new transactions: every change method returns at once.
    if (failed_) return false;
    // Changes join the transaction already open until commit ends it.
    if (in_transaction_) return true;
    if (!database_->database().transaction()) {
        fail(database_->last_error());
        return false;
    }
    in_transaction_ = true;
    return true;
}

bool kept_store::exec(QSqlQuery& query)
{
    // Every failed statement goes through fail, which rolls back the whole open transaction, not
    // just this statement.
    if (query.exec()) return true;
    fail(query.lastError().text());
    return false;
}

bool kept_store::insert_item_row(item_positions::key key, std::string_view text)
{
    insert_item_.bindValue(0, as_variant(key));
    insert_item_.bindValue(1, utf8_bytes(text));
    return exec(insert_item_);
}

bool kept_store::spread_items()
{
    // Rare (a gap used up): every key moves, first out of the way below zero, then to
    // its evenly spread place, so that no two rows ever share a key.
    QSqlQuery negate(database_->database());
    // Keys are positive, so after negation no row holds a positive key and the moves below cannot
    // collide. Example: keys gap and gap+1 become -gap and -gap-1, then gap and 2 gap.
    if (!negate.prepare(QStringLiteral("UPDATE items SET position = -position")) || !exec(negate)) return false;
    QSqlQuery move(database_->database());
    if (!move.prepare(QStringLiteral("UPDATE items SET position = ? WHERE position = ?"))) {
        fail(move.lastError().text());
        return false;
    }
    // positions_ still holds the old keys, which find each row by its negated position.
    const std::vector<item_positions::key> spread = positions_.spread();
    for (std::size_t i = 0; i < spread.size(); ++i) {
        move.bindValue(0, as_variant(spread[i]));
        move.bindValue(1, as_variant(-positions_.at(i)));
        if (!exec(move)) return false;
    }
    // The mirror takes the new keys only once every row has moved.
    positions_ = item_positions(spread);
    return true;
}

void kept_store::fail(const QString& detail)
{
    // Only the first failure is reported; later ones find failed_ set.
    if (failed_) return;
    failed_ = true;
    if (in_transaction_) {
        database_->database().rollback();
        in_transaction_ = false;
    }
    // report_ may be empty, in which case nothing is reported.
    if (report_) report_(detail);
}

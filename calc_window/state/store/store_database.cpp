#include "store/store_database.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

constexpr qint64 application_id = 0x43414443;  // "CADC"
constexpr qint64 store_version = 1;

const QStringList schema{
    QStringLiteral("CREATE TABLE memory(id INTEGER PRIMARY KEY CHECK (id = 1), marked INTEGER NOT NULL, "
                   "value TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE history(id INTEGER PRIMARY KEY, expression TEXT NOT NULL, result TEXT NOT NULL, "
                   "value TEXT NOT NULL)"),
    // The texts as UTF-8 bytes: read back without a detour through UTF-16, which a
    // start with a long list would pay for every item.
    QStringLiteral("CREATE TABLE items(position INTEGER PRIMARY KEY, text BLOB NOT NULL)"),
    QStringLiteral("CREATE TABLE notepad(id INTEGER PRIMARY KEY CHECK (id = 1), text TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
};

}  // namespace

QString store_file_name()
{
    return QStringLiteral("kept-state.sqlite3");
}

store_database::store_database(const QString& path, access mode)
    // Unique among the live connections of the process: tests open several at once.
    : name_(QStringLiteral("kept-store-%1").arg(reinterpret_cast<quintptr>(this), 0, 16)), mode_(mode)
{
    database_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    database_.setDatabaseName(path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000");
    if (mode == access::read_only) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    database_.setConnectOptions(options);
    database_.open();
}

store_database::~store_database()
{
    database_.close();
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

bool store_database::is_open() const
{
    return database_.isOpen();
}

QString store_database::last_error() const
{
    return database_.lastError().text();
}

std::optional<file_fault> store_database::prepare()
{
    if (!is_open()) return file_fault::unreadable;
    if (mode_ == access::read_write) {
        // WAL keeps readers (a second window) off the writer's way; NORMAL syncs at
        // checkpoints only, which WAL makes safe against a power cut.
        // A file that is there but refuses this is no SQLite database; a new one that
        // cannot be made lies in a place that cannot be written.
        if (!number_or_text(QStringLiteral("PRAGMA journal_mode=WAL")))
            return QFileInfo(database_.databaseName()).size() > 0 ? file_fault::malformed : file_fault::unreadable;
        if (!run(QStringLiteral("PRAGMA synchronous=NORMAL"))) return file_fault::unreadable;
        if (is_new()) {
            if (!create_schema()) return file_fault::unreadable;
            return std::nullopt;
        }
    }
    const std::optional<qint64> id = number(QStringLiteral("PRAGMA application_id"));
    if (!id) return file_fault::malformed;  // not a database at all
    if (*id != application_id) return file_fault::malformed;
    if (number(QStringLiteral("PRAGMA user_version")) != store_version) return file_fault::wrong_version;
    QSqlQuery check(database_);
    check.setForwardOnly(true);
    const bool whole = check.exec(QStringLiteral("PRAGMA quick_check")) && check.next() &&
                       check.value(0).toString() == QLatin1String("ok");
    check.finish();
    if (!whole) return file_fault::damaged;
    return std::nullopt;
}

bool store_database::is_new() const
{
    return number(QStringLiteral("SELECT count(*) FROM sqlite_schema")) == 0 &&
           number(QStringLiteral("PRAGMA application_id")) == 0;
}

bool store_database::create_schema()
{
    if (!database_.transaction()) return false;
    for (const QString& statement : schema) {
        if (!run(statement)) {
            database_.rollback();
            return false;
        }
    }
    if (!run(QStringLiteral("PRAGMA application_id=%1").arg(application_id)) ||
        !run(QStringLiteral("PRAGMA user_version=%1").arg(store_version))) {
        database_.rollback();
        return false;
    }
    return database_.commit();
}

bool store_database::run(const QString& statement)
{
    QSqlQuery query(database_);
    return query.exec(statement);
}

bool store_database::number_or_text(const QString& statement)
{
    // A statement still stepping would keep the next commit from happening: read, then
    // finished with the query.
    QSqlQuery query(database_);
    return query.exec(statement) && query.next();
}

std::optional<qint64> store_database::number(const QString& statement) const
{
    QSqlQuery query(database_);
    if (!query.exec(statement) || !query.next()) return std::nullopt;
    bool ok = false;
    const qint64 value = query.value(0).toLongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}

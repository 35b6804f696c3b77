/*
 * Helpers the store tests share. open_on builds settings with only keep_history chosen and opens
 * the store on the temporary places. reopen resets the earlier store before opening again, so its
 * hold on the file is let go first. run_sql changes the store's file from outside through a named
 * Qt SQLite connection of its own. copies_marked lists the names beside a file that carry a mark.
 */
#include "kept_state/store_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

opened_store open_on(const temporary_places& places, bool keep_history)
{
    kept_settings settings;
    settings.keep_history = keep_history;
    return open_store(places.places(), settings);
}

opened_store reopen(opened_store& open, const temporary_places& places)
{
    open.store.reset();
    return open_on(places);
}

std::string describe(const std::vector<state_problem>& problems)
{
    std::string lines;
    for (const state_problem& problem : problems) lines += problem_notice(problem).toStdString() + '\n';
    return lines;
}

void run_sql(const temporary_places& places, const QString& statement)
{
    // The QSqlDatabase and query live in the inner block because Qt's removeDatabase expects no
    // object still using the connection; the name is reused on each call.
    const QString name = QStringLiteral("store-test-sql");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(store_path(places.places()));
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString() << ": " << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

QStringList copies_marked(const QString& path, const QString& mark)
{
    const QFileInfo info(path);
    return QDir(info.absolutePath())
        .entryList({info.fileName() + mark + QStringLiteral("*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

#pragma once
// What the store tests share: a store opened on temporary places, its file read back
// as a new window would read it, and SQL run on the file from outside, as another
// program (or a damaged disk) would change it.

#include "kept_state/kept_state_test_support.h"
#include "store/store_opening.h"

#include <QString>

#include <string>
#include <vector>

[[nodiscard]] opened_store open_on(const temporary_places& places, bool keep_history = true);
// Opens the places again as the next start does, once the store given is closed.
[[nodiscard]] opened_store reopen(opened_store& open, const temporary_places& places);
// The problems' notices, one a line, for a failure's message.
[[nodiscard]] std::string describe(const std::vector<state_problem>& problems);
// Runs one statement on the store's file through a connection of its own.
void run_sql(const temporary_places& places, const QString& statement);
// The names beside path that start with its name and mark ("*.migrated-*").
[[nodiscard]] QStringList copies_marked(const QString& path, const QString& mark);

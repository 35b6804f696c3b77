// The store at start-up: the files of the earlier format read in once and renamed, a
// database that cannot be used set aside with what read well kept, a second window,
// a place that cannot be written.

#include "history_file.h"
#include "memory_file.h"
#include "notepad_file.h"
#include "kept_state/store_test_support.h"
#include "statistics_file.h"

#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <array>
#include <string>
#include <vector>

namespace {

// Writes each data part in the earlier file format, where its file lies; settings are not written.
// The history, statistics and notepad encoders' results are dereferenced, so this relies on them
// holding a value for the state given.
void write_old_files(const temporary_places& places, const kept_state& state)
{
    write_bytes(places.path(kept_part::memory), encode_memory(state.memory));
    write_bytes(places.path(kept_part::history), *encode_history(state.history));
    write_bytes(places.path(kept_part::statistics), *encode_statistics(state.statistics));
    write_bytes(places.path(kept_part::notepad), *encode_notepad(state.notepad));
}

// The four parts that have earlier-format files; settings are left out, so only these are checked
// for renaming.
constexpr std::array data_parts{kept_part::memory, kept_part::history, kept_part::statistics, kept_part::notepad};

TEST(store_opening, the_earlier_files_are_read_in_once_and_renamed_never_deleted)
{
    temporary_places places;
    const kept_state sample = sample_state();
    write_old_files(places, sample);
    // open_on keeps the history by default, so the old history file is read in as well.
    opened_store open = open_on(places);
    ASSERT_NE(open.store, nullptr);
    EXPECT_TRUE(open.problems.empty());
    expect_same_memory(open.state.memory, sample.memory);
    expect_same_history(open.state.history, sample.history);
    EXPECT_EQ(open.state.statistics, sample.statistics);
    EXPECT_EQ(open.state.notepad, sample.notepad);
    // Each old file must be gone from its place, with exactly one copy named with ".migrated-"
    // beside it: renamed, not deleted.
    for (const kept_part part : data_parts) {
        const QString path = places.path(part);
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
        EXPECT_EQ(copies_marked(path, QStringLiteral(".migrated-")).size(), 1U) << path.toStdString();
    }

    // reopen closes the first store first. The old files are renamed away, so this state can only
    // come from the store.
    opened_store again = reopen(open, places);
    EXPECT_EQ(again.state.statistics, sample.statistics) << "read in once, not twice";
    expect_same_history(again.state.history, sample.history);
}

TEST(store_opening, files_still_there_after_a_crash_past_the_commit_are_renamed_not_read_again)
{
    temporary_places places;
    const kept_state sample = sample_state();
    write_old_files(places, sample);
    opened_store open = open_on(places);
    // The store is closed before the old files are written back, so the next open finds both the
    // store and the files.
    open.store.reset();
    // As if the renaming never happened: the store holds the mark and the contents.
    write_old_files(places, sample);
    // The list equals the sample rather than holding it twice, and the file in the old place is
    // renamed away again.
    opened_store again = open_on(places);
    EXPECT_EQ(again.state.statistics, sample.statistics);
    EXPECT_EQ(again.state.history.size(), sample.history.size());
    EXPECT_FALSE(QFile::exists(places.path(kept_part::statistics)));
}

TEST(store_opening, a_bad_earlier_file_is_set_aside_and_the_others_are_read_in)
{
    temporary_places places;
    const kept_state sample = sample_state();
    write_old_files(places, sample);
    // A cut-off text in the history file's place; only this one part is meant to fail.
    write_bytes(places.path(kept_part::history), QByteArrayLiteral("{\"format\": \"cad-calculator history\", \"ver"));
    opened_store open = open_on(places);
    ASSERT_EQ(open.problems.size(), 1U);
    EXPECT_EQ(open.problems.front().kind, problem_kind::bad_file_set_aside);
    EXPECT_TRUE(open.state.history.empty());
    EXPECT_EQ(open.state.statistics, sample.statistics);
    EXPECT_EQ(set_aside_copies(places.path(kept_part::history)).size(), 1U);
}

// fault is the kind the single notice must carry. memory_kept says whether the memory's mark
// survives into the new store.
struct damage_case {
    const char* name;
    const char* statement;  // run on a store holding the sample; empty: the file replaced
    file_fault fault;
    bool memory_kept;  // the memory still reads and comes back
};

class damaged_store : public testing::TestWithParam<damage_case> {};

TEST_P(damaged_store, is_set_aside_with_one_notice_and_a_new_one_holds_what_read_well)
{
    const damage_case& row = GetParam();
    temporary_places places;
    const kept_state sample = sample_state();
    {
        // The sample is put in through the store's own write methods and committed before any
        // damage is done.
        opened_store open = open_on(places);
        open.store->write_memory(sample.memory);
        open.store->append_items(sample.statistics);
        for (const history_row& history : sample.history) open.store->append_history_row(history);
        ASSERT_TRUE(open.store->commit());
    }
    const QString path = store_path(places.places());
    // An empty statement means the file is overwritten. Its -wal and -shm side files are removed
    // first, so only the replaced file is left to open.
    if (std::string(row.statement).empty()) {
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        write_bytes(path, QByteArrayLiteral("not a database, though it has a name like one"));
    } else {
        // Otherwise one SQL statement changes the committed store from outside.
        run_sql(places, QString::fromUtf8(row.statement));
    }

    opened_store open = open_on(places);
    ASSERT_EQ(open.problems.size(), 1U);
    EXPECT_EQ(open.problems.front().kind, problem_kind::bad_store_set_aside);
    EXPECT_EQ(open.problems.front().fault, row.fault);
    // The damaged file stays beside the new one under exactly one name marked ".bad-".
    EXPECT_EQ(copies_marked(path, QStringLiteral(".bad-")).size(), 1U);
    ASSERT_NE(open.store, nullptr) << "a new store is kept in its place";
    // Damage to items, history or a missing notepad table leaves the memory readable. A changed
    // version or id, a bad memory row, or a file that is no database loses it.
    EXPECT_EQ(open.state.memory.marked, row.memory_kept);

    // What read well is in the new store; the next start says nothing more.
    opened_store again = reopen(open, places);
    // The new store reads well, so the notice is not repeated.
    EXPECT_TRUE(again.problems.empty());
    EXPECT_EQ(again.state.memory.marked, row.memory_kept);
}

INSTANTIATE_TEST_SUITE_P(
    cases, damaged_store,
    testing::Values(damage_case{"not_sqlite", "", file_fault::malformed, false},
                    damage_case{"another_version", "PRAGMA user_version = 2", file_fault::wrong_version, false},
                    damage_case{"another_program", "PRAGMA application_id = 7", file_fault::malformed, false},
                    damage_case{"item_with_a_line_break", "UPDATE items SET text = x'310a32' WHERE position = (SELECT min(position) FROM items)",
                                file_fault::bad_text, true},
                    damage_case{"item_beyond_the_bound", "UPDATE items SET text = '1e99999' WHERE position = (SELECT min(position) FROM items)",
                                file_fault::bad_number, true},
                    damage_case{"history_value_no_number", "UPDATE history SET value = 'one'", file_fault::bad_number,
                                true},
                    damage_case{"memory_marked_twice", "UPDATE memory SET marked = 2", file_fault::bad_field, false},
                    damage_case{"table_missing", "DROP TABLE notepad", file_fault::malformed, true}),
    row_name);

// While the first store is open, a second open gets no store and one store_in_use notice, but it
// still reads the kept list.
TEST(store_opening, a_second_window_sees_what_was_kept_and_writes_nothing)
{
    temporary_places places;
    opened_store first = open_on(places);
    first.store->append_items(std::vector<std::string>{"1", "2"});
    ASSERT_TRUE(first.store->commit());
    opened_store second = open_on(places);
    EXPECT_EQ(second.store, nullptr);
    ASSERT_EQ(second.problems.size(), 1U);
    EXPECT_EQ(second.problems.front().kind, problem_kind::store_in_use);
    EXPECT_EQ(second.state.statistics, (std::vector<std::string>{"1", "2"}));
    // The first window goes on keeping; once it is gone the next start keeps again.
    first.store->remove_item(0);
    ASSERT_TRUE(first.store->commit());
    // reopen closes the first store, so the third open may keep again.
    opened_store third = reopen(first, places);
    ASSERT_NE(third.store, nullptr);
    EXPECT_EQ(third.state.statistics, (std::vector<std::string>{"2"}));
}

TEST(store_opening, a_place_that_cannot_be_written_keeps_nothing_and_says_so)
{
    temporary_places places;
    // A plain file lies where the data directory should be, so nothing can be created there.
    write_bytes(places.places().data_dir, QByteArrayLiteral("a file where the directory goes"));
    opened_store open = open_on(places);
    EXPECT_EQ(open.store, nullptr);
    ASSERT_EQ(open.problems.size(), 1U);
    EXPECT_EQ(open.problems.front().kind, problem_kind::cannot_keep);
    // The cannot_keep notice has text to show the user.
    EXPECT_FALSE(problem_notice(open.problems.front()).isEmpty());
}

TEST(store_opening, with_the_history_not_kept_its_rows_are_not_read)
{
    temporary_places places;
    opened_store open = open_on(places);
    open.store->append_history_row({"1 + 1", "2", 2});
    ASSERT_TRUE(open.store->commit());
    open.store.reset();
    // With keep_history false the committed row is still in the store, but it is not read in.
    opened_store again = open_on(places, false);
    EXPECT_TRUE(again.state.history.empty());
}

}  // namespace

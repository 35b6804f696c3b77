// The store's writes, each read back as the next start reads them: rows added and
// removed one by one, items put back at an index, a key's changes as one transaction,
// numbers bit for bit.

#include "kept_number.h"
#include "kept_state/store_test_support.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(kept_store, every_part_written_is_read_back_bit_for_bit)
{
    temporary_places places;
    const kept_state sample = sample_state();
    // open_on gives the store, its problems and the loaded state together.
    opened_store open = open_on(places);
    ASSERT_NE(open.store, nullptr) << describe(open.problems);
    EXPECT_TRUE(open.problems.empty()) << describe(open.problems);
    kept_store& store = *open.store;
    store.write_memory(sample.memory);
    // Rows are appended one at a time in order, then the whole list in one call.
    for (const history_row& row : sample.history) store.append_history_row(row);
    store.append_items(sample.statistics);
    store.write_notepad(sample.notepad);
    // Nothing counts as written until commit succeeds.
    ASSERT_TRUE(store.commit());

    // The store is opened again, and its state must be what was committed.
    opened_store again = reopen(open, places);
    ASSERT_NE(again.store, nullptr);
    expect_same_memory(again.state.memory, sample.memory);
    expect_same_history(again.state.history, sample.history);
    EXPECT_EQ(again.state.statistics, sample.statistics);
    EXPECT_EQ(again.state.notepad, sample.notepad);
}

TEST(kept_store, a_keys_changes_are_one_transaction_and_lost_together_without_its_commit)
{
    temporary_places places;
    opened_store open = open_on(places);
    kept_store& store = *open.store;
    store.append_items(std::vector<std::string>{"1", "2", "3"});
    // Index 0 is "1", which leaves "2" and "3".
    store.remove_item(0);
    store.append_history_row({"1 + 1", "2", 2});
    // The changes open a transaction, and commit closes it.
    EXPECT_TRUE(store.in_transaction());
    ASSERT_TRUE(store.commit());
    EXPECT_EQ(store.commits(), 1U);
    // The next key's changes, never committed (the process ends first).
    store.append_items(std::vector<std::string>{"4"});
    // Were it committed, clearing would remove the row kept above.
    store.clear_history_rows();

    opened_store again = reopen(open, places);
    // Only the first commit survives: the uncommitted "4" is absent and the row is still there.
    EXPECT_EQ(again.state.statistics, (std::vector<std::string>{"2", "3"}));
    ASSERT_EQ(again.state.history.size(), 1U);
    EXPECT_EQ(again.state.history.front().expression, "1 + 1");
}

TEST(kept_store, the_memory_is_written_only_when_its_bits_change)
{
    temporary_places places;
    opened_store open = open_on(places);
    kept_store& store = *open.store;
    // Equal to a new store's memory, so no transaction begins.
    store.write_memory({0, false});  // what a new store holds already
    EXPECT_FALSE(store.in_transaction());
    store.write_memory({-0.0L, true});
    ASSERT_TRUE(store.commit());
    // The same bits as the last commit.
    store.write_memory({-0.0L, true});
    EXPECT_FALSE(store.in_transaction()) << "the same bits again write nothing";
    store.write_memory({0.0L, true});
    EXPECT_TRUE(store.in_transaction()) << "0 and -0 differ in their sign bit";
    ASSERT_TRUE(store.commit());
    opened_store again = reopen(open, places);
    // The last committed register: +0, not -0.
    expect_same_memory(again.state.memory, {0.0L, true});
}

TEST(kept_store, the_oldest_history_row_goes_first_and_clearing_takes_every_row)
{
    temporary_places places;
    opened_store open = open_on(places);
    kept_store& store = *open.store;
    // Rows "0" to "4", each value equal to its index.
    for (int i = 0; i < 5; ++i) store.append_history_row({std::to_string(i), std::to_string(i), static_cast<cad_cal::extended>(i)});
    // Removing the two oldest leaves "2", "3" and "4".
    store.remove_oldest_history_row();
    store.remove_oldest_history_row();
    ASSERT_TRUE(store.commit());
    opened_store again = reopen(open, places);
    ASSERT_EQ(again.state.history.size(), 3U);
    EXPECT_EQ(again.state.history.front().expression, "2");
    EXPECT_EQ(again.state.history.back().expression, "4");
    // Clearing, then appending in the same commit, leaves only the new row.
    again.store->clear_history_rows();
    again.store->append_history_row({"9", "9", 9});
    ASSERT_TRUE(again.store->commit());
    opened_store third = reopen(again, places);
    ASSERT_EQ(third.state.history.size(), 1U);
    EXPECT_EQ(third.state.history.front().expression, "9");
}

// Undo of a Delete puts the item back at its index; many in one place use up the gap
// between two keys and spread the whole list, which must keep its order.
TEST(kept_store, items_put_back_at_an_index_keep_the_lists_order_through_any_sequence)
{
    temporary_places places;
    opened_store open = open_on(places);
    std::vector<std::string> model;
    // A fixed seed, so a failure repeats with the same sequence.
    std::mt19937 random(20261214);
    for (int step = 0; step < 600; ++step) {
        const std::string text = std::to_string(step);
        // 0 removes at a random index, 1 appends, 2 inserts at index 1 (0 in an empty list), 3
        // inserts at a random index; 0 on an empty list falls to the insert branch, where the
        // random index can only be 0.
        const auto choice = random() % 4;
        if (choice == 0 && !model.empty()) {
            const std::size_t index = random() % model.size();
            open.store->remove_item(index);
            // The model mirrors each change, so the list read back can be compared with it.
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
        } else if (choice == 1) {
            open.store->append_items(std::vector<std::string>{text});
            model.push_back(text);
        } else {
            // Most insertions in one place, so that its gap runs out more than once.
            const std::size_t index = choice == 2 ? std::min<std::size_t>(1, model.size()) : random() % (model.size() + 1);
            open.store->insert_item(index, text);
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(index), text);
        }
        // Commits every 50 steps, starting at step 0, so the sequence is spread over several
        // transactions.
        if (step % 50 == 0) {
            ASSERT_TRUE(open.store->commit());
        }
    }
    ASSERT_TRUE(open.store->commit());
    ASSERT_FALSE(open.store->failed());
    opened_store again = reopen(open, places);
    // Order and content must match the model exactly.
    EXPECT_EQ(again.state.statistics, model);
    // The keys read back are the ones the store went on with.
    EXPECT_EQ(again.store->positions().size(), model.size());
}

TEST(kept_store, clearing_the_list_then_adding_starts_the_keys_again)
{
    temporary_places places;
    opened_store open = open_on(places);
    open.store->append_items(std::vector<std::string>{"1", "2"});
    // Clear, then "3", then "0" at the front.
    open.store->clear_items();
    open.store->append_items(std::vector<std::string>{"3"});
    open.store->insert_item(0, "0");
    ASSERT_TRUE(open.store->commit());
    opened_store again = reopen(open, places);
    // Nothing from before the clear survives, and the inserted item comes before the appended one.
    EXPECT_EQ(again.state.statistics, (std::vector<std::string>{"0", "3"}));
}

TEST(kept_store, a_list_of_a_million_items_is_kept_whole)
{
    temporary_places places;
    opened_store open = open_on(places);
    std::vector<std::string> items(1'000'000);
    // Items "0.5" through "999999.5".
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = std::to_string(i) + ".5";
    open.store->append_items(items);
    ASSERT_TRUE(open.store->commit());
    // Removing the first item and appending one keeps the count at a million, in a second commit.
    open.store->remove_item(0);
    open.store->append_items(std::vector<std::string>{"-1"});
    ASSERT_TRUE(open.store->commit());
    opened_store again = reopen(open, places);
    ASSERT_EQ(again.state.statistics.size(), items.size());
    EXPECT_EQ(again.state.statistics.front(), "1.5");
    // Index 499999 now holds what was item 500000.
    EXPECT_EQ(again.state.statistics[499'999], "500000.5");
    EXPECT_EQ(again.state.statistics.back(), "-1");
    EXPECT_TRUE(again.problems.empty());
}

TEST(kept_store, a_failed_write_is_reported_once_and_the_store_stops_writing)
{
    temporary_places places;
    opened_store open = open_on(places);
    std::vector<QString> reports;
    // Each failure's detail is collected here.
    open.store->on_failure([&reports](const QString& detail) { reports.push_back(detail); });
    open.store->append_items(std::vector<std::string>{"1"});
    ASSERT_TRUE(open.store->commit());
    // Another program drops the table under the store's feet.
    run_sql(places, QStringLiteral("DROP TABLE items"));
    open.store->append_items(std::vector<std::string>{"2"});
    open.store->append_items(std::vector<std::string>{"3"});
    // Two appends and a commit after the drop, yet exactly one report, and the store counts itself
    // as failed.
    EXPECT_FALSE(open.store->commit());
    EXPECT_TRUE(open.store->failed());
    EXPECT_EQ(reports.size(), 1U);
}

}  // namespace

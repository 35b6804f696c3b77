// The items' keys: an item put between two others takes a key between theirs, and
// the gap runs out only after many insertions into one place.

#include "store/item_positions.h"

#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using key = item_positions::key;
// The step between appended keys; every case below is written in multiples of it, so the tests
// hold whatever its value is.
constexpr key gap = item_positions::gap;

// On an empty list after_last() gives gap, and each later call gives the last key plus gap, so
// three appends give gap, 2*gap and 3*gap.
TEST(item_positions, appended_items_are_a_gap_apart_from_the_first_gap_on)
{
    item_positions positions;
    for (int i = 0; i < 3; ++i) positions.push_back(*positions.after_last());
    EXPECT_EQ(positions.keys(), (std::vector<key>{gap, 2 * gap, 3 * gap}));
}

// One row: the keys to start from, the index the new item would take, and the key before() must
// give, or nullopt when no whole number fits between the neighbours.
struct between_case {
    const char* name;
    std::vector<key> keys;
    std::size_t index;
    std::optional<key> expected;
};

class between_keys : public testing::TestWithParam<between_case> {};

TEST_P(between_keys, takes_the_midpoint_or_nothing_when_no_room_is_left)
{
    const between_case& row = GetParam();
    EXPECT_EQ(item_positions(row.keys).before(row.index), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    cases, between_keys,
    testing::Values(between_case{"empty_list", {}, 0, gap}, between_case{"before_the_first", {gap}, 0, gap / 2},
                    between_case{"between_two", {gap, 2 * gap}, 1, gap + gap / 2},
                    between_case{"at_the_end", {gap, 2 * gap}, 2, 3 * gap},
                    between_case{"neighbours_touch", {5, 6}, 1, std::nullopt},
                    between_case{"one_between", {5, 7}, 1, 6},
                    between_case{"first_key_is_one", {1}, 0, std::nullopt},
                    between_case{"top_of_the_range", {std::numeric_limits<key>::max() - 1}, 1, std::nullopt}),
    row_name);

// Inserting at index 1 each time halves the distance from the first key, so the count before the
// neighbours touch is set by the size of gap; spread() then renumbers all items a gap apart, from
// gap up to size times gap.
TEST(item_positions, one_gap_takes_thirty_two_insertions_in_the_same_place_then_is_spread)
{
    item_positions positions({gap, 2 * gap});
    int inserted = 0;
    while (const std::optional<key> k = positions.before(1)) {
        positions.insert(1, *k);
        ++inserted;
    }
    EXPECT_EQ(inserted, 32);
    EXPECT_TRUE(std::is_sorted(positions.keys().begin(), positions.keys().end()));
    const std::vector<key> spread = positions.spread();
    ASSERT_EQ(spread.size(), positions.size());
    EXPECT_EQ(spread.front(), gap);
    EXPECT_EQ(spread.back(), gap * static_cast<key>(spread.size()));
}

// An index equal to the size is the end, valid for insert and before as the at_the_end row shows,
// so with one key 2 is out of range; erase has only index 0.
TEST(item_positions, erase_and_insert_outside_the_list_are_refused)
{
    item_positions positions({gap});
    EXPECT_THROW(positions.erase(1), std::out_of_range);
    EXPECT_THROW(positions.insert(2, 3 * gap), std::out_of_range);
    EXPECT_THROW((void)positions.before(2), std::out_of_range);
}

}  // namespace

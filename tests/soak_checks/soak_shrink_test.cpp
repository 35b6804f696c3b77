// The shrinking of a failing sequence, on sequences of characters that stand in for
// replays: only the events the failure needs are kept, and a budget stops it with a
// sequence that still fails.

#include "soak/soak_shrink.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace soak {
namespace {

// A stand-in for a replay: the text "fails" once it has seen an 'x' and, later, a 'y';
// the failing prefix ends at that 'y'.
std::size_t x_then_y(const std::vector<char>& text)
{
    bool x = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == 'x') x = true;
        if (x && text[i] == 'y') return i + 1;
    }
    return 0;
}

TEST(shrinking, keeps_only_the_events_the_failure_needs)
{
    const std::string noise = "abcdefghijklmnopqrstuvw";
    std::vector<char> text;
    for (int i = 0; i < 3000; ++i) text.push_back(noise[static_cast<std::size_t>(i * 7) % noise.size()]);
    text[1200] = 'x';
    text[2500] = 'y';
    text.push_back('x');  // after the failure: never needed
    std::size_t tries = 0;
    const std::vector<char> shortest = shrink_sequence(text, x_then_y, tries, 1'000'000);
    EXPECT_EQ(std::string(shortest.begin(), shortest.end()), "xy");
    EXPECT_GT(tries, 0U);
}

TEST(shrinking, stops_at_the_budget_with_a_sequence_that_still_fails)
{
    std::vector<char> text(5000, 'a');
    text[1000] = 'x';
    text[4000] = 'y';

    std::size_t unlimited_tries = 0;
    const std::vector<char> shortest = shrink_sequence(text, x_then_y, unlimited_tries, 10'000'000);
    EXPECT_EQ(std::string(shortest.begin(), shortest.end()), "xy");

    // No budget: nothing is replayed and the sequence stays as it was.
    std::size_t tries = 0;
    EXPECT_EQ(shrink_sequence(text, x_then_y, tries, 0), text);
    EXPECT_EQ(tries, 0U);

    // A budget of a few replays of the whole: shorter, still failing, and cheaper.
    tries = 0;
    const std::vector<char> cut_short = shrink_sequence(text, x_then_y, tries, 3 * text.size());
    EXPECT_NE(x_then_y(cut_short), 0U);
    EXPECT_LT(cut_short.size(), text.size());
    EXPECT_LT(tries, unlimited_tries);
}

}  // namespace
}  // namespace soak

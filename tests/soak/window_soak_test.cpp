// The random-key soak of the real window: a seeded stream of clicks, typed keys, keys
// with modifiers, pastes, pop-up menu items, history rows, notepad focus moves and
// panel switches, with every invariant checked after each.
//
// CI runs the fixed seed below. For a longer run with a seed of one's choice:
//   SOAK_SEED=12345 SOAK_EVENTS=1000000 build/release/tests/soak_tests
//       --gtest_filter='random_key_soak.every_invariant_holds*'   (one command line)

#include "soak/soak_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

namespace soak {
namespace {

constexpr std::uint64_t default_seed = 20250101;
constexpr std::size_t default_events = 50000;

std::uint64_t from_environment(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::stoull(text);
}

TEST(random_key_soak, every_invariant_holds_for_the_seeded_stream)
{
    const std::uint64_t seed = from_environment("SOAK_SEED", default_seed);
    const std::size_t events = from_environment("SOAK_EVENTS", default_events);
    const auto started = std::chrono::steady_clock::now();
    const soak_report report = run_soak(seed, events, check_event);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    // For the record only: nothing depends on how long it took.
    std::cout << describe(report) << "; " << report.boxes_shown << " message boxes answered; " << took.count()
              << " s\n";
    EXPECT_FALSE(report.failure) << describe(report);
    EXPECT_EQ(report.events_run, events);
    // The fixed run must have reached what the shortcuts, pastes, Delete, the tape and
    // a redo right after an undo do, not merely survived them. Other seeds and shorter runs may miss the rarest
    // (a paste while the notepad has the focus); their tally is printed above.
    if (seed == default_seed && events >= default_events && !report.failure) {
        const soak_tally& t = report.tally;
        EXPECT_GT(t.memory_changes_by_shortcut, 0U);
        EXPECT_GT(t.calculator_pastes_taken, 0U);
        EXPECT_GT(t.items_pasted, 0U);
        EXPECT_GT(t.items_deleted, 0U);
        EXPECT_GT(t.tapes_written, 0U);
        EXPECT_GT(t.pastes_into_the_notepad, 0U);
        EXPECT_GT(t.restarts_with_something_kept, 0U);
        EXPECT_GT(t.undos_then_redos, 0U);
    }
}

// A stand-in invariant that the keys break easily: two closing parentheses in one
// expression. It shows the whole way from a failure to the shortest sequence.
std::optional<violation> at_most_one_closed_group(const window_snapshot& before, const window_snapshot& after,
                                                  const event_effect& effect, std::span<const shown_box> boxes)
{
    if (std::optional<violation> real = check_event(before, after, effect, boxes)) return real;
    if (after.closed_parens >= 2) return violation{"at most one closed group", std::to_string(after.closed_parens)};
    return std::nullopt;
}

// A seed whose stream closes its second group by keys, not by one pasted text.
constexpr std::uint64_t stand_in_seed = 11;

TEST(random_key_soak, a_failure_is_reported_with_a_shortest_sequence_that_needs_every_event)
{
    const soak_report report = run_soak(stand_in_seed, 20000, at_most_one_closed_group);
    ASSERT_TRUE(report.failure) << "the stream never closed two groups";
    ASSERT_EQ(report.failure->what.invariant, "at most one closed group") << describe(report);
    EXPECT_GT(report.failure->index + 1, report.shortest.size()) << "shrinking removed nothing";
    // Two "(" and two ")" at the least.
    EXPECT_GE(report.shortest.size(), 4U);

    const std::optional<soak_failure> again = replay(report.shortest, at_most_one_closed_group);
    ASSERT_TRUE(again) << describe(report);
    EXPECT_EQ(again->what.invariant, "at most one closed group");
    EXPECT_EQ(again->index + 1, report.shortest.size());
    for (std::size_t i = 0; i < report.shortest.size(); ++i) {
        std::vector<soak_event> fewer = report.shortest;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
        const std::optional<soak_failure> without = replay(fewer, at_most_one_closed_group);
        EXPECT_FALSE(without && without->what.invariant == "at most one closed group")
            << "still fails without event " << i + 1 << ": " << describe(fewer);
    }

    const std::string text = describe(report);
    EXPECT_NE(text.find("soak seed " + std::to_string(stand_in_seed) + ":"), std::string::npos) << text;
    EXPECT_NE(text.find(describe(report.shortest)), std::string::npos) << text;
}

}  // namespace
}  // namespace soak

// The writer coalesces: many changes, one write per part, only the parts that changed;
// flush() writes at once; steady changes do not put the write off; keep_history off
// removes the history file; a part too large to keep is reported once and not kept;
// two writers at once leave whole files of the last.

#include "kept_limits.h"
#include "kept_state/kept_state_test_support.h"
#include "state_loader.h"
#include "state_writer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Long enough that a test's own loop of changes never spans it, short enough to wait for.
constexpr auto test_delay = 200ms;

class writer_test : public ::testing::Test {
protected:

    // Runs the event loop until the writer has written what was marked.
    void wait_for_write()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !writer_.pending(); }, 10'000));
    }

    temporary_places places_;
    fake_source source_;
    std::vector<state_problem> problems_;
    state_writer writer_{places_.places(), source_, {},
                         [this](const state_problem& problem) { problems_.push_back(problem); }, test_delay};
};

TEST_F(writer_test, many_changes_make_one_write_of_each_changed_part)
{
    // A paste of 100,000 numbers and some typing in the notepad, each change marked.
    for (std::size_t i = 0; i < kept_limits::statistics_items; ++i) {
        source_.state.statistics.push_back(std::to_string(i));
        writer_.mark(kept_part::statistics);
    }
    for (const char c : std::string("sin 30 = 0.5")) {
        source_.state.notepad.push_back(c);
        writer_.mark(kept_part::notepad);
    }
    EXPECT_FALSE(QFile::exists(places_.path(kept_part::statistics))) << "nothing is written before the timer";

    wait_for_write();
    EXPECT_EQ(writer_.files_written(kept_part::statistics), 1U);
    EXPECT_EQ(writer_.files_written(kept_part::notepad), 1U);
    EXPECT_EQ(source_.statistics_reads, 1U) << "the list is read once, when it is written";
    EXPECT_EQ(source_.notepad_reads, 1U);
    const loaded_state loaded = load_state(places_.places());
    EXPECT_EQ(loaded.state.statistics, source_.state.statistics);
    EXPECT_EQ(loaded.state.notepad, "sin 30 = 0.5");
    EXPECT_TRUE(problems_.empty());
}

TEST_F(writer_test, only_the_parts_that_changed_are_written)
{
    writer_.mark(kept_part::notepad);
    wait_for_write();
    for (const kept_part part : all_kept_parts) {
        EXPECT_EQ(QFile::exists(places_.path(part)), part == kept_part::notepad) << kept_file_name(part).toStdString();
        EXPECT_EQ(writer_.files_written(part), part == kept_part::notepad ? 1U : 0U);
    }
}

TEST_F(writer_test, flush_writes_at_once_and_leaves_nothing_for_the_timer)
{
    source_.state.memory = {0.1L, true};
    writer_.mark(kept_part::memory);
    writer_.flush();
    EXPECT_FALSE(writer_.pending());
    expect_same_memory(load_state(places_.places()).state.memory, source_.state.memory);

    QTest::qWait(static_cast<int>(3 * test_delay.count()));
    EXPECT_EQ(writer_.files_written(kept_part::memory), 1U) << "the stopped timer wrote again";
}

TEST_F(writer_test, a_change_after_a_write_is_written_again)
{
    source_.state.notepad = "first";
    writer_.mark(kept_part::notepad);
    wait_for_write();
    source_.state.notepad = "second";
    writer_.mark(kept_part::notepad);
    wait_for_write();
    EXPECT_EQ(writer_.files_written(kept_part::notepad), 2U);
    EXPECT_EQ(load_state(places_.places()).state.notepad, "second");
}

TEST_F(writer_test, steady_changes_do_not_put_the_write_off)
{
    // Typing faster than the delay, for many delays: a timer that each change restarted
    // would never fire.
    for (int i = 0; i < 100 && writer_.files_written(kept_part::notepad) == 0; ++i) {
        source_.state.notepad += 'x';
        writer_.mark(kept_part::notepad);
        QTest::qWait(static_cast<int>(test_delay.count() / 4));
    }
    EXPECT_EQ(writer_.files_written(kept_part::notepad), 1U);
}

TEST_F(writer_test, keeping_no_history_removes_its_file_and_writes_none)
{
    source_.state = sample_state();
    writer_.mark(kept_part::history);
    writer_.flush();
    ASSERT_TRUE(QFile::exists(places_.path(kept_part::history)));

    source_.state.settings.keep_history = false;
    writer_.mark(kept_part::settings);
    writer_.flush();
    EXPECT_FALSE(QFile::exists(places_.path(kept_part::history)));

    source_.state.history.push_back({"2+2", "4", 4.0L});
    writer_.mark(kept_part::history);
    writer_.flush();
    EXPECT_FALSE(QFile::exists(places_.path(kept_part::history)));
    EXPECT_EQ(writer_.files_written(kept_part::history), 1U);

    const loaded_state loaded = load_state(places_.places());
    EXPECT_FALSE(loaded.state.settings.keep_history);
    EXPECT_TRUE(loaded.state.history.empty());
    EXPECT_TRUE(problems_.empty());
}

TEST_F(writer_test, a_part_too_large_to_keep_is_reported_once_and_its_old_file_goes)
{
    source_.state.notepad = "small";
    writer_.mark(kept_part::notepad);
    writer_.flush();

    source_.state.notepad.assign(kept_limits::notepad_bytes + 1, 'x');
    for (int i = 0; i < 2; ++i) {
        writer_.mark(kept_part::notepad);
        writer_.flush();
    }
    ASSERT_EQ(problems_.size(), 1U);
    EXPECT_EQ(problems_.front().kind, problem_kind::too_large_to_keep);
    EXPECT_EQ(problems_.front().part, kept_part::notepad);
    EXPECT_FALSE(QFile::exists(places_.path(kept_part::notepad))) << "the old text would come back as if current";
    EXPECT_FALSE(writer_.pending()) << "nothing to try again until it changes";

    source_.state.notepad = "small again";
    writer_.mark(kept_part::notepad);
    writer_.flush();
    EXPECT_EQ(load_state(places_.places()).state.notepad, "small again");
    EXPECT_EQ(problems_.size(), 1U);
}

TEST(two_writers, the_last_writer_wins_with_whole_files)
{
    temporary_places places;
    fake_source first;
    first.state = sample_state();
    fake_source second;
    second.state.settings.angle_unit = kept_angle_unit::radians;  // and no window position
    second.state.memory = {7.0L, true};
    second.state.statistics = {"9"};

    state_writer first_writer(places.places(), first, {}, {});
    state_writer second_writer(places.places(), second, {}, {});
    for (const kept_part part : all_kept_parts) first_writer.mark(part);
    first_writer.flush();
    for (const kept_part part : all_kept_parts) second_writer.mark(part);
    second_writer.flush();
    expect_same_state(load_state(places.places()).state, second.state);

    // Each file is the last writer's own; the first window's position is gone with its file.
    first_writer.mark(kept_part::statistics);
    first_writer.flush();
    const kept_state loaded = load_state(places.places()).state;
    EXPECT_EQ(loaded.statistics, first.state.statistics);
    EXPECT_EQ(loaded.settings, second.state.settings);
    EXPECT_FALSE(loaded.settings.window_position.has_value());
}

}  // namespace

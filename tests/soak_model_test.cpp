// The parts of the random-key soak that need no window: the seeded stream of events,
// the invariants on hand-made window states, and the shrinking of failing sequences.

#include "soak_events.h"
#include "soak_invariants.h"
#include "soak_shrink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace soak {
namespace {

// Follows the panel in front as the window would: the two switch keys swap it.
std::vector<soak_event> draw(std::uint64_t seed, std::size_t count)
{
    event_stream stream(seed);
    bool calculator = true;
    std::vector<soak_event> events;
    for (std::size_t i = 0; i < count; ++i) {
        events.push_back(stream.next(calculator));
        if (events.back().kind == event_kind::click && kind_of_control(events.back().control) == key_kind::panel_switch) {
            calculator = !calculator;
        }
    }
    return events;
}

TEST(soak_stream, a_seed_names_one_stream)
{
    EXPECT_EQ(draw(7, 2000), draw(7, 2000));
    EXPECT_NE(draw(7, 2000), draw(8, 2000));
}

TEST(soak_stream, clicks_reach_every_key_of_the_panel_in_front_and_no_other)
{
    event_stream stream(11);
    bool calculator = true;
    std::set<std::string_view> clicked[2];
    std::map<key_kind, int> kinds[2];
    std::set<char> typed;
    std::set<event_kind> seen;
    for (int i = 0; i < 60000; ++i) {
        const soak_event event = stream.next(calculator);
        seen.insert(event.kind);
        if (event.kind == event_kind::type) typed.insert(event.typed);
        if (event.kind != event_kind::click) continue;
        const std::vector<std::string_view> offered = clickable_controls(calculator);
        ASSERT_NE(std::find(offered.begin(), offered.end(), event.control), offered.end())
            << event.control << " is not on the panel in front";
        clicked[calculator ? 0 : 1].insert(event.control);
        ++kinds[calculator ? 0 : 1][kind_of_control(event.control)];
        if (kind_of_control(event.control) == key_kind::panel_switch) calculator = !calculator;
    }
    for (const bool panel : {true, false}) {
        for (const std::string_view name : clickable_controls(panel)) {
            EXPECT_TRUE(clicked[panel ? 0 : 1].contains(name)) << name << " was never clicked";
        }
        // Numbers are what users key most.
        const auto& counts = kinds[panel ? 0 : 1];
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_EQ(most->first, key_kind::digit);
    }
    for (const char c : std::string_view("0123456789+-*/().= \r\b")) {
        EXPECT_TRUE(typed.contains(c)) << "never typed: " << describe(type(c));
    }
    EXPECT_EQ(seen.size(), 4U) << "every kind of event occurs";
}

TEST(soak_random, draws_cover_the_range_and_skip_zero_weights)
{
    soak_random random(3);
    std::set<std::uint64_t> values;
    for (int i = 0; i < 1000; ++i) {
        const std::uint64_t v = random.below(5);
        ASSERT_LT(v, 5U);
        values.insert(v);
    }
    EXPECT_EQ(values.size(), 5U);
    const unsigned weights[] = {0, 3, 0, 1};
    std::set<std::size_t> picked;
    for (int i = 0; i < 1000; ++i) picked.insert(random.weighted(weights));
    EXPECT_EQ(picked, (std::set<std::size_t>{1, 3}));
}

TEST(soak_events, read_as_a_user_would_say_them)
{
    const std::vector<soak_event> events{click("bt_7"),  type('+'),     type('\r'),    type(' '),
                                         type('\b'),     enter_notepad(), leave_notepad(), click("bt_tj_add")};
    EXPECT_EQ(describe(events), "click bt_7; type '+'; type Return; type Space; type Backspace; click m_note; "
                                "click window; click bt_tj_add");
}

struct effect_case {
    std::string_view name;
    soak_event event;
    bool calculator_in_front;
    bool notepad_has_focus;
    event_effect expected;
};

const effect_case effect_cases[] = {
    {"memory_store_changes_memory", click("bt_ms"), true, false, {false, true, false, false}},
    {"statistics_memory_add_changes_memory", click("bt_m_plus_sta"), false, false, {false, true, false, false}},
    {"recall_leaves_memory_alone", click("bt_mr"), true, false, {false, false, false, false, true}},
    {"hidden_key_does_nothing", click("bt_ms"), false, false, {}},
    {"add_key_adds", click("bt_tj_add"), false, false, {false, false, true, false}},
    {"return_adds_on_the_statistics_panel", type('\r'), false, false, {false, false, true, false}},
    {"space_adds_on_the_statistics_panel", type(' '), false, false, {false, false, true, false}},
    {"return_is_equals_on_the_calculator", type('\r'), true, false, {}},
    {"cad_empties_the_list", click("btn2"), false, false, {false, false, false, true}},
    {"keys_typed_in_the_notepad_stay_there", type('\r'), false, true, {true, false, false, false}},
    {"a_click_is_not_typing", click("bt_7"), true, true, {false, false, false, false, true}},
    {"typed_parenthesis_may_start_over", type('('), true, false, {false, false, false, false, true}},
    {"operator_never_starts_over", click("bt_plus"), true, false, {}},
    {"statistics_digit_leaves_the_calculator", click("bt_tj_7"), false, false, {}},
};

void PrintTo(const effect_case& row, std::ostream* out)
{
    *out << row.name;
}

class effect_table : public testing::TestWithParam<effect_case> {};

TEST_P(effect_table, tells_what_the_event_may_change)
{
    const effect_case& row = GetParam();
    window_snapshot before;
    before.calculator_in_front = row.calculator_in_front;
    before.notepad_has_focus = row.notepad_has_focus;
    const event_effect got = effect_of(row.event, before);
    EXPECT_EQ(got.typed_into_notepad, row.expected.typed_into_notepad) << describe(row.event);
    EXPECT_EQ(got.memory_key, row.expected.memory_key) << describe(row.event);
    EXPECT_EQ(got.add, row.expected.add) << describe(row.event);
    EXPECT_EQ(got.clear_list, row.expected.clear_list) << describe(row.event);
    EXPECT_EQ(got.may_start_over, row.expected.may_start_over) << describe(row.event);
}

INSTANTIATE_TEST_SUITE_P(events, effect_table, testing::ValuesIn(effect_cases),
                         [](const auto& row) { return std::string(row.param.name); });

// A calm window: three items in the list, memory holding 5.
window_snapshot calm()
{
    window_snapshot s;
    s.entry_line = s.input_text = "12";
    s.stats_entry_box = s.stats_entry = "0";
    s.list_rows = 3;
    s.stats_items = 3;
    s.count_label = "计数=3";
    s.memory_value = 5;
    s.memory_marked = true;
    s.calculator_mark = s.statistics_mark = "M";
    return s;
}

struct invariant_case {
    std::string_view name;
    std::function<void(window_snapshot& after)> change;
    event_effect effect;
    std::vector<shown_box> boxes;
    std::string_view broken;  // empty: every invariant holds
};

const event_effect no_effect{};
const event_effect memory_key{false, true, false, false};
const event_effect add{false, false, true, false};
const event_effect typed_in_note{true, false, false, false};

const invariant_case invariant_cases[] = {
    {"nothing_changed", [](window_snapshot&) {}, no_effect, {}, {}},
    {"conversion_box_is_expected", [](window_snapshot&) {}, memory_key,
     {{"计算器", "'计算失败...' is not a valid floating point value."}}, {}},
    {"division_box_is_expected", [](window_snapshot&) {}, no_effect, {{"计算失败", "除数不能为零..."}}, {}},
    {"any_other_box_is_an_escaped_exception", [](window_snapshot&) {}, no_effect,
     {{"计算器", "basic_string::substr"}}, invariant::no_exception_left_a_handler},
    {"conversion_box_with_the_other_panels_title", [](window_snapshot&) {}, no_effect,
     {{"统计", "'x' is not a valid floating point value."}}, invariant::no_exception_left_a_handler},
    // The keys write a negative operand into the expression as (-5) without changing
    // the entry itself.
    {"negative_entry_never_differs_from_its_line",
     [](window_snapshot& s) { s.input_text = "(-5)", s.entry_line = "-5"; }, no_effect, {},
     invariant::entry_line_shows_the_entry},
    {"stale_entry_line", [](window_snapshot& s) { s.input_text = "123"; }, no_effect, {},
     invariant::entry_line_shows_the_entry},
    {"more_closed_than_open", [](window_snapshot& s) { s.closed_parens = 2, s.open_parens = 1; }, no_effect, {},
     invariant::parentheses_never_close_more_than_open},
    {"the_refused_level_is_counted", [](window_snapshot& s) { s.deepest_nesting = 257; }, no_effect, {}, {}},
    {"deeper_than_the_bound", [](window_snapshot& s) { s.deepest_nesting = 258; }, no_effect, {},
     invariant::nesting_stays_bounded},
    {"more_evaluations_than_the_bound", [](window_snapshot& s) { s.nested_evaluations = 100002; }, no_effect, {},
     invariant::nesting_stays_bounded},
    {"notepad_typed_into", [](window_snapshot& s) { s.notepad_changes = 1; }, typed_in_note, {}, {}},
    {"notepad_changed_without_focus", [](window_snapshot& s) { s.notepad_changes = 1; }, no_effect, {},
     invariant::notepad_changes_only_with_focus},
    {"add_adds_one_and_counts_it", [](window_snapshot& s) { s.list_rows = 4, s.stats_items = 4, s.count_label = "计数=4"; },
     add, {}, {}},
    {"add_acting_twice", [](window_snapshot& s) { s.list_rows = 5, s.stats_items = 5, s.count_label = "计数=5"; }, add,
     {}, invariant::data_list_follows_the_keys},
    {"add_with_a_stale_count", [](window_snapshot& s) { s.list_rows = 4, s.stats_items = 4; }, add, {},
     invariant::count_label_agrees_after_add},
    {"list_grows_without_add", [](window_snapshot& s) { s.list_rows = 4, s.stats_items = 4; }, no_effect, {},
     invariant::data_list_follows_the_keys},
    {"c_shows_a_count_of_zero", [](window_snapshot& s) { s.count_label = "计数=0"; }, no_effect, {}, {}},
    {"statistics_entry_box_stale", [](window_snapshot& s) { s.stats_entry = "7"; }, no_effect, {},
     invariant::statistics_entry_shows_the_entry},
    {"memory_key_stores", [](window_snapshot& s) { s.memory_value = 7; }, memory_key, {}, {}},
    {"memory_changed_by_another_key", [](window_snapshot& s) { s.memory_value = 7; }, no_effect, {},
     invariant::memory_changes_only_by_memory_keys},
    {"mark_changed_by_another_key", [](window_snapshot& s) { s.statistics_mark = " "; }, no_effect, {},
     invariant::memory_changes_only_by_memory_keys},
    {"memory_key_clears_both_marks",
     [](window_snapshot& s) { s.memory_marked = false, s.memory_value = 0, s.calculator_mark = s.statistics_mark = " "; },
     memory_key, {}, {}},
    {"one_mark_left_behind",
     [](window_snapshot& s) { s.memory_marked = false, s.memory_value = 0, s.statistics_mark = " "; }, memory_key, {},
     invariant::memory_marks_show_the_register},
};

void PrintTo(const invariant_case& row, std::ostream* out)
{
    *out << row.name;
}

class invariant_table : public testing::TestWithParam<invariant_case> {};

TEST_P(invariant_table, holds_or_names_the_broken_invariant)
{
    const invariant_case& row = GetParam();
    const window_snapshot before = calm();
    window_snapshot after = before;
    row.change(after);
    const std::optional<violation> found = check_event(before, after, row.effect, row.boxes);
    if (row.broken.empty()) {
        EXPECT_FALSE(found) << found->invariant << ": " << found->detail;
    } else {
        ASSERT_TRUE(found);
        EXPECT_EQ(found->invariant, row.broken) << found->detail;
    }
}

INSTANTIATE_TEST_SUITE_P(states, invariant_table, testing::ValuesIn(invariant_cases),
                         [](const auto& row) { return std::string(row.param.name); });

struct failure_case {
    std::string_view name;
    std::string_view before, after;  // the entry line around the event
    bool may_start_over;
    bool holds;
};

const failure_case failure_cases[] = {
    {"message_kept_by_an_operator", "除数不能为零...", "除数不能为零...", false, true},
    {"message_replaced_by_an_operator", "除数不能为零...", "5", false, false},
    {"overflow_replaced_by_equals", "数据溢出...", "0", false, false},
    {"infinity_replaced_by_fe", "                 INF", "0", false, false},
    {"message_ended_by_a_digit", "无效输入...", "7", true, true},
    {"plain_number_replaced_by_an_operator", "12", "5", false, true},
};

void PrintTo(const failure_case& row, std::ostream* out)
{
    *out << row.name;
}

class failure_invariant : public testing::TestWithParam<failure_case> {};

TEST_P(failure_invariant, only_a_key_that_starts_over_ends_a_failure)
{
    const failure_case& row = GetParam();
    window_snapshot before = calm();
    before.entry_line = before.input_text = std::string(row.before);
    window_snapshot after = before;
    after.entry_line = after.input_text = std::string(row.after);
    event_effect effect;
    effect.may_start_over = row.may_start_over;
    const std::optional<violation> found = check_event(before, after, effect, {});
    if (row.holds) {
        EXPECT_FALSE(found) << found->invariant << ": " << found->detail;
    } else {
        ASSERT_TRUE(found);
        EXPECT_EQ(found->invariant, invariant::failure_stays_until_a_new_start) << found->detail;
    }
}

INSTANTIATE_TEST_SUITE_P(entry_lines, failure_invariant, testing::ValuesIn(failure_cases),
                         [](const auto& row) { return std::string(row.param.name); });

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

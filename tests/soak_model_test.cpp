// The parts of the random-key soak that need no window: the seeded stream of events,
// the invariants on hand-made window states, and the shrinking of failing sequences.

#include "key_table.h"
#include "paste_plan.h"
#include "soak_events.h"
#include "soak_invariants.h"
#include "soak_shrink.h"
#include "stats_key_table.h"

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

// Whether the event swaps the panels: a click on a switch key, or its shortcut (F6).
bool switches_panel(const soak_event& event, bool calculator)
{
    // Starting from the disabled kind means any event that is neither a click nor a press (typing,
    // pasting, menus, history rows) can never count as a panel switch.
    key_kind kind = key_kind::disabled;
    if (event.kind == event_kind::click) kind = kind_of_control(event.control);
    // A press switches only if chord_key_kind resolves its chord on the panel in front; a chord it
    // does not resolve returns false here, and otherwise the kind it leaves in kind decides the
    // result.
    if (event.kind == event_kind::press && !chord_key_kind(event.control, calculator, kind)) return false;
    return kind == key_kind::panel_switch;
}

// Follows the panel in front as the window would.
std::vector<soak_event> draw(std::uint64_t seed, std::size_t count)
{
    // The stream is asked for each event with the panel in front, so the panel has to be tracked
    // exactly as the window tracks it, or the drawn events would differ from what the window sees.
    event_stream stream(seed);
    // The window is taken to start with the calculator in front; every tracking loop in these
    // tests starts from the same assumption.
    bool calculator = true;
    std::vector<soak_event> events;
    for (std::size_t i = 0; i < count; ++i) {
        events.push_back(stream.next(calculator));
        // The toggle happens after the event is drawn, so a switch key is drawn for the panel that
        // shows it and the next event is drawn for the other panel.
        if (switches_panel(events.back(), calculator)) calculator = !calculator;
    }
    return events;
}

// The seed alone has to fix the whole sequence, or a failing soak run could not be replayed. The
// second check only requires seeds 7 and 8 to differ somewhere in 2000 events.
TEST(soak_stream, a_seed_names_one_stream)
{
    EXPECT_EQ(draw(7, 2000), draw(7, 2000));
    EXPECT_NE(draw(7, 2000), draw(8, 2000));
}

// The panel is tracked here only through clicks, because the loop skips every other event before
// the toggle. Over 60000 draws from seed 11, each click must name a control that
// clickable_controls offers on the panel in front.
TEST(soak_stream, clicks_reach_every_key_of_the_panel_in_front_and_no_other)
{
    event_stream stream(11);
    bool calculator = true;
    // Index 0 holds the calculator panel and index 1 the statistics panel, matching the calculator
    // ? 0 : 1 used below.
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
        if (switches_panel(event, calculator)) calculator = !calculator;
    }
    // Coverage is checked per panel: each control that clickable_controls lists for a panel must
    // have been clicked while that panel was in front.
    for (const bool panel : {true, false}) {
        for (const std::string_view name : clickable_controls(panel)) {
            EXPECT_TRUE(clicked[panel ? 0 : 1].contains(name)) << name << " was never clicked";
        }
        // Numbers are what users key most.
        const auto& counts = kinds[panel ? 0 : 1];
        // max_element returns the first of equal counts, so a tie with a kind that sorts before
        // digit in the map would make this check fail.
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_EQ(most->first, key_kind::digit);
    }
    // The string_view built from a literal stops before the terminating NUL, so only the listed
    // characters are required: digits, operators, parentheses, the point, equals, space, carriage
    // return and backspace.
    for (const char c : std::string_view("0123456789+-*/().= \r\b")) {
        EXPECT_TRUE(typed.contains(c)) << "never typed: " << describe(type(c));
    }
    // Eight distinct event kinds must appear among the 60000 draws.
    EXPECT_EQ(seen.size(), 8U) << "every kind of event occurs";
}

// Every character the tables' keyboards list, every shortcut and the window's own keys,
// every item of the menu opened every way.
TEST(soak_stream, presses_types_and_menus_reach_every_key_and_item)
{
    // Unlike the click test, draw follows panel switches made by presses too, so a shortcut that
    // is only pressable on one panel still gets drawn for that panel.
    const std::vector<soak_event> events = draw(12, 80000);
    std::set<char> typed;
    std::set<std::string_view> pressed;
    // Menu items are recorded together with the way the menu was opened, so each item has to be
    // chosen once per opener.
    std::set<std::pair<std::string_view, menu_opener>> menus;
    for (const soak_event& event : events) {
        if (event.kind == event_kind::type) typed.insert(event.typed);
        if (event.kind == event_kind::press) pressed.insert(event.control);
        if (event.kind == event_kind::menu) menus.insert({event.control, event.opener});
    }
    std::string keyboards;
    // The expected chords start from the window's own copy, paste, save and delete chords; the
    // table rows then add their shortcuts below.
    std::set<std::string_view> shortcuts{copy_chord, copy_chord_2, paste_chord, paste_chord_2, save_chord, delete_chord};
    // The comma operator lets a single statement both append the row's keyboard characters and
    // record its shortcut.
    for (const key_row& key : calculator_keys()) keyboards += key.keyboard, shortcuts.insert(key.shortcut);
    for (const key_row& key : statistics_keys()) keyboards += key.keyboard, shortcuts.insert(key.shortcut);
    // Rows that have no shortcut add an empty string, which is removed so it is never expected as
    // a press.
    shortcuts.erase("");
    for (const char c : keyboards) EXPECT_TRUE(typed.contains(c)) << "never typed: " << describe(type(c));
    // These chords are expected to remain in the tables; if one is dropped, the message asks for a
    // replacement, which keeps the exact comparison below anchored to chords that really exist.
    for (const std::string_view chord : {"Ctrl+L", "Ctrl+Shift+M", "Alt+S", "F3", "F6", "F9", "Esc", "Ctrl+Shift+Del"}) {
        EXPECT_TRUE(shortcuts.contains(chord)) << chord << " is in no table any more; pick another";
    }
    // Equality checks both directions: every shortcut is pressed, and nothing outside the tables
    // and the window's chords is ever pressed.
    EXPECT_EQ(pressed, shortcuts);
    EXPECT_FALSE(pressed.contains("Ctrl+Q")) << "Ctrl+Q would close the session's window";
    // Each item must be chosen with each of the three openers: the menu key, Shift+F10 and a right
    // click.
    for (const std::string_view item : menu_items()) {
        for (const menu_opener opener : {menu_opener::menu_key, menu_opener::shift_f10, menu_opener::right_click}) {
            EXPECT_TRUE(menus.contains({item, opener})) << "never chosen: " << describe(menu(item, opener));
        }
    }
}

// The texts must reach every way a paste can go on both panels.
TEST(soak_stream, pasted_texts_are_accepted_and_refused_on_both_panels)
{
    // Paste texts come straight from paste_text with seed 21, with no window involved. Each text
    // is planned for both panels, so one pool has to exercise the calculator's planner and the
    // statistics planner at once.
    soak_random random(21);
    std::map<calculator_paste::kind, int> calculator_kinds;
    std::set<paste_refusal> refusals;
    int long_texts = 0;
    int columns = 0;
    int without_numbers = 0;
    int with_skipped_parts = 0;
    for (int i = 0; i < 5000; ++i) {
        const std::string text = paste_text(random);
        const calculator_paste plan = plan_calculator_paste(text);
        ++calculator_kinds[plan.what];
        // A plan that is not refused still records its refusal value, so the set holds one more
        // value than the refusals listed below.
        refusals.insert(plan.refusal);
        if (text.size() > calculator_paste_max_characters) ++long_texts;
        const statistics_paste numbers = plan_statistics_paste(text);
        // A text counts as a column when it yields at least two numbers and contains a newline,
        // the shape of a column copied from elsewhere.
        if (numbers.numbers.size() >= 2 && text.find('\n') != std::string::npos) ++columns;
        if (numbers.numbers.empty()) ++without_numbers;
        if (numbers.skipped != 0) ++with_skipped_parts;
    }
    // Each of the three calculator outcomes must make up more than 10% of the 5000 texts (500 of
    // them).
    EXPECT_GT(calculator_kinds[calculator_paste::kind::number], 500);
    EXPECT_GT(calculator_kinds[calculator_paste::kind::expression], 500);
    EXPECT_GT(calculator_kinds[calculator_paste::kind::refused], 500);
    // Every listed reason for refusing a calculator paste must occur at least once.
    for (const paste_refusal refusal :
         {paste_refusal::empty, paste_refusal::too_long, paste_refusal::unknown_character,
          paste_refusal::malformed_number, paste_refusal::exponent_too_long, paste_refusal::missing_operand,
          paste_refusal::missing_operator, paste_refusal::surplus_right_parenthesis}) {
        // The reason is printed as its integer value.
        EXPECT_TRUE(refusals.contains(refusal)) << "no text refused as " << static_cast<int>(refusal);
    }
    // More than 1% of the texts must be longer than calculator_paste_max_characters, so the
    // too-long path is reached through length and not only through other refusals.
    EXPECT_GT(long_texts, 50);
    EXPECT_GT(columns, 200);
    EXPECT_GT(without_numbers, 50);
    EXPECT_GT(with_skipped_parts, 200);
}

// Checks pressable_chords directly: it must hold no duplicates and must include both the table
// shortcuts and the window's chords, such as the two copy chords and the two paste chords.
TEST(soak_stream, pressable_chords_are_the_tables_shortcuts_and_the_windows_keys_once_each)
{
    const std::vector<std::string_view> chords = pressable_chords();
    const std::set<std::string_view> distinct(chords.begin(), chords.end());
    EXPECT_EQ(distinct.size(), chords.size());
    for (const std::string_view chord : {"Ctrl+L", "Ctrl+R", "Ctrl+P", "F4", "F6", "Alt+T", "Ctrl+C", "Ctrl+Ins",
                                         "Ctrl+V", "Shift+Ins", "Ctrl+S", "Del"}) {
        EXPECT_TRUE(distinct.contains(chord)) << chord;
    }
    // Ctrl+Q is excluded, Menu and Shift+F10 are excluded because they arrive as menu events with
    // an opener, and the empty chord must never appear.
    for (const std::string_view chord : {"Ctrl+Q", "Menu", "Shift+F10", ""}) EXPECT_FALSE(distinct.contains(chord)) << chord;
}

TEST(soak_random, draws_cover_the_range_and_skip_zero_weights)
{
    soak_random random(3);
    std::set<std::uint64_t> values;
    for (int i = 0; i < 1000; ++i) {
        // below(5) must stay in 0 to 4, and 1000 draws must reach all five values.
        const std::uint64_t v = random.below(5);
        ASSERT_LT(v, 5U);
        values.insert(v);
    }
    EXPECT_EQ(values.size(), 5U);
    // Zero weights at indices 0 and 2 must never be picked, while the nonzero weights 3 and 1 must
    // each be picked at least once.
    const unsigned weights[] = {0, 3, 0, 1};
    std::set<std::size_t> picked;
    for (int i = 0; i < 1000; ++i) picked.insert(random.weighted(weights));
    EXPECT_EQ(picked, (std::set<std::size_t>{1, 3}));
}

TEST(soak_events, read_as_a_user_would_say_them)
{
    // Each event is built through the helpers the soak uses, so the expected text pins how
    // describe prints every event constructor.
    const std::vector<soak_event> events{click("bt_7"),
                                         type('+'),
                                         type('\r'),
                                         type(' '),
                                         type('\b'),
                                         enter_notepad(),
                                         leave_notepad(),
                                         click("bt_tj_add"),
                                         press("Ctrl+Shift+M"),
                                         paste("2×3"),
                                         paste("1\r\n\"2\"\t3\\"),
                                         menu("mn_tape"),
                                         menu("mn_copoy", menu_opener::shift_f10),
                                         menu("mn_paste", menu_opener::right_click),
                                         history_row(3)};
    // enter_notepad and leave_notepad read as clicks on m_note and on the window. Return, Space
    // and Backspace are spelled out, and paste texts are quoted with CR, LF, quote, tab and
    // backslash escaped, while the non-ASCII × is kept as it is. A menu opened with the default
    // opener gets no suffix, and a history row reads as a click on sg_his.
    EXPECT_EQ(describe(events), "click bt_7; type '+'; type Return; type Space; type Backspace; click m_note; "
                                "click window; click bt_tj_add; press Ctrl+Shift+M; paste \"2×3\"; "
                                "paste \"1\\r\\n\\\"2\\\"\\t3\\\\\"; menu mn_tape; "
                                "menu mn_copoy (Shift+F10); menu mn_paste (right click); click sg_his row 3");
}

// One row of the effect table: an event, the panel and focus state before it, and the effect that
// effect_of must report.
struct effect_case {
    std::string_view name;
    soak_event event;
    bool calculator_in_front;
    bool notepad_has_focus;
    // The first five positional members of event_effect are, in order, typed_into_notepad,
    // memory_key, add, clear_list and may_start_over, as the rows below rely on.
    event_effect expected;
    // The trailing members have defaults so that most rows can stop after expected.
    bool history_has_focus = false;
    bool list_item_selected = false;
    // The context carries only what the event reads from outside the window: the clipboard text
    // for pastes and the history lines for the tape.
    event_context context{};
};

// A clipboard holding "4,5" yields the numbers 4 and 5 when pasted on the statistics panel.
const event_context clipboard_4_5{.clipboard = "4,5"};
// The same two history lines come back as the expected tape_lines in the rows that use this
// context.
const event_context tape_of_two_rows{.tape_lines = "1+1 = 2\n2*3 = 6\n"};

// Rows that differ only in panel or focus pin how the same event changes meaning. For example,
// Return adds on the statistics panel, has no effect on the calculator, stays as text in the
// notepad, and recalls a row when the history has the focus.
const effect_case effect_cases[] = {
    {"memory_store_changes_memory", click("bt_ms"), true, false, {false, true, false, false}},
    {"statistics_memory_add_changes_memory", click("bt_m_plus_sta"), false, false, {false, true, false, false}},
    {"recall_leaves_memory_alone", click("bt_mr"), true, false, {false, false, false, false, true}},
    {"hidden_key_does_nothing", click("bt_ms"), false, false, {}},
    {"add_key_adds", click("bt_tj_add"), false, false, {false, false, true, false}},
    {"return_adds_on_the_statistics_panel", type('\r'), false, false, {false, false, true, false}},
    {"space_adds_on_the_statistics_panel", type(' '), false, false, {false, false, true, false}},
    {"return_is_equals_on_the_calculator", type('\r'), true, false, {}},
    {"an_operator_key_must_take_the_shown_value", click("bt_mod"), true, false, {.operator_key = true}},
    {"a_typed_operator_too", type('*'), true, false, {.operator_key = true}},
    {"an_operator_typed_into_the_notepad_is_text", type('*'), true, true, {.typed_into_notepad = true}},
    {"cad_empties_the_list", click("btn2"), false, false, {false, false, false, true}},
    {"keys_typed_in_the_notepad_stay_there", type('\r'), false, true, {true, false, false, false}},
    {"a_click_is_not_typing", click("bt_7"), true, true, {false, false, false, false, true}},
    {"typed_parenthesis_may_start_over", type('('), true, false, {false, false, false, false, true}},
    {"operator_never_starts_over", click("bt_plus"), true, false, {.operator_key = true}},
    {"statistics_digit_leaves_the_calculator", click("bt_tj_7"), false, false, {}},
    {"typed_letter_is_a_function_key", type('s'), true, false, {.may_start_over = true}},
    {"typed_letter_is_a_statistic_on_its_panel", type('s'), false, false, {}},
    {"typed_fe_letter_never_starts_over", type('v'), true, false, {}},
    // The memory shortcuts press the memory keys of the panel in front.
    {"memory_shortcut_on_the_calculator", press("Ctrl+L"), true, false, {.memory_key = true}},
    {"memory_shortcut_on_the_statistics_panel", press("Ctrl+Shift+P"), false, false, {.memory_key = true}},
    {"recall_shortcut_leaves_memory_alone", press("Ctrl+R"), true, false, {.may_start_over = true}},
    {"memory_shortcut_in_the_notepad_stays_there", press("Ctrl+L"), true, true, {.typed_into_notepad = true}},
    {"escape_clears", press("Esc"), true, false, {.may_start_over = true}},
    {"hyperbolic_shortcut_is_a_function_key", press("Alt+S"), true, false, {.may_start_over = true}},
    {"hyperbolic_shortcut_does_nothing_on_statistics", press("Alt+S"), false, false, {}},
    {"angle_shortcut_never_starts_over", press("F4"), true, false, {}},
    {"cad_shortcut_empties_the_list", press("Ctrl+Shift+Del"), false, false, {.clear_list = true}},
    {"copy_changes_nothing_but_the_clipboard", press("Ctrl+C"), true, false, {}},
    {"delete_removes_the_selected_item", press("Del"), false, false, {.removes_selected_item = true}, false, true},
    {"delete_without_a_selection_removes_nothing", press("Del"), false, false, {}},
    {"delete_is_ce_on_the_calculator", press("Del"), true, false, {.may_start_over = true}, false, true},
    {"statistics_paste_adds_its_numbers", paste("1\r\n2.5\nx\n-3"), false, false,
     {.pastes_numbers = true, .pasted_numbers = {"1", "2.5", "-3"}}},
    {"statistics_paste_without_numbers", paste("abc"), false, false, {.pastes_numbers = true}},
    {"calculator_paste_may_start_over", paste("2*3"), true, false, {.may_start_over = true}},
    {"parenthesised_paste_may_start_over", paste("(1+2)"), true, false, {.may_start_over = true}},
    {"refused_paste_never_starts_over", paste("2*-3"), true, false, {}},
    {"too_long_paste_never_starts_over", paste(std::string(255, '1')), true, false, {}},
    {"paste_into_the_notepad", paste("12"), false, true, {.typed_into_notepad = true}},
    {"ctrl_v_pastes_the_clipboard", press("Ctrl+V"), false, false,
     {.pastes_numbers = true, .pasted_numbers = {"4", "5"}}, false, false, clipboard_4_5},
    {"shift_insert_pastes_the_clipboard", press("Shift+Ins"), true, false, {}, false, false, clipboard_4_5},
    {"menu_paste_pastes_the_clipboard", menu("mn_paste"), false, false,
     {.pastes_numbers = true, .pasted_numbers = {"4", "5"}}, false, false, clipboard_4_5},
    {"tape_appends_the_history", menu("mn_tape", menu_opener::shift_f10), true, false,
     {.tape = true, .tape_lines = "1+1 = 2\n2*3 = 6\n"}, false, false, tape_of_two_rows},
    // The menu's keys reach the notepad while it has the focus; a right click still opens the menu.
    {"menu_key_in_the_notepad_stays_there", menu("mn_tape"), true, true, {.typed_into_notepad = true}, false, false,
     tape_of_two_rows},
    {"right_click_opens_the_menu_from_the_notepad", menu("mn_tape", menu_opener::right_click), true, true,
     {.tape = true, .tape_lines = "1+1 = 2\n2*3 = 6\n"}, false, false, tape_of_two_rows},
    {"right_click_finds_no_entry_line_on_statistics", menu("mn_paste", menu_opener::right_click), false, false, {},
     false, false, clipboard_4_5},
    {"history_clear_changes_no_invariant_state", menu("mn_clear"), true, false, {}},
    {"history_click_recalls", history_row(4), true, false, {.may_start_over = true}},
    {"history_click_does_nothing_on_statistics", history_row(4), false, false, {}},
    {"return_on_the_history_recalls", type('\r'), true, false, {.may_start_over = true}, true},
    {"return_on_the_history_adds_nothing", type('\r'), false, false, {}, true},
    {"space_on_the_history_still_adds", type(' '), false, false, {.add = true}, true},
};

// gtest prints a parameter through this function, so failure messages show the row's name and not
// its raw bytes.
void PrintTo(const effect_case& row, std::ostream* out)
{
    *out << row.name;
}

// The fixture has no members of its own; it only supplies the table rows through GetParam.
class effect_table : public testing::TestWithParam<effect_case> {};

TEST_P(effect_table, tells_what_the_event_may_change)
{
    const effect_case& row = GetParam();
    // Only the panel and the three focus or selection flags are taken from the row; every other
    // snapshot field keeps its default.
    window_snapshot before;
    before.calculator_in_front = row.calculator_in_front;
    before.notepad_has_focus = row.notepad_has_focus;
    before.history_has_focus = row.history_has_focus;
    before.list_item_selected = row.list_item_selected;
    // effect_of needs the context only for clipboard and tape events; the other rows pass an empty
    // one.
    const event_effect got = effect_of(row.event, before, row.context);
    // The effect is compared one field at a time so that a failure names the wrong field, and each
    // message carries the described event.
    EXPECT_EQ(got.typed_into_notepad, row.expected.typed_into_notepad) << describe(row.event);
    EXPECT_EQ(got.memory_key, row.expected.memory_key) << describe(row.event);
    EXPECT_EQ(got.add, row.expected.add) << describe(row.event);
    EXPECT_EQ(got.clear_list, row.expected.clear_list) << describe(row.event);
    EXPECT_EQ(got.may_start_over, row.expected.may_start_over) << describe(row.event);
    EXPECT_EQ(got.tape, row.expected.tape) << describe(row.event);
    EXPECT_EQ(got.tape_lines, row.expected.tape_lines) << describe(row.event);
    EXPECT_EQ(got.pastes_numbers, row.expected.pastes_numbers) << describe(row.event);
    EXPECT_EQ(got.pasted_numbers, row.expected.pasted_numbers) << describe(row.event);
    EXPECT_EQ(got.removes_selected_item, row.expected.removes_selected_item) << describe(row.event);
    EXPECT_EQ(got.operator_key, row.expected.operator_key) << describe(row.event);
}

// These predicates tell which events depend on the context that effect_of is given.
TEST(effect_context, only_pastes_read_the_clipboard_and_only_the_tape_reads_the_history)
{
    EXPECT_TRUE(reads_clipboard(press("Ctrl+V")));
    EXPECT_TRUE(reads_clipboard(press("Shift+Ins")));
    // A menu paste opened by right click reads the clipboard just as the paste chords do.
    EXPECT_TRUE(reads_clipboard(menu("mn_paste", menu_opener::right_click)));
    // A paste event brings its own text.
    EXPECT_FALSE(reads_clipboard(paste("1")));
    EXPECT_FALSE(reads_clipboard(press("Ctrl+C")));
    EXPECT_FALSE(reads_clipboard(menu("mn_tape")));
    EXPECT_TRUE(writes_tape(menu("mn_tape")));
    EXPECT_FALSE(writes_tape(menu("mn_copoy")));
    EXPECT_FALSE(writes_tape(press("Ctrl+S")));
}

// The row name becomes the test's name suffix, so names must stay unique and use only letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(events, effect_table, testing::ValuesIn(effect_cases),
                         [](const auto& row) { return std::string(row.param.name); });

// A calm window: three items in the list, memory holding 5, "notes" in the notepad.
window_snapshot calm()
{
    // Every field set here is consistent with the others, so any row that changes only one field
    // breaks at most the invariant tied to that field.
    window_snapshot s;
    // A length of 5 matches the five characters of "notes", which is why the tape rows below
    // insert at position 5.
    s.notepad_length = 5;
    // The list tail is compared from index 3 onward, matching the three calm rows, which
    // list_gained leaves in place.
    s.list_tail_from = 3;
    // The entry line and the entry text start equal, so the entry-line invariant holds until a row
    // changes one of them.
    s.entry_line = s.input_text = "12";
    s.stats_entry_box = s.stats_entry = "0";
    s.list_rows = 3;
    s.stats_items = 3;
    s.count_label = "计数=3";
    // The memory register holds 5, the memory is marked, and both panels show the mark, so the
    // marks agree with the register.
    s.memory_value = 5;
    s.memory_marked = true;
    s.calculator_mark = s.statistics_mark = "M";
    return s;
}

// One row of the invariant table: how the window changed, what the event was allowed to change,
// and which invariant must be reported.
struct invariant_case {
    std::string_view name;
    // The change is applied to a copy of the snapshot taken before the event.
    std::function<void(window_snapshot& after)> change;
    event_effect effect;
    // The message boxes shown during the event; the check sorts each box into expected or escaped
    // by its title and text.
    std::vector<shown_box> boxes;
    std::string_view broken;  // empty: every invariant holds
    // prepare runs before the copy is taken, so it shapes both the before and the after snapshots.
    std::function<void(window_snapshot& before)> prepare{};  // on calm() before the event
};

const event_effect no_effect{};
// Positional order makes this memory_key only, while the next two rows set add only and
// typed_into_notepad only.
const event_effect memory_key{false, true, false, false};
const event_effect add{false, false, true, false};
const event_effect typed_in_note{true, false, false, false};
// A tape holding one history line; the tape rows below expect exactly this text to be appended.
const event_effect tape{.tape = true, .tape_lines = "1+1 = 2\n"};
// A tape with no history lines must leave the notepad untouched.
const event_effect empty_tape{.tape = true};
const event_effect paste_1_2{.pastes_numbers = true, .pasted_numbers = {"1", "2"}};
const event_effect paste_nothing{.pastes_numbers = true};
const event_effect delete_selected{.removes_selected_item = true};

// The notepad's record after an event that appended text at its end.
std::function<void(window_snapshot&)> appended(std::size_t position, std::string text)
{
    // The lambda copies position and text, so it stays valid after the call returns.
    return [position, text](window_snapshot& s) {
        s.notepad_changes = 1;
        // An edit is {position, removed characters, inserted text}; 0 here means pure insertion,
        // while {0, 5, ...} further down replaces all five characters of calm().
        s.notepad_edits = {{position, 0, text}};
    };
}

// The list after an event that appended items to the three of calm().
std::function<void(window_snapshot&)> list_gained(std::vector<std::string> items, bool counted = true)
{
    return [items, counted](window_snapshot& s) {
        // For example, items {"1", "2"} give 5 rows, 5 statistics items and, when counted, a count
        // label ending in 5.
        s.list_rows = 3 + static_cast<int>(items.size());
        s.stats_items = static_cast<std::size_t>(s.list_rows);
        s.list_tail = items;
        // Passing counted as false leaves calm()'s count of 3, which produces the stale-count
        // rows.
        if (counted) s.count_label = "计数=" + std::to_string(s.list_rows);
    };
}

// Rows whose broken field is empty must pass every invariant; the others must report exactly the
// named invariant.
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
    {"notepad_edited_without_focus", appended(5, "x"), no_effect, {}, invariant::notepad_changes_only_with_focus},
    // The tape starts a new line after text that has none at its end, and touches nothing before it.
    {"tape_appends_on_a_new_line", appended(5, "\n1+1 = 2\n"), tape, {}, {}},
    {"tape_after_a_line_break", appended(6, "1+1 = 2\n"), tape, {}, {},
     [](window_snapshot& s) { s.notepad_length = 6, s.notepad_ends_with_line_break = true; }},
    {"tape_into_an_empty_notepad", appended(0, "1+1 = 2\n"), tape, {}, {},
     [](window_snapshot& s) { s.notepad_length = 0; }},
    {"tape_glued_to_the_last_line", appended(5, "1+1 = 2\n"), tape, {}, invariant::notepad_changes_only_with_focus},
    {"tape_written_inside_the_text", appended(2, "\n1+1 = 2\n"), tape, {},
     invariant::notepad_changes_only_with_focus},
    {"tape_written_twice",
     [](window_snapshot& s) {
         // Two insertions for one tape event break the invariant even though the second one
         // carries the right text.
         s.notepad_changes = 2;
         s.notepad_edits = {{5, 0, "\n1+1 = 2\n"}, {15, 0, "1+1 = 2\n"}};
     },
     tape, {}, invariant::notepad_changes_only_with_focus},
    {"tape_replacing_the_text",
     [](window_snapshot& s) {
         // Replacing the five calm characters with the tape text is still refused, even though the
         // inserted text is right.
         s.notepad_changes = 1;
         s.notepad_edits = {{0, 5, "1+1 = 2\n"}};
     },
     tape, {}, invariant::notepad_changes_only_with_focus},
    {"tape_with_other_lines", appended(5, "\n2+2 = 4\n"), tape, {}, invariant::notepad_changes_only_with_focus},
    {"tape_of_an_empty_history_writes_nothing", [](window_snapshot&) {}, empty_tape, {}, {}},
    {"tape_of_an_empty_history_changed_it", appended(5, "\n"), empty_tape, {},
     invariant::notepad_changes_only_with_focus},
    {"add_adds_one_and_counts_it", [](window_snapshot& s) { s.list_rows = 4, s.stats_items = 4, s.count_label = "计数=4"; },
     add, {}, {}},
    {"add_acting_twice", [](window_snapshot& s) { s.list_rows = 5, s.stats_items = 5, s.count_label = "计数=5"; }, add,
     {}, invariant::data_list_follows_the_keys},
    {"add_with_a_stale_count", [](window_snapshot& s) { s.list_rows = 4, s.stats_items = 4; }, add, {},
     invariant::count_label_agrees_after_add},
    {"list_grows_without_add", [](window_snapshot& s) { s.list_rows = 4, s.stats_items = 4; }, no_effect, {},
     invariant::data_list_follows_the_keys},
    {"paste_adds_its_numbers_in_order", list_gained({"1", "2"}), paste_1_2, {}, {}},
    {"paste_adds_other_numbers", list_gained({"1", "3"}), paste_1_2, {}, invariant::data_list_follows_the_keys},
    {"paste_adds_them_reversed", list_gained({"2", "1"}), paste_1_2, {}, invariant::data_list_follows_the_keys},
    {"paste_adds_one_too_few", list_gained({"1"}), paste_1_2, {}, invariant::data_list_follows_the_keys},
    {"paste_adds_one_too_many", list_gained({"1", "2", "2"}), paste_1_2, {}, invariant::data_list_follows_the_keys},
    {"paste_with_a_stale_count", list_gained({"1", "2"}, false), paste_1_2, {},
     invariant::count_label_agrees_after_add},
    {"paste_of_no_numbers_adds_nothing", [](window_snapshot&) {}, paste_nothing, {}, {}},
    {"paste_of_no_numbers_adds_one", list_gained({"0"}), paste_nothing, {}, invariant::data_list_follows_the_keys},
    {"delete_removes_one",
     [](window_snapshot& s) { s.list_rows = 2, s.stats_items = 2, s.count_label = "计数=2"; }, delete_selected, {}, {}},
    {"delete_removes_two",
     [](window_snapshot& s) { s.list_rows = 1, s.stats_items = 1, s.count_label = "计数=1"; }, delete_selected, {},
     invariant::data_list_follows_the_keys},
    {"delete_removes_nothing", [](window_snapshot&) {}, delete_selected, {}, invariant::data_list_follows_the_keys},
    {"delete_with_a_stale_count", [](window_snapshot& s) { s.list_rows = 2, s.stats_items = 2; }, delete_selected, {},
     invariant::count_label_agrees_after_add},
    {"item_gone_without_delete",
     [](window_snapshot& s) { s.list_rows = 2, s.stats_items = 2, s.count_label = "计数=2"; }, no_effect, {},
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

// Prints the row name for gtest.
void PrintTo(const invariant_case& row, std::ostream* out)
{
    *out << row.name;
}

class invariant_table : public testing::TestWithParam<invariant_case> {};

TEST_P(invariant_table, holds_or_names_the_broken_invariant)
{
    const invariant_case& row = GetParam();
    // Each row starts from calm(), adjusted by the optional prepare, and the after snapshot starts
    // as a copy of it.
    window_snapshot before = calm();
    if (row.prepare) row.prepare(before);
    window_snapshot after = before;
    row.change(after);
    // check_event returns the first violation it finds, or nothing when every invariant holds.
    const std::optional<violation> found = check_event(before, after, row.effect, row.boxes);
    if (row.broken.empty()) {
        // gtest builds the message only when the expectation fails, which is exactly when found
        // holds a violation, so found is only dereferenced then.
        EXPECT_FALSE(found) << found->invariant << ": " << found->detail;
    } else {
        // ASSERT stops the test before the dereference below can reach an empty optional.
        ASSERT_TRUE(found);
        EXPECT_EQ(found->invariant, row.broken) << found->detail;
    }
}

INSTANTIATE_TEST_SUITE_P(states, invariant_table, testing::ValuesIn(invariant_cases),
                         [](const auto& row) { return std::string(row.param.name); });

// One row of the failure table: the entry line before and after an event, and whether the event
// was allowed to start over.
struct failure_case {
    std::string_view name;
    std::string_view before, after;  // the entry line around the event
    bool may_start_over;
    bool holds;
};

// A failure message must survive every event that cannot start over; an ordinary number such as 12
// may be replaced freely.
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
    // Setting the entry line and the entry text together keeps the entry-line invariant out of the
    // result.
    before.entry_line = before.input_text = std::string(row.before);
    window_snapshot after = before;
    after.entry_line = after.input_text = std::string(row.after);
    event_effect effect;
    // Only may_start_over is set, so the failure invariant is the only one this event can break.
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

// One row of the operand table: an expression line and the operand expected in front of its last
// operator, if there is one.
struct operand_case {
    std::string_view name;
    std::string_view expression;
    std::optional<std::string_view> operand;
};

// The operand can be a number with its exponent sign, a negative number in parentheses, a group, a
// nested call or a reciprocal; there is none when an open parenthesis or nothing precedes the
// operator, or when the line does not end in an operator.
constexpr operand_case operand_cases[] = {
    {"a_result_continued", "5 +", "5"},
    {"a_typed_number", " 2 * 3 +", "3"},
    {"an_exponent_with_its_sign", " 1 + 1.5e+3 mod", "1.5e+3"},
    {"a_negative_number_in_its_parentheses", " 7 -(-5) *", "(-5)"},
    {"a_group", " 2 *( 3 +4) yroot", "( 3 +4)"},
    {"a_call", " 2 + sqrt(sqrt(9)) ^", "sqrt(sqrt(9))"},
    {"a_reciprocal", " 2 +1/( 3 +4) /", "1/( 3 +4)"},
    {"the_operand_closed_inside_a_group", "(( 2 +3) -", "( 2 +3)"},
    {"a_group_after_an_operator_word", " 2 yroot(9) mod", "(9)"},
    {"nothing_after_an_open_parenthesis", " 5 +( +", std::nullopt},
    {"no_operator_at_the_end", " 5 + 3", std::nullopt},
    {"an_operator_alone", " +", std::nullopt},
};

class operand_table : public testing::TestWithParam<operand_case> {};

TEST_P(operand_table, finds_the_operand_in_front_of_the_last_operator)
{
    const operand_case& row = GetParam();
    // The expression is scanned for the last operator, and the operand returned is the text in
    // front of it.
    const std::optional<std::string> found = operand_before_last_operator(row.expression);
    if (!row.operand) {
        // A value found where none was expected is printed in the failure message.
        EXPECT_FALSE(found) << *found;
    } else {
        // value_or gives a readable placeholder when the search returns nothing, so the failure
        // message shows a string and not an empty optional.
        EXPECT_EQ(found.value_or("(none)"), *row.operand);
    }
}

INSTANTIATE_TEST_SUITE_P(expressions, operand_table, testing::ValuesIn(operand_cases),
                         [](const auto& row) { return std::string(row.param.name); });

// One row for the shown-operand invariant: the entry shown, the expression before and after an
// operator key, and the display settings used to read the new operand.
struct shown_operand_case {
    std::string_view name;
    std::string_view entry_before;
    std::string_view expression_before;
    std::string_view expression_after;
    bool fe_mode;
    std::int32_t angle_unit;
    bool holds;
};

// The new operand must evaluate to the shown entry under the row's settings. For example, sin(30)
// gives 0.5 in degrees but not in radians, and ( 2 +3) gives 5 where 3 was shown. Rows where the
// operator only replaced another one take no new operand.
constexpr shown_operand_case shown_operand_cases[] = {
    {"the_shown_result", "5", "", "5 +", false, cad_cal::angle_degrees, true},
    {"a_dropped_result", "5", "", " +", false, cad_cal::angle_degrees, false},
    {"another_value_than_shown", "5", "", " 3 +", false, cad_cal::angle_degrees, false},
    {"a_rounded_value_as_shown", "0.333333333333333333", " 2 +", " 2 + 0.3333333333333333333423 *", false,
     cad_cal::angle_degrees, true},
    {"a_typed_exponent_read_exactly", "1.5e+3", "", " 1.5e+3 +", false, cad_cal::angle_degrees, true},
    {"scientific_form", "5e-001", "", "0.5 *", true, cad_cal::angle_degrees, true},
    {"a_call_in_the_angle_unit", "0.5", " 1 +", " 1 + sin(30) *", false, cad_cal::angle_degrees, true},
    {"a_call_in_another_unit", "0.5", " 1 +", " 1 + sin(30) *", false, cad_cal::angle_radians, false},
    {"a_group_where_its_operand_was_shown", "3", "(( 2 +3)", "(( 2 +3) *", false, cad_cal::angle_degrees, false},
    // A replaced operator took no new operand.
    {"a_replaced_operator", "6", " 2 * 3 +", " 2 * 3 *", false, cad_cal::angle_degrees, true},
};

class shown_operand_invariant : public testing::TestWithParam<shown_operand_case> {};

TEST_P(shown_operand_invariant, an_appended_operator_takes_the_shown_value)
{
    const shown_operand_case& row = GetParam();
    window_snapshot before = calm();
    // The entry line and the entry text are set equal, so no other invariant interferes with the
    // result.
    before.entry_line = before.input_text = std::string(row.entry_before);
    before.expression_line = std::string(row.expression_before);
    // fe_mode and angle_unit change how the entry and the operand are read; for example, "5e-001"
    // in scientific form matches the operand 0.5.
    before.fe_mode = row.fe_mode;
    before.angle_unit = row.angle_unit;
    window_snapshot after = before;
    after.expression_line = std::string(row.expression_after);
    event_effect effect;
    // Only operator_key is set, so the check compares the appended operand with what was shown.
    effect.operator_key = true;
    const std::optional<violation> found = check_event(before, after, effect, {});
    if (row.holds) {
        EXPECT_FALSE(found) << found->invariant << ": " << found->detail;
    } else {
        ASSERT_TRUE(found);
        EXPECT_EQ(found->invariant, invariant::operator_takes_the_shown_value) << found->detail;
    }
}

INSTANTIATE_TEST_SUITE_P(operators, shown_operand_invariant, testing::ValuesIn(shown_operand_cases),
                         [](const auto& row) { return std::string(row.param.name); });

// A stand-in for a replay: the text "fails" once it has seen an 'x' and, later, a 'y';
// the failing prefix ends at that 'y'.
std::size_t x_then_y(const std::vector<char>& text)
{
    bool x = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == 'x') x = true;
        // A y that comes before any x does not count; only a y after an x ends the failing prefix.
        if (x && text[i] == 'y') return i + 1;
    }
    return 0;
}

TEST(shrinking, keeps_only_the_events_the_failure_needs)
{
    const std::string noise = "abcdefghijklmnopqrstuvw";
    std::vector<char> text;
    // The 23 noise letters run from a to w, so neither x nor y occurs except where planted below.
    for (int i = 0; i < 3000; ++i) text.push_back(noise[static_cast<std::size_t>(i * 7) % noise.size()]);
    text[1200] = 'x';
    text[2500] = 'y';
    // An x after the y lies beyond the failing prefix, so the shrinker must drop it along with all
    // the noise.
    text.push_back('x');  // after the failure: never needed
    std::size_t tries = 0;
    // The tries counter is passed by reference and counts how many times the check was run; the
    // last argument is the budget.
    const std::vector<char> shortest = shrink_sequence(text, x_then_y, tries, 1'000'000);
    EXPECT_EQ(std::string(shortest.begin(), shortest.end()), "xy");
    EXPECT_GT(tries, 0U);
}

TEST(shrinking, stops_at_the_budget_with_a_sequence_that_still_fails)
{
    // A long run of one letter with x and y far apart gives the shrinker a lot of work, which
    // makes the budget's effect measurable.
    std::vector<char> text(5000, 'a');
    text[1000] = 'x';
    text[4000] = 'y';

    std::size_t unlimited_tries = 0;
    // With an ample budget the sequence shrinks all the way to "xy", and the replays it needed are
    // recorded for the comparison at the end.
    const std::vector<char> shortest = shrink_sequence(text, x_then_y, unlimited_tries, 10'000'000);
    EXPECT_EQ(std::string(shortest.begin(), shortest.end()), "xy");

    // No budget: nothing is replayed and the sequence stays as it was.
    std::size_t tries = 0;
    // A budget of 0 returns the input unchanged without running the check at all.
    EXPECT_EQ(shrink_sequence(text, x_then_y, tries, 0), text);
    EXPECT_EQ(tries, 0U);

    // A budget of a few replays of the whole: shorter, still failing, and cheaper.
    tries = 0;
    // The budget here is 15000 replays for a 5000-event sequence; the result must still fail, be
    // shorter than the input, and have used fewer replays than the unlimited run.
    const std::vector<char> cut_short = shrink_sequence(text, x_then_y, tries, 3 * text.size());
    EXPECT_NE(x_then_y(cut_short), 0U);
    EXPECT_LT(cut_short.size(), text.size());
    EXPECT_LT(tries, unlimited_tries);
}

}  // namespace
}  // namespace soak

// What each soak event may change, judged without a window from the event and the
// state before it: memory keys, Add, CAD, the notepad, pastes on either panel, the
// tape, Delete, the history grid, and the operators that must take the shown value.

#include "paste/paste_plan.h"
#include "soak/soak_events.h"
#include "soak/soak_invariants.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace soak {
namespace {

// One row of the parameterised table below: an event, the window state it meets, and the effect
// that effect_of must report for it. The first five fields are given in every row; the trailing
// ones keep their defaults unless a row spells them out in order.
struct effect_case {
    std::string_view name;
    soak_event event;
    bool calculator_in_front;
    bool notepad_has_focus;
    event_effect expected;
    // Set only by the rows that press Return or Space on the history grid; it lets the same key
    // recall, add, or do nothing.
    bool history_has_focus = false;
    // Only the Delete rows set this; with it false, Delete on the statistics panel removes
    // nothing.
    bool list_item_selected = false;
    // The clipboard, tape and undo state the event may read; most rows leave it empty.
    event_context context{};
    // Defaults to "0" for the rows that don't name one; the two Add rows with a long exponent set
    // a text on either side of the bound.
    std::string_view stats_entry = "0";
};

// Shared by every row that pastes the clipboard, so those rows expect the same two numbers.
const event_context clipboard_4_5{.clipboard = "4,5"};
// Two history rows, each ending in a newline, which the tape rows expect back unchanged in
// tape_lines.
const event_context tape_of_two_rows{.tape_lines = "1+1 = 2\n2*3 = 6\n"};
// Both steps are possible, so an undo or redo row fails only if effect_of picks the wrong
// direction.
const event_context steps_both_ways{.can_undo = true, .can_redo = true};
// The expected effect of a real undo; redid mirrors it, so that one row can't pass in the other's
// place.
const event_effect undid{.may_start_over = true, .undo_or_redo = true, .undid = true};
const event_effect redid{.may_start_over = true, .undo_or_redo = true, .redid = true};

// Rows that use bare braces for expected fill typed_into_notepad, memory_key, add, clear_list and
// may_start_over in that order, as the rows with named fields show. For example, {false, true,
// false, false} means only memory_key.
const effect_case effect_cases[] = {
    {"memory_store_changes_memory", click("bt_ms"), true, false, {false, true, false, false}},
    {"statistics_memory_add_changes_memory", click("bt_m_plus_sta"), false, false, {false, true, false, false}},
    {"recall_leaves_memory_alone", click("bt_mr"), true, false, {false, false, false, false, true}},
    {"hidden_key_does_nothing", click("bt_ms"), false, false, {}},
    {"add_key_adds", click("bt_tj_add"), false, false, {false, false, true, false}},
    {"add_refuses_a_number_beyond_the_bound", click("bt_tj_add"), false, false, {}, false, false, {}, "3.7E46490"},
    {"add_takes_a_huge_number_within_the_bound", type('\r'), false, false, {.add = true}, false, false, {},
     "1.6E15000"},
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
    {"too_long_paste_never_starts_over", paste(std::string(calculator_paste_max_characters + 1, '1')), true, false,
     {}},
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
    // Undo and redo by their keys and by the menu, on either panel; in the notepad the
    // keys are the notepad's own.
    {"ctrl_z_undoes", press("Ctrl+Z"), true, false, undid, false, false, steps_both_ways},
    {"ctrl_y_redoes", press("Ctrl+Y"), false, false, redid, false, false, steps_both_ways},
    {"ctrl_shift_z_redoes", press("Ctrl+Shift+Z"), true, false, redid, false, false, steps_both_ways},
    {"menu_undo_undoes", menu("mn_undo", menu_opener::right_click), true, false, undid, false, false, steps_both_ways},
    {"menu_redo_by_shift_f10", menu("mn_redo", menu_opener::shift_f10), false, false, redid, false, false,
     steps_both_ways},
    {"ctrl_z_with_nothing_to_undo", press("Ctrl+Z"), true, false, {.may_start_over = true, .undo_or_redo = true}},
    {"ctrl_z_in_the_notepad_is_its_own", press("Ctrl+Z"), true, true, {.typed_into_notepad = true}, false, false,
     steps_both_ways},
    {"menu_undo_by_key_in_the_notepad_stays_there", menu("mn_undo"), true, true, {.typed_into_notepad = true}, false,
     false, steps_both_ways},
};

// Found by googletest through argument-dependent lookup, so a failing row prints its name instead
// of the struct's bytes.
void PrintTo(const effect_case& row, std::ostream* out)
{
    *out << row.name;
}

// Empty fixture: each test instance reads its row through GetParam.
class effect_table : public testing::TestWithParam<effect_case> {};

TEST_P(effect_table, tells_what_the_event_may_change)
{
    // Bound by reference to the row stored in effect_cases, which lives as long as the test run.
    const effect_case& row = GetParam();
    // Built fresh for each row: only the fields copied below differ from a default snapshot, so
    // each row's expectation rests on them alone.
    window_snapshot before;
    before.calculator_in_front = row.calculator_in_front;
    before.notepad_has_focus = row.notepad_has_focus;
    before.history_has_focus = row.history_has_focus;
    before.list_item_selected = row.list_item_selected;
    before.stats_entry = row.stats_entry;
    // The row's context goes in as given, and an empty context means no clipboard, no tape and no
    // undo steps.
    const event_effect got = effect_of(row.event, before, row.context);
    // One expectation per field, so a failure names the field that differs. Each carries the
    // described event, because one event appears in several rows.
    EXPECT_EQ(got.typed_into_notepad, row.expected.typed_into_notepad) << describe(row.event);
    EXPECT_EQ(got.memory_key, row.expected.memory_key) << describe(row.event);
    EXPECT_EQ(got.add, row.expected.add) << describe(row.event);
    EXPECT_EQ(got.clear_list, row.expected.clear_list) << describe(row.event);
    EXPECT_EQ(got.may_start_over, row.expected.may_start_over) << describe(row.event);
    EXPECT_EQ(got.tape, row.expected.tape) << describe(row.event);
    // Compared as well as tape, so a tape row must carry the history text through, not merely be
    // flagged.
    EXPECT_EQ(got.tape_lines, row.expected.tape_lines) << describe(row.event);
    EXPECT_EQ(got.pastes_numbers, row.expected.pastes_numbers) << describe(row.event);
    // Compared as a whole, so both the order and the count matter: "1\r\n2.5\nx\n-3" must give
    // exactly 1, 2.5 and -3, with the x dropped.
    EXPECT_EQ(got.pasted_numbers, row.expected.pasted_numbers) << describe(row.event);
    EXPECT_EQ(got.removes_selected_item, row.expected.removes_selected_item) << describe(row.event);
    EXPECT_EQ(got.operator_key, row.expected.operator_key) << describe(row.event);
    EXPECT_EQ(got.undo_or_redo, row.expected.undo_or_redo) << describe(row.event);
    // undid and redid are checked apart from undo_or_redo, which the "nothing to undo" row sets
    // alone.
    EXPECT_EQ(got.undid, row.expected.undid) << describe(row.event);
    EXPECT_EQ(got.redid, row.expected.redid) << describe(row.event);
}

// Which events are one key or paste of the calculator panel, whose refusal must change
// nothing; F-E switches before it may be refused.
struct refusable_case {
    // Printed with each failed expectation in place of a test name, since this table runs as one
    // plain test.
    std::string_view name;
    soak_event event;
    bool calculator_in_front;
    // Set for a single key of the calculator panel: a clicked or typed operator, or the F-E
    // switch. A letter with no key and every key of the statistics panel leave it false.
    bool calculator_key;
    // Set only for a paste while the calculator is in front; the same text pasted on the
    // statistics panel is no calculator paste.
    bool calculator_paste;
    // Set for the F-E switch and its letter; calculator_key is set too in those rows.
    bool fe_key;
};

// Only calculator_in_front is taken from the state, so each row isolates the panel that is in
// front.
const refusable_case refusable_cases[] = {
    {"clicked_operator", click("bt_plus"), true, true, false, false},
    {"typed_percent", type('%'), true, true, false, false},
    {"fe_switch", click("bt_f_e"), true, true, false, true},
    {"fe_letter", type('v'), true, true, false, true},
    {"paste_on_the_calculator", paste("1+2"), true, false, true, false},
    {"paste_on_the_statistics_panel", paste("1+2"), false, false, false, false},
    {"statistics_key", click("bt_tj_add"), false, false, false, false},
    {"letter_without_a_key", type('x'), true, false, false, false},
};

TEST(effect_refusal, marks_the_keys_and_pastes_of_the_calculator_panel)
{
    // A plain loop rather than a parameterised suite, so the rows share one test name, and a
    // failure is told apart only by row.name.
    for (const refusable_case& row : refusable_cases) {
        window_snapshot before;
        before.calculator_in_front = row.calculator_in_front;
        // Called without a context: these rows read neither the clipboard nor the tape.
        const event_effect got = effect_of(row.event, before);
        // Only the three refusal fields are checked here; the effect table checks the others.
        EXPECT_EQ(got.calculator_key, row.calculator_key) << row.name;
        EXPECT_EQ(got.calculator_paste, row.calculator_paste) << row.name;
        EXPECT_EQ(got.fe_key, row.fe_key) << row.name;
    }
}

// Decides which events need the clipboard or the history captured before they run. Ctrl+V,
// Shift+Ins and the menu's paste item read the clipboard; Ctrl+C and the tape item don't.
TEST(effect_context, only_pastes_read_the_clipboard_and_only_the_tape_reads_the_history)
{
    EXPECT_TRUE(reads_clipboard(press("Ctrl+V")));
    EXPECT_TRUE(reads_clipboard(press("Shift+Ins")));
    EXPECT_TRUE(reads_clipboard(menu("mn_paste", menu_opener::right_click)));
    // A paste event brings its own text.
    EXPECT_FALSE(reads_clipboard(paste("1")));
    EXPECT_FALSE(reads_clipboard(press("Ctrl+C")));
    EXPECT_FALSE(reads_clipboard(menu("mn_tape")));
    // The tape item writes the tape, while another menu item and Ctrl+S don't.
    EXPECT_TRUE(writes_tape(menu("mn_tape")));
    EXPECT_FALSE(writes_tape(menu("mn_copoy")));
    EXPECT_FALSE(writes_tape(press("Ctrl+S")));
}

// Each row's name becomes the last part of its test name. googletest accepts only unique names of
// letters, digits and underscores, which the snake_case names above meet.
INSTANTIATE_TEST_SUITE_P(events, effect_table, testing::ValuesIn(effect_cases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace soak

// The invariants on hand-made window states: each row changes a calm state as an
// event might and says which invariant, if any, that change breaks.

#include "soak/soak_calm_state.h"
#include "soak/soak_invariants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace soak {
namespace {

// One table row. prepare edits calm() into the state before the event, and change edits a copy of
// that into the state after. effect says what the event was allowed to do, and boxes lists the
// message boxes it showed. broken names the invariant check_event must report; when it is empty,
// nothing may be reported.
struct invariant_case {
    std::string_view name;
    std::function<void(window_snapshot& after)> change;
    event_effect effect;
    std::vector<shown_box> boxes;
    std::string_view broken;  // empty: every invariant holds
    std::function<void(window_snapshot& before)> prepare{};  // on calm() before the event
};

// The positional effects set one of event_effect's first four fields in declaration order. The
// designated ones must name their fields in that same order to compile.
const event_effect no_effect{};
const event_effect memory_key{false, true, false, false};
const event_effect add{false, false, true, false};
const event_effect typed_in_note{true, false, false, false};
// tape may append exactly this one line. empty_tape carries no lines, so it may write nothing at
// all.
const event_effect tape{.tape = true, .tape_lines = "1+1 = 2\n"};
const event_effect empty_tape{.tape = true};
// A paste to the list may add exactly 1 and then 2, in that order. paste_nothing carries no
// numbers, so it may add none.
const event_effect paste_1_2{.pastes_numbers = true, .pasted_numbers = {"1", "2"}};
const event_effect paste_nothing{.pastes_numbers = true};
const event_effect delete_selected{.removes_selected_item = true};
// Restart, undo and redo all set may_start_over, so a failure text on the entry line may vanish
// with them.
const event_effect restart_effect{.may_start_over = true, .restart = true};
const event_effect calculator_key{.calculator_key = true};
const event_effect fe_key{.calculator_key = true, .fe_key = true};
const event_effect calculator_paste{.calculator_paste = true};
const event_effect undo{.may_start_over = true, .undo_or_redo = true, .undid = true};
const event_effect redo{.may_start_over = true, .undo_or_redo = true, .redid = true};

// Before a redo: the parts the undo just before it started from, as calm() shows them.
void undone_from_calm(window_snapshot& before)
{
    // Records what calm() shows as the parts the undo started from. A redo whose after-state stays
    // calm() then matches them, and any edit made by change breaks
    // undo_then_redo_shows_what_was_shown.
    before.before_undo = shown_parts_of(calm());
}

// A key or paste that a notice says was refused.
std::function<void(window_snapshot&)> refused(std::function<void(window_snapshot&)> change = {})
{
    // change is captured by value and applied after the notice, so a row can describe a refused
    // key that still altered something. Without change, the state differs from calm() only in the
    // notice.
    return [change](window_snapshot& s) {
        s.notice_shown = true;
        s.notice_text = "此键未执行：表达式将超过 1999 个数和运算符";
        if (change) change(s);
    };
}

// The entry showing text for a computed value.
std::function<void(window_snapshot&)> computed(std::string text, cad_cal::extended value)
{
    // Sets the entry's text and its value together. For example, 1.3252e-33 shown as 0 breaks
    // nonzero_value_never_shows_as_zero, while 0 shown as 0 holds.
    return [text, value](window_snapshot& s) {
        s.entry_line = s.input_text = text;
        s.entry_value = value;
    };
}

// The box raised when a lone - is read as a number. A calculator key that raised it must leave the
// expression unchanged, while the F-E key may already have switched fe_mode.
const shown_box lone_minus_box{"计算器", "'-' is not a valid floating point value."};

// A window with something in every kept part, and a restart that brought it all back.
kept_view kept_sample()
{
    // Every kept part holds something, so a restart that drops any one of them is seen. The memory
    // is 1/3, which a long double cannot hold exactly; the nextafter row shows that a one-bit
    // change already counts as lost.
    kept_view view;
    view.angle_unit = cad_cal::angle_gradians;
    view.fe_mode = true;
    view.history_shown = true;
    view.memory_value = 1.0L / 3.0L;
    view.memory_marked = true;
    view.history_lines = {"1 /3 = 0.333333333333333333"};
    view.list_items = {"1.5", "-2"};
    view.notepad_text = "税前\n1200";
    return view;
}

// The state after a restart whose new window came back as change leaves it; the
// entry and the expression as a new window shows them.
std::function<void(window_snapshot&)> restarted(std::function<void(kept_view&)> change,
                                                std::function<void(kept_view&)> before_close = {})
{
    // closed is what the old window kept and started is what the new one showed; both begin as
    // kept_sample(). before_close edits both through the comma operator, so a setting such as
    // keeps_history = false holds for either window. change then edits only started, and the entry
    // and expression are set as a new window shows them.
    return [change, before_close](window_snapshot& s) {
        restart_record record{kept_sample(), kept_sample()};
        if (before_close) before_close(record.closed), before_close(record.started);
        change(record.started);
        s.restart = record;
        s.entry_line = s.input_text = "0";
        s.expression_line.clear();
    };
}

// The notepad's record after an event that appended text at its end.
std::function<void(window_snapshot&)> appended(std::size_t position, std::string text)
{
    // Records one notepad change: an edit at position that removes nothing and inserts text. The
    // tape rows treat calm()'s notepad as five characters with no closing line break, so a tape
    // must append at 5 and begin with a line break.
    return [position, text](window_snapshot& s) {
        s.notepad_changes = 1;
        s.notepad_edits = {{position, 0, text}};
    };
}

// The list after an event that appended items to the three of calm().
std::function<void(window_snapshot&)> list_gained(std::vector<std::string> items, bool counted = true)
{
    // calm()'s list holds three items. With {"1", "2"}, the list has 5 rows, the statistics count
    // 5 items and the tail reads 1 then 2. The count label shows 5 unless counted is false, which
    // leaves it stale.
    return [items, counted](window_snapshot& s) {
        s.list_rows = 3 + static_cast<int>(items.size());
        s.stats_items = static_cast<std::size_t>(s.list_rows);
        s.list_tail = items;
        if (counted) s.count_label = "计数=" + std::to_string(s.list_rows);
    };
}

// Nesting depth 257 is the refused level and still passes, while 258 breaks nesting_stays_bounded.
// Without typing focus, the notepad may only gain the tape's one line at its end. The list must
// change by exactly what add, paste or delete did, and the count label must follow it. Memory
// changes only by memory keys, which clear both marks. A refused key changes nothing, and a
// restart brings back every kept part.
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
         // Two edits for one tape event break the rule, even though the first alone is the allowed
         // append.
         s.notepad_changes = 2;
         s.notepad_edits = {{5, 0, "\n1+1 = 2\n"}, {15, 0, "1+1 = 2\n"}};
     },
     tape, {}, invariant::notepad_changes_only_with_focus},
    {"tape_replacing_the_text",
     [](window_snapshot& s) {
         // An edit at 0 that replaces five characters; the tape may only insert at the end, never
         // replace earlier text.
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
     invariant::count_label_shows_the_count},
    {"list_grows_without_add", [](window_snapshot& s) { s.list_rows = 4, s.stats_items = 4; }, no_effect, {},
     invariant::data_list_follows_the_keys},
    {"paste_adds_its_numbers_in_order", list_gained({"1", "2"}), paste_1_2, {}, {}},
    {"paste_adds_other_numbers", list_gained({"1", "3"}), paste_1_2, {}, invariant::data_list_follows_the_keys},
    {"paste_adds_them_reversed", list_gained({"2", "1"}), paste_1_2, {}, invariant::data_list_follows_the_keys},
    {"paste_adds_one_too_few", list_gained({"1"}), paste_1_2, {}, invariant::data_list_follows_the_keys},
    {"paste_adds_one_too_many", list_gained({"1", "2", "2"}), paste_1_2, {}, invariant::data_list_follows_the_keys},
    {"paste_with_a_stale_count", list_gained({"1", "2"}, false), paste_1_2, {},
     invariant::count_label_shows_the_count},
    {"paste_of_no_numbers_adds_nothing", [](window_snapshot&) {}, paste_nothing, {}, {}},
    {"paste_of_no_numbers_adds_one", list_gained({"0"}), paste_nothing, {}, invariant::data_list_follows_the_keys},
    {"delete_removes_one",
     [](window_snapshot& s) { s.list_rows = 2, s.stats_items = 2, s.count_label = "计数=2"; }, delete_selected, {}, {}},
    {"delete_removes_two",
     [](window_snapshot& s) { s.list_rows = 1, s.stats_items = 1, s.count_label = "计数=1"; }, delete_selected, {},
     invariant::data_list_follows_the_keys},
    {"delete_removes_nothing", [](window_snapshot&) {}, delete_selected, {}, invariant::data_list_follows_the_keys},
    {"delete_with_a_stale_count", [](window_snapshot& s) { s.list_rows = 2, s.stats_items = 2; }, delete_selected, {},
     invariant::count_label_shows_the_count},
    {"item_gone_without_delete",
     [](window_snapshot& s) { s.list_rows = 2, s.stats_items = 2, s.count_label = "计数=2"; }, no_effect, {},
     invariant::data_list_follows_the_keys},
    {"c_shows_a_count_of_zero_while_items_remain", [](window_snapshot& s) { s.count_label = "计数=0"; }, no_effect,
     {}, invariant::count_label_shows_the_count},
    {"the_start_label_is_no_count", [](window_snapshot& s) { s.count_label = "计数器=0"; }, no_effect, {},
     invariant::count_label_shows_the_count},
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
    {"notice_over_the_display", [](window_snapshot& s) { s.notice_shown = true; }, no_effect, {}, {}},
    {"refused_key_leaves_everything", refused(), calculator_key, {}, {}},
    {"refused_key_changed_the_expression", refused([](window_snapshot& s) { s.expression_line = " 1 +"; }),
     calculator_key, {}, invariant::refused_key_changes_nothing},
    {"refused_paste_changed_the_entry", refused([](window_snapshot& s) { s.entry_line = s.input_text = "1"; }),
     calculator_paste, {}, invariant::refused_key_changes_nothing},
    {"refused_key_switched_the_unit", refused([](window_snapshot& s) { s.angle_unit = cad_cal::angle_radians; }),
     calculator_key, {}, invariant::refused_key_changes_nothing},
    // A notice left from an earlier key says nothing of an event that is no key.
    {"old_notice_after_another_event", refused([](window_snapshot& s) { s.expression_line = " 1 +"; }), no_effect, {},
     {}},
    {"key_refused_by_the_box_wrote_its_operand", [](window_snapshot& s) { s.expression_line = " (-) *("; },
     calculator_key, {lone_minus_box}, invariant::refused_key_changes_nothing},
    {"fe_switches_before_the_box", [](window_snapshot& s) { s.fe_mode = true; }, fe_key, {lone_minus_box}, {}},
    {"small_value_shown_in_full", computed("1.3252e-33", 1.3252e-33L), no_effect, {}, {}},
    {"small_value_shown_as_zero", computed("0", 1.3252e-33L), no_effect, {},
     invariant::nonzero_value_never_shows_as_zero},
    {"small_negative_value_shown_as_zero", computed("-0.000000000000000000", -1e-30L), no_effect, {},
     invariant::nonzero_value_never_shows_as_zero},
    {"zero_value_shown_as_zero", computed("0", 0.0L), no_effect, {}, {}},
    {"notice_over_a_key", [](window_snapshot& s) { s.notice_shown = true, s.keys_under_notice = "bt_mc "; }, no_effect,
     {}, invariant::notice_covers_no_key},
    // A restart: everything kept comes back, a failure on the entry line does not.
    {"restart_brings_everything_back", restarted([](kept_view&) {}), restart_effect, {}, {},
     [](window_snapshot& s) { s.entry_line = s.input_text = "除数不能为零"; }},
    {"restart_rounds_the_memory_to_its_last_bit",
     restarted([](kept_view& v) { v.memory_value = std::nextafter(v.memory_value, 1.0L); }), restart_effect, {},
     invariant::restart_brings_back_what_is_kept},
    {"restart_loses_the_memory_mark", restarted([](kept_view& v) { v.memory_marked = false; }), restart_effect, {},
     invariant::restart_brings_back_what_is_kept},
    {"restart_loses_a_history_row", restarted([](kept_view& v) { v.history_lines.clear(); }), restart_effect, {},
     invariant::restart_brings_back_what_is_kept},
    {"restart_without_keeping_history_shows_none",
     restarted([](kept_view& v) { v.history_lines.clear(); }, [](kept_view& v) { v.keeps_history = false; }),
     restart_effect, {}, {}},
    {"restart_without_keeping_history_brings_rows_back",
     restarted([](kept_view&) {}, [](kept_view& v) { v.keeps_history = false; }), restart_effect, {},
     invariant::restart_brings_back_what_is_kept},
    {"restart_changes_a_list_item", restarted([](kept_view& v) { v.list_items[1] = "-2.0"; }), restart_effect, {},
     invariant::restart_brings_back_what_is_kept},
    {"restart_loses_the_notepad", restarted([](kept_view& v) { v.notepad_text.clear(); }), restart_effect, {},
     invariant::restart_brings_back_what_is_kept},
    {"restart_forgets_the_angle_unit", restarted([](kept_view& v) { v.angle_unit = cad_cal::angle_degrees; }),
     restart_effect, {}, invariant::restart_brings_back_what_is_kept},
    {"restart_shows_the_notepad_it_hid", restarted([](kept_view& v) { v.notepad_shown = false; }), restart_effect,
     {}, invariant::restart_brings_back_what_is_kept},
    // Undo and redo change what the step changed, the list and the memory among it; a
    // redo right after an undo shows everything as before the undo.
    {"undo_takes_back_an_item_and_the_memory",
     [](window_snapshot& s) { s.list_rows = 2, s.stats_items = 2, s.count_label = "计数=2", s.memory_value = 7; }, undo,
     {}, {}},
    {"undo_still_shows_the_count", [](window_snapshot& s) { s.list_rows = 2, s.stats_items = 2; }, undo, {},
     invariant::count_label_shows_the_count},
    {"redo_after_undo_shows_what_was_shown", [](window_snapshot&) {}, redo, {}, {}, undone_from_calm},
    {"redo_after_undo_leaves_the_expression", [](window_snapshot& s) { s.expression_line = " 1 +"; }, redo, {},
     invariant::undo_then_redo_shows_what_was_shown, undone_from_calm},
    {"redo_after_undo_with_another_last_item", [](window_snapshot& s) { s.last_list_item = "2"; }, redo, {},
     invariant::undo_then_redo_shows_what_was_shown, undone_from_calm},
    {"redo_after_undo_with_inv_on", [](window_snapshot& s) { s.inv_mode = true; }, redo, {},
     invariant::undo_then_redo_shows_what_was_shown, undone_from_calm},
    {"redo_after_undo_with_a_history_row_more", [](window_snapshot& s) { ++s.history_rows; }, redo, {},
     invariant::undo_then_redo_shows_what_was_shown, undone_from_calm},
    // A redo after any other event may show anything the step did.
    {"redo_after_another_event", [](window_snapshot& s) { s.expression_line = " 1 +"; }, redo, {}, {}},
    {"restart_keeps_the_expression",
     [](window_snapshot& s) {
         // Builds the restarted state at once, then puts an old expression back. A new window
         // shows no expression, so keeping one breaks restart_brings_back_what_is_kept.
         restarted([](kept_view&) {})(s);
         s.expression_line = "12 +";
     },
     restart_effect, {}, invariant::restart_brings_back_what_is_kept},
};

// Prints a row by its name, since std::function members have no useful printout.
void PrintTo(const invariant_case& row, std::ostream* out)
{
    *out << row.name;
}

class invariant_table : public testing::TestWithParam<invariant_case> {};

TEST_P(invariant_table, holds_or_names_the_broken_invariant)
{
    const invariant_case& row = GetParam();
    window_snapshot before = calm();
    // prepare runs before the copy, so both sides carry its edits, such as a before_undo record or
    // a notepad length.
    if (row.prepare) row.prepare(before);
    window_snapshot after = before;
    // change edits only after, so whatever differs from before is what the event did.
    row.change(after);
    const std::optional<violation> found = check_event(before, after, row.effect, row.boxes);
    if (row.broken.empty()) {
        // The streamed detail is evaluated only on failure, when found holds a violation.
        EXPECT_FALSE(found) << found->invariant << ": " << found->detail;
    } else {
        ASSERT_TRUE(found);
        EXPECT_EQ(found->invariant, row.broken) << found->detail;
    }
}

// Each instance is named after its row, so row names must stay unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(states, invariant_table, testing::ValuesIn(invariant_cases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace soak

#pragma once
// The invariants the random-key soak checks after every event, as pure functions of
// what the window showed before and after the event. Kept apart from the window so
// that each check can be tested on hand-made states.

#include "cad_cal.h"
#include "soak/soak_events.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace soak {

// One change of the notepad's text, as its document reported it: at position (in
// UTF-16 units, as the document counts), removed characters, added text.
struct notepad_edit {
    std::size_t position = 0;
    std::size_t removed = 0;
    std::string added{};

    friend bool operator==(const notepad_edit&, const notepad_edit&) = default;
};

// What a restart must bring back, read from the window's state and controls: the
// modes, the shown parts, the memory, the history as the grid shows it, the data list
// and the notepad's text.
struct kept_view {
    std::int32_t angle_unit = cad_cal::angle_degrees;
    bool fe_mode = false;
    bool history_shown = false;
    bool notepad_shown = true;
    bool keeps_history = true;
    cad_cal::extended memory_value = 0;
    bool memory_marked = false;
    std::vector<std::string> history_lines;
    std::vector<std::string> list_items;
    std::string notepad_text;
};

// The window just before it closed and the new one just after it started.
struct restart_record {
    kept_view closed;
    kept_view started;
};

// Every part of the window a user sees change, for the check that an undo followed by
// a redo leaves it as it was: the lines, the modes, the memory and its marks, the
// statistics entry and count, the list and the history by their length and last line.
struct shown_parts {
    bool calculator_in_front = true;
    std::string entry_line;
    std::string expression_line;
    bool fe_mode = false;
    bool inv_mode = false;
    std::int32_t angle_unit = cad_cal::angle_degrees;
    std::string memory_bits;  // the register's value, bit for bit
    bool memory_marked = false;
    std::string calculator_mark;
    std::string statistics_mark;
    std::string stats_entry_box;
    std::string count_label;
    int list_rows = 0;
    std::string last_list_item;
    int history_rows = 0;
    std::string last_history_row;

    friend bool operator==(const shown_parts&, const shown_parts&) = default;
};

// What the soak reads from the window (through its read-only state and its controls)
// around each event.
struct window_snapshot {
    bool calculator_in_front = true;
    bool notepad_has_focus = false;
    bool history_has_focus = false;  // sg_his: Return recalls its selected row there

    std::string entry_line;  // lb_input
    std::string expression_line;  // lb_title
    std::string input_text;
    std::optional<cad_cal::extended> entry_value;  // what a computed entry stands for
    bool fe_mode = false;
    std::int32_t angle_unit = cad_cal::angle_degrees;
    int open_parens = 0;
    int closed_parens = 0;
    int deepest_nesting = 0;
    long nested_evaluations = 0;

    std::string stats_entry_box;  // edt1
    std::string stats_entry;
    int list_rows = 0;  // lst1
    std::size_t stats_items = 0;
    bool list_item_selected = false;  // lst1 has a current item and it is selected: Delete removes it
    // The items from list_tail_from on (the list's length before the event), so that
    // what an event appended can be compared without copying the whole list.
    std::size_t list_tail_from = 0;
    std::vector<std::string> list_tail;
    std::string count_label;  // lb_sta

    cad_cal::extended memory_value = 0;
    bool memory_marked = false;
    std::string calculator_mark;  // lb_mem
    std::string statistics_mark;  // lb_m_sta

    std::uint64_t notepad_changes = 0;  // text changes of m_note since the window was made
    std::size_t notepad_length = 0;     // in UTF-16 units
    bool notepad_ends_with_line_break = false;
    std::vector<notepad_edit> notepad_edits;  // during the event that led to this snapshot
    std::optional<restart_record> restart;    // when that event was a restart

    bool notice_shown = false;       // lb_notice
    std::string notice_text;
    std::string keys_under_notice;   // the visible keys it covers, by name

    bool inv_mode = false;
    std::string last_list_item;  // lst1's last row
    int history_rows = 0;        // sg_his
    std::string last_history_row;
    // After an event that undid a step: what was shown before it, for a redo next.
    std::optional<shown_parts> before_undo;
};

[[nodiscard]] shown_parts shown_parts_of(const window_snapshot& snapshot);

// A message box as the user saw it.
struct shown_box {
    std::string title;
    std::string text;
};

// What the session reads from the window only for the events that need it: the
// clipboard for those that paste it, the history lines for the tape.
struct event_context {
    std::string clipboard{};
    // The history grid's selected rows, else all of them, each "expression = result"
    // and a line break: what the tape item must append to the notepad.
    std::string tape_lines{};
    // Whether the calculator had a step to undo and one to redo before the event.
    bool can_undo = false;
    bool can_redo = false;
};

// What an event is allowed to do, judged from the event and the state before it.
struct event_effect {
    bool typed_into_notepad = false;
    bool memory_key = false;  // MC, MS, M+ or M- of either panel, clicked, typed or by shortcut
    bool add = false;
    bool clear_list = false;
    // A calculator key that may end the failure state by starting over (or clear it):
    // a digit, the point, a parenthesis, a function key (pi among them), an editing
    // key (CE among them), C or MR.
    bool may_start_over = false;
    // Undo or redo reached the calculator (not the notepad's own undo): anything may
    // change, as the step taken back or done again changed it. undid and redid: there
    // was a step to undo or redo.
    bool undo_or_redo = false;
    bool undid = false;
    bool redid = false;
    // The tape item: the notepad gains exactly tape_lines at its end (on a new line),
    // and nothing else changes in it.
    bool tape = false;
    std::string tape_lines{};
    // A paste on the statistics panel: the list gains exactly these items, in order.
    bool pastes_numbers = false;
    std::vector<std::string> pasted_numbers{};
    // Delete on the statistics panel with an item selected: exactly one item goes.
    bool removes_selected_item = false;
    // One of the seven operators of the calculator panel, clicked or typed: it must take
    // the value the entry line showed.
    bool operator_key = false;
    // One key of the calculator panel (clicked, typed or by shortcut), or a paste there.
    // A key that is refused must change nothing; F-E alone switches before it reads
    // the entry, and may then be refused with the box.
    bool calculator_key = false;
    bool calculator_paste = false;
    bool fe_key = false;
    // The program closed and started again: what is kept comes back, the rest starts
    // fresh (a failure on the entry line among it).
    bool restart = false;
};

// Whether the session must read the clipboard or the tape for an event's effect.
[[nodiscard]] bool reads_clipboard(const soak_event& event);
[[nodiscard]] bool writes_tape(const soak_event& event);

[[nodiscard]] event_effect effect_of(const soak_event& event, const window_snapshot& before,
                                     const event_context& context = {});

// Names of the invariants; a failure is reproduced when the same one fails again.
namespace invariant {
inline constexpr std::string_view no_exception_left_a_handler = "no exception left a handler";
inline constexpr std::string_view entry_line_shows_the_entry = "the entry line shows input_text";
inline constexpr std::string_view failure_stays_until_a_new_start =
    "a failure text stays on the entry line until a key starts over";
inline constexpr std::string_view parentheses_never_close_more_than_open =
    "closed parentheses never outnumber the open ones";
inline constexpr std::string_view nesting_stays_bounded = "the engine's nesting stays bounded";
inline constexpr std::string_view notepad_changes_only_with_focus =
    "the notepad changes only while it has the focus, or by the tape appending the history lines";
inline constexpr std::string_view data_list_follows_the_keys =
    "the data list shows the items and changes only by Add, CAD, a paste's numbers and Delete";
inline constexpr std::string_view count_label_shows_the_count =
    "the count label always shows how many items the list holds";
inline constexpr std::string_view statistics_entry_shows_the_entry = "the statistics entry box shows the entry";
inline constexpr std::string_view memory_changes_only_by_memory_keys =
    "the memory register changes only through the memory keys";
inline constexpr std::string_view memory_marks_show_the_register = "both memory marks show the register's mark";
inline constexpr std::string_view operator_takes_the_shown_value =
    "an operator key that appends itself takes the value the entry line showed as its left operand";
inline constexpr std::string_view notice_covers_no_key = "a notice never covers a key";
inline constexpr std::string_view refused_key_changes_nothing =
    "a key or paste that is refused (with a notice, or with the box for an entry that is no number) leaves both "
    "lines and the calculator's state as they were";
inline constexpr std::string_view nonzero_value_never_shows_as_zero = "the entry line never shows 0 for a nonzero value";
inline constexpr std::string_view undo_then_redo_shows_what_was_shown =
    "an undo followed by a redo leaves every shown part as it was";
inline constexpr std::string_view restart_brings_back_what_is_kept =
    "a restart brings back the memory's bits, the history, the list, the notepad, the modes and the shown "
    "parts, and starts the expression fresh on the calculator panel";
inline constexpr std::string_view store_holds_what_is_shown =
    "the store, read beside the window, holds the memory, the history, the list and the notepad it shows, so "
    "that a crash at any moment brings them back";
}  // namespace invariant

// The text of the last operand of an expression line that ends in an operator (a
// number, a group, a call, a reciprocal "1/(…)"), or nothing when the line does not end
// in an operator or no operand stands before it.
[[nodiscard]] std::optional<std::string> operand_before_last_operator(std::string_view expression);

struct violation {
    std::string_view invariant;
    std::string detail;
};

// The boxes a user may meet in normal work: a number text a key cannot read, and the
// repeated "=" dividing by zero. Anything else is an exception a key let out.
[[nodiscard]] bool is_expected_box(const shown_box& box, bool calculator_in_front);

// Every invariant, in a fixed order; the first that fails.
[[nodiscard]] std::optional<violation> check_event(const window_snapshot& before, const window_snapshot& after,
                                                   const event_effect& effect, std::span<const shown_box> boxes);

}  // namespace soak

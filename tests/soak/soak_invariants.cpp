// The invariants checked after every soak event, as pure functions of the window's
// state before and after it and of what the event was allowed to change; the first
// that fails is named with what it saw.

#include "soak/soak_invariants.h"

#include "formatting/number_format.h"
#include "kept_number.h"
#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace soak {

namespace {

// A conversion box is recognised only by this head and tail, with the text it failed on between
// them.
constexpr std::string_view conversion_head = "'";
constexpr std::string_view conversion_tail = "' is not a valid floating point value.";
// Compared byte for byte with what the window shows. is_expected_box pairs the division text with
// its own title, and a conversion text with the title of the panel in front.
constexpr std::string_view division_text = "除数不能为零...";
constexpr std::string_view division_title = "计算失败";
constexpr std::string_view calculator_title = "计算器";
constexpr std::string_view statistics_title = "统计";

// An engine message or the overflow text (the only texts with bytes beyond ASCII that
// the entry line shows), or the NAN and INF texts.
bool is_failure_text(std::string_view line)
{
    // The NAN and INF texts are matched anywhere in the line, so a signed "-INF" counts as well.
    if (line.find("INF") != std::string_view::npos || line.find("NAN") != std::string_view::npos) return true;
    return std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80U; });
}

bool same_value(cad_cal::extended a, cad_cal::extended b)
{
    // NaN never equals itself, so two NaN registers count as the same value. Without this, a
    // register holding NaN would read as changed by every event.
    return a == b || (std::isnan(a) && std::isnan(b));
}

std::string quoted(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    out.append(1, '"').append(text).append(1, '"');
    return out;
}

std::string joined(const std::vector<std::string>& items)
{
    // A size above 1 means an item follows the "[": an empty list prints [], and {"1", "2"} prints
    // ["1", "2"].
    std::string out = "[";
    for (const std::string& item : items) {
        if (out.size() > 1) out += ", ";
        out += quoted(item);
    }
    return out + "]";
}

// The register and both marks, as "5 marked, marks "M"/"M"".
std::string register_text(const window_snapshot& s)
{
    return std::to_string(s.memory_value) + (s.memory_marked ? " marked" : " unmarked") + ", marks " +
           quoted(s.calculator_mark) + "/" + quoted(s.statistics_mark);
}

std::optional<violation> check_boxes(const window_snapshot& before, std::span<const shown_box> boxes)
{
    // Every box the event showed must be an expected one. The first that is not is reported with
    // its title and text.
    for (const shown_box& box : boxes) {
        if (!is_expected_box(box, before.calculator_in_front)) {
            return violation{invariant::no_exception_left_a_handler,
                             "box titled " + quoted(box.title) + ": " + quoted(box.text)};
        }
    }
    return std::nullopt;
}

// The notices of a key or paste that was not carried out at all.
bool is_refusal_notice(std::string_view notice)
{
    // Matched by prefix only, since each notice goes on to give its reason after the prefix.
    return notice.starts_with("此键未执行：") || notice.starts_with("粘贴未执行：") || notice.starts_with("无法粘贴：");
}

bool is_conversion_box(const shown_box& box)
{
    return box.text.starts_with(conversion_head) && box.text.ends_with(conversion_tail);
}

std::optional<violation> check_refusal(const window_snapshot& before, const window_snapshot& after,
                                       const event_effect& effect, std::span<const shown_box> boxes)
{
    // Refusals are judged only on the calculator panel; the statistics panel's notices and boxes
    // fall through to the other checks.
    if (!before.calculator_in_front) return std::nullopt;
    // Each key and paste dismisses the notice before it acts: one shown now is its own.
    const bool refused_with_notice =
        (effect.calculator_key || effect.calculator_paste) && after.notice_shown && is_refusal_notice(after.notice_text);
    // A conversion box after F-E does not count as a refused key here, so the F-E key is not held
    // to changing nothing.
    const bool refused_with_box = effect.calculator_key && !effect.fe_key &&
                                  std::any_of(boxes.begin(), boxes.end(), is_conversion_box);
    if (!refused_with_notice && !refused_with_box) return std::nullopt;
    const auto changed = [](std::string_view what, const std::string& from, const std::string& to) {
        return violation{invariant::refused_key_changes_nothing, std::string(what) + " " + quoted(from) + " -> " + quoted(to)};
    };
    // The two lines are reported each with its own texts; the parentheses, modes and memory are
    // reported together in one message.
    if (after.entry_line != before.entry_line) return changed("lb_input", before.entry_line, after.entry_line);
    if (after.expression_line != before.expression_line) {
        return changed("lb_title", before.expression_line, after.expression_line);
    }
    if (after.open_parens != before.open_parens || after.closed_parens != before.closed_parens ||
        after.angle_unit != before.angle_unit || after.fe_mode != before.fe_mode ||
        !same_value(after.memory_value, before.memory_value) || after.memory_marked != before.memory_marked) {
        return violation{invariant::refused_key_changes_nothing, "the parentheses, the modes or the memory changed"};
    }
    return std::nullopt;
}

// A computed nonzero value whose text reads as zero would be a wrong answer shown
// without a word (fixed form once rounded tiny values to 0).
std::optional<violation> check_nonzero_shown(const window_snapshot& after)
{
    // Only a finite, nonzero computed value is checked. No entry_value means nothing was computed,
    // and zero, INF and NaN have their own texts.
    if (!after.entry_value || *after.entry_value == 0 || !std::isfinite(*after.entry_value)) return std::nullopt;
    std::string_view shown = after.entry_line;
    // The sign is stripped because parse_number_text reads the digits only. A value of 1e-30 shown
    // as "-0.00" reads as 0 and is reported.
    if (shown.starts_with('-')) shown.remove_prefix(1);
    const std::optional<cad_cal::extended> read = cad_cal::parse_number_text(shown);
    if (read && *read == 0) {
        return violation{invariant::nonzero_value_never_shows_as_zero,
                         "lb_input " + quoted(after.entry_line) + " for " + exact_text(*after.entry_value)};
    }
    return std::nullopt;
}

std::optional<violation> check_calculator(const window_snapshot& after)
{
    // The label and the entry's own text must agree after every event, on either panel.
    if (after.entry_line != after.input_text) {
        return violation{invariant::entry_line_shows_the_entry,
                         "lb_input " + quoted(after.entry_line) + ", input_text " + quoted(after.input_text)};
    }
    // A negative count of closed parentheses fails this check as well.
    if (after.closed_parens > after.open_parens || after.closed_parens < 0) {
        return violation{invariant::parentheses_never_close_more_than_open,
                         std::to_string(after.closed_parens) + " closed, " + std::to_string(after.open_parens) +
                             " open"};
    }
    // The engine counts the one level or evaluation it refused beyond each bound.
    if (after.deepest_nesting > cad_cal::Engine::max_nesting_depth + 1 ||
        after.nested_evaluations > cad_cal::Engine::max_nested_evaluations + 1) {
        return violation{invariant::nesting_stays_bounded,
                         "depth " + std::to_string(after.deepest_nesting) + ", " +
                             std::to_string(after.nested_evaluations) + " nested evaluations"};
    }
    return std::nullopt;
}

std::optional<violation> check_statistics(const window_snapshot& before, const window_snapshot& after,
                                          const event_effect& effect)
{
    if (after.stats_entry_box != after.stats_entry) {
        return violation{invariant::statistics_entry_shows_the_entry,
                         "edt1 " + quoted(after.stats_entry_box) + ", entry " + quoted(after.stats_entry)};
    }
    // Undo and redo take back or do again whatever the step did to the list.
    int expected_rows = effect.undo_or_redo ? after.list_rows : before.list_rows;
    if (effect.add) expected_rows = before.list_rows + 1;
    if (effect.clear_list) expected_rows = 0;
    if (effect.removes_selected_item) expected_rows = before.list_rows - 1;
    if (effect.pastes_numbers) expected_rows = before.list_rows + static_cast<int>(effect.pasted_numbers.size());
    // The list's rows must also equal the number of items the panel holds.
    if (after.list_rows != expected_rows || static_cast<std::size_t>(after.list_rows) != after.stats_items) {
        return violation{invariant::data_list_follows_the_keys,
                         "lst1 went from " + std::to_string(before.list_rows) + " to " +
                             std::to_string(after.list_rows) + " rows (" + std::to_string(after.stats_items) +
                             " items), " + std::to_string(expected_rows) + " expected"};
    }
    // A paste adds the numbers the text holds, each as typing it would have made it.
    if (effect.pastes_numbers && (after.list_tail_from != static_cast<std::size_t>(before.list_rows) ||
                                  after.list_tail != effect.pasted_numbers)) {
        return violation{invariant::data_list_follows_the_keys,
                         "the paste added " + joined(after.list_tail) + ", expected " + joined(effect.pasted_numbers)};
    }
    // The label is built from the list's rows after the event, so a wrong count in the list is
    // caught above, not here.
    const std::string expected_label = "计数=" + std::to_string(after.list_rows);
    if (after.count_label != expected_label) {
        return violation{invariant::count_label_shows_the_count,
                         "lb_sta " + quoted(after.count_label) + ", expected " + quoted(expected_label)};
    }
    return std::nullopt;
}

// The notepad is the user's: only typing into it changes it, and the tape, which
// appends the history lines on a line of their own and touches nothing before them.
std::optional<violation> check_notepad(const window_snapshot& before, const window_snapshot& after,
                                       const event_effect& effect)
{
    // Either a changed change counter or any recorded edit counts as a change.
    const bool changed = after.notepad_changes != before.notepad_changes || !after.notepad_edits.empty();
    // Typing into the notepad may change it in any way; only changes by other events are judged
    // below.
    if (!changed || effect.typed_into_notepad) return std::nullopt;
    if (!effect.tape) {
        return violation{invariant::notepad_changes_only_with_focus,
                         before.notepad_has_focus ? "changed by an event that typed nothing"
                                                  : "changed while another control had the focus"};
    }
    if (effect.tape_lines.empty()) {
        return violation{invariant::notepad_changes_only_with_focus, "the tape changed it with no history to write"};
    }
    // A line break is added only when the notepad has text that does not end in one: "notes"
    // (length 5) with tape lines T expects T preceded by "\n" at 5. An empty notepad gets T alone
    // at 0.
    const std::string line_break = before.notepad_length > 0 && !before.notepad_ends_with_line_break ? "\n" : "";
    const notepad_edit expected{before.notepad_length, 0, line_break + effect.tape_lines};
    // The tape must make exactly one edit: at the old end, removing nothing.
    if (after.notepad_edits.size() != 1 || after.notepad_edits.front() != expected) {
        std::string detail = "the tape should append " + quoted(expected.added) + " at " +
                             std::to_string(expected.position) + "; the edits were:";
        for (const notepad_edit& edit : after.notepad_edits) {
            detail += " at " + std::to_string(edit.position) + " removed " + std::to_string(edit.removed) +
                      " added " + quoted(edit.added) + ";";
        }
        return violation{invariant::notepad_changes_only_with_focus, detail};
    }
    return std::nullopt;
}

std::optional<violation> check_memory(const window_snapshot& before, const window_snapshot& after,
                                      const event_effect& effect)
{
    // The marks on both panels count as part of the register, so a mark changing alone is also a
    // change.
    const bool changed = !same_value(before.memory_value, after.memory_value) ||
                         before.memory_marked != after.memory_marked ||
                         before.calculator_mark != after.calculator_mark ||
                         before.statistics_mark != after.statistics_mark;
    // A restart's register is checked bit for bit with the rest of what it brings back.
    if (changed && !effect.memory_key && !effect.restart && !effect.undo_or_redo) {
        return violation{invariant::memory_changes_only_by_memory_keys,
                         "register " + register_text(before) + " -> " + register_text(after)};
    }
    // An empty mark (the calculator's before any memory key acted) and a blank one
    // both say "unmarked".
    if ((after.calculator_mark == "M") != after.memory_marked ||
        (after.statistics_mark == "M") != after.memory_marked) {
        return violation{invariant::memory_marks_show_the_register,
                         std::string("register ") + (after.memory_marked ? "marked" : "unmarked") + ", marks " +
                             quoted(after.calculator_mark) + " and " + quoted(after.statistics_mark)};
    }
    return std::nullopt;
}

bool is_number_character(std::string_view text, std::size_t i)
{
    const char c = text[i];
    // The exponent letters count as number characters, so "1.5e+3 +" yields the operand "1.5e+3"
    // rather than "3".
    if ((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E') return true;
    // The sign of an exponent: "1.5e+3", "2e-7".
    return (c == '+' || c == '-') && i > 0 && (text[i - 1] == 'e' || text[i - 1] == 'E');
}

bool is_name_character(char c)
{
    // ASCII letters only; used to walk back over a function's name in front of a group.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The entry line, read as the number it shows (a typed text read exactly as typed).
std::optional<cad_cal::extended> shown_number(std::string_view line)
{
    // The sign is stripped and put back, so "-12" reads as -12.
    const bool negative = line.starts_with('-');
    if (negative) line.remove_prefix(1);
    const std::optional<cad_cal::extended> value = cad_cal::parse_number_text(line);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

// The operator key took the value the entry line showed before it: the operand in
// front of the operator has that value, read exactly or as the entry line shows it.
std::optional<violation> check_operator(const window_snapshot& before, const window_snapshot& after,
                                        const event_effect& effect)
{
    // Only an operator that appended itself: one that replaced the operator before it
    // took no operand, and one that failed (an overflow at "+") appended nothing.
    if (!effect.operator_key || after.expression_line == before.expression_line ||
        !after.expression_line.starts_with(before.expression_line) || is_failure_text(after.entry_line)) {
        return std::nullopt;
    }
    const std::optional<std::string> operand = operand_before_last_operator(after.expression_line);
    if (!operand) {
        return violation{invariant::operator_takes_the_shown_value,
                         "no operand before the operator in " + quoted(after.expression_line) +
                             "; the entry line showed " + quoted(before.entry_line)};
    }
    // A fresh engine evaluates the operand in the angle unit from before the key, so a group such
    // as "sin(30)" is read in the unit the window used.
    cad_cal::Engine engine;
    engine.angle_unit = before.angle_unit;
    cad_cal::extended value = 0;
    const bool evaluated = engine.evaluate_expression(*operand, value);
    const std::optional<cad_cal::extended> shown = shown_number(before.entry_line);
    // Either check suffices: the value formatted in the earlier F-E mode gives the entry line
    // exactly, or the entry line read as a number equals it. With "12" shown and operand "12",
    // both hold.
    if (evaluated && (format_number(value, before.fe_mode) == before.entry_line || (shown && *shown == value))) {
        return std::nullopt;
    }
    return violation{invariant::operator_takes_the_shown_value,
                     "the operand " + quoted(*operand) + " of " + quoted(after.expression_line) +
                         (evaluated ? " is " + quoted(format_number(value, before.fe_mode)) : " does not evaluate") +
                         "; the entry line showed " + quoted(before.entry_line)};
}

}  // namespace

std::optional<std::string> operand_before_last_operator(std::string_view expression)
{
    // The keys write every operator after a blank: " +", " mod", " yroot".
    constexpr std::string_view operators[] = {" +", " -", " *", " /", " ^", " yroot", " mod"};
    // The first operator in the list that ends the expression is taken; each starts with a blank,
    // so " -" cannot match the end of a number's exponent.
    const auto* found = std::find_if(std::begin(operators), std::end(operators),
                                     [&](std::string_view op) { return expression.ends_with(op); });
    if (found == std::end(operators)) return std::nullopt;
    std::string_view rest = expression.substr(0, expression.size() - found->size());
    std::size_t start = rest.size();
    // A group: walk back to its matching "(". With "2 + sin(3*(4)) +", rest is "2 + sin(3*(4))",
    // the walk stops at the "(" after "sin", and the name walk below gives the operand
    // "sin(3*(4))".
    if (rest.ends_with(')')) {
        int depth = 0;
        do {
            --start;
            if (rest[start] == ')') ++depth;
            if (rest[start] == '(') --depth;
        } while (depth > 0 && start > 0);
        // A ")" whose "(" is never found before the start leaves depth above zero, and no operand
        // is returned.
        if (depth != 0) return std::nullopt;
        std::size_t name_start = start;
        while (name_start > 0 && is_name_character(rest[name_start - 1])) --name_start;
        // The operator words stand before a group as a function's name would: "2 yroot(3)".
        const std::string_view name = rest.substr(name_start, start - name_start);
        // So "2 yroot(3) +" yields "(3)", not "yroot(3)".
        if (name != "yroot" && name != "mod") start = name_start;
        // A "1/" directly in front belongs to the operand: "1/sin(3) +" yields "1/sin(3)".
        if (rest.substr(0, start).ends_with("1/")) start -= 2;
    } else {
        while (start > 0 && is_number_character(rest, start - 1)) --start;
    }
    const std::string_view operand = rest.substr(start);
    // Nothing before the operator, such as " +" alone or a blank before it, gives no operand.
    if (operand.empty()) return std::nullopt;
    return std::string(operand);
}

bool is_expected_box(const shown_box& box, bool calculator_in_front)
{
    // The division text is expected on either panel, but only under its own title.
    if (box.text == division_text) return box.title == division_title;
    const std::string_view text = box.text;
    // The size check rejects a text whose opening quote is the tail's own, such as the tail alone.
    const bool conversion = text.size() >= conversion_head.size() + conversion_tail.size() &&
                            text.starts_with(conversion_head) && text.ends_with(conversion_tail);
    return conversion && box.title == (calculator_in_front ? calculator_title : statistics_title);
}

std::optional<violation> check_restart(const window_snapshot& after)
{
    // Only an event that restarted the program carries the closed and started views.
    if (!after.restart) return std::nullopt;
    const kept_view& closed = after.restart->closed;
    const kept_view& started = after.restart->started;
    const auto lost = [](std::string what) {
        return violation{invariant::restart_brings_back_what_is_kept, std::move(what)};
    };
    // Checked in order: modes, shown parts and keeping, memory, history, list, notepad, then how
    // the new window starts. The first loss found is reported.
    if (started.angle_unit != closed.angle_unit || started.fe_mode != closed.fe_mode) {
        return lost("angle unit " + std::to_string(closed.angle_unit) + " -> " + std::to_string(started.angle_unit) +
                    ", F-E " + std::to_string(closed.fe_mode) + " -> " + std::to_string(started.fe_mode));
    }
    if (started.history_shown != closed.history_shown || started.notepad_shown != closed.notepad_shown ||
        started.keeps_history != closed.keeps_history) {
        return lost("the shown parts or 保存历史记录 changed");
    }
    if (started.memory_marked != closed.memory_marked ||
        std::memcmp(&started.memory_value, &closed.memory_value, 10) != 0) {
        return lost("memory " + kept_number_text(closed.memory_value) + " -> " +
                    kept_number_text(started.memory_value));
    }
    const std::vector<std::string> no_rows;
    // History rows are expected back only while keeping is on; otherwise the new window must start
    // with none.
    const std::vector<std::string>& rows = closed.keeps_history ? closed.history_lines : no_rows;
    if (started.history_lines != rows) {
        return lost(std::to_string(rows.size()) + " history rows to keep, " +
                    std::to_string(started.history_lines.size()) + " back");
    }
    if (started.list_items != closed.list_items) {
        return lost(std::to_string(closed.list_items.size()) + " list items, " +
                    std::to_string(started.list_items.size()) + " back (or other texts)");
    }
    if (started.notepad_text != closed.notepad_text) {
        return lost("notepad " + quoted(closed.notepad_text) + " -> " + quoted(started.notepad_text));
    }
    // The new window must start on the calculator panel, with an empty expression line and the
    // notepad without the focus.
    if (!after.calculator_in_front || !after.expression_line.empty() || after.notepad_has_focus) {
        return lost("the new window does not start on the calculator panel with an empty expression line");
    }
    return std::nullopt;
}

shown_parts shown_parts_of(const window_snapshot& s)
{
    shown_parts parts;
    parts.calculator_in_front = s.calculator_in_front;
    parts.entry_line = s.entry_line;
    parts.expression_line = s.expression_line;
    parts.fe_mode = s.fe_mode;
    parts.inv_mode = s.inv_mode;
    parts.angle_unit = s.angle_unit;
    // The register goes in as its kept_number_text, so the comparison after a redo is between
    // texts, not floating values.
    parts.memory_bits = kept_number_text(s.memory_value);
    parts.memory_marked = s.memory_marked;
    parts.calculator_mark = s.calculator_mark;
    parts.statistics_mark = s.statistics_mark;
    parts.stats_entry_box = s.stats_entry_box;
    parts.count_label = s.count_label;
    parts.list_rows = s.list_rows;
    parts.last_list_item = s.last_list_item;
    parts.history_rows = s.history_rows;
    parts.last_history_row = s.last_history_row;
    return parts;
}

namespace {

// The parts that differ, by name.
std::string differing_parts(const shown_parts& a, const shown_parts& b)
{
    std::string out;
    // Every differing part is listed, not just the first, each as name "was" -> "is" followed by
    // "; ".
    const auto compare = [&out](bool same, std::string_view name, const std::string& was, const std::string& is) {
        if (!same) out += std::string(name) + " " + quoted(was) + " -> " + quoted(is) + "; ";
    };
    // std::to_string prints flags as 1 and 0, so a changed F-E shows as F-E "0" -> "1".
    const auto text = [](auto value) { return std::to_string(value); };
    compare(a.calculator_in_front == b.calculator_in_front, "calculator in front", text(a.calculator_in_front),
            text(b.calculator_in_front));
    compare(a.entry_line == b.entry_line, "lb_input", a.entry_line, b.entry_line);
    compare(a.expression_line == b.expression_line, "lb_title", a.expression_line, b.expression_line);
    compare(a.fe_mode == b.fe_mode, "F-E", text(a.fe_mode), text(b.fe_mode));
    compare(a.inv_mode == b.inv_mode, "Inv", text(a.inv_mode), text(b.inv_mode));
    compare(a.angle_unit == b.angle_unit, "angle unit", text(a.angle_unit), text(b.angle_unit));
    // The register's text and its marked flag are compared together and printed joined, the flag
    // as a trailing 1 or 0.
    compare(a.memory_bits == b.memory_bits && a.memory_marked == b.memory_marked, "memory",
            a.memory_bits + text(a.memory_marked), b.memory_bits + text(b.memory_marked));
    compare(a.calculator_mark == b.calculator_mark, "lb_mem", a.calculator_mark, b.calculator_mark);
    compare(a.statistics_mark == b.statistics_mark, "lb_m_sta", a.statistics_mark, b.statistics_mark);
    compare(a.stats_entry_box == b.stats_entry_box, "edt1", a.stats_entry_box, b.stats_entry_box);
    compare(a.count_label == b.count_label, "lb_sta", a.count_label, b.count_label);
    compare(a.list_rows == b.list_rows && a.last_list_item == b.last_list_item, "lst1",
            text(a.list_rows) + " rows, last " + a.last_list_item, text(b.list_rows) + " rows, last " + b.last_list_item);
    compare(a.history_rows == b.history_rows && a.last_history_row == b.last_history_row, "sg_his",
            text(a.history_rows) + " rows, last " + a.last_history_row,
            text(b.history_rows) + " rows, last " + b.last_history_row);
    return out;
}

}  // namespace

std::optional<violation> check_event(const window_snapshot& before, const window_snapshot& after,
                                     const event_effect& effect, std::span<const shown_box> boxes)
{
    // The checks run in a fixed order and the first violation is returned, so a restart's losses
    // are reported before anything its new window shows.
    if (auto found = check_restart(after)) return found;
    // before_undo holds the shown parts recorded before the undo. The check runs only when this
    // redo actually took a step.
    if (effect.redid && before.before_undo) {
        const shown_parts now = shown_parts_of(after);
        if (now != *before.before_undo) {
            return violation{invariant::undo_then_redo_shows_what_was_shown, differing_parts(*before.before_undo, now)};
        }
    }
    // A notice shown over any key is a failure, whatever the event was.
    if (after.notice_shown && !after.keys_under_notice.empty()) {
        return violation{invariant::notice_covers_no_key, "it covers " + after.keys_under_notice};
    }
    if (auto found = check_boxes(before, boxes)) return found;
    if (auto found = check_calculator(after)) return found;
    if (auto found = check_refusal(before, after, effect, boxes)) return found;
    if (auto found = check_nonzero_shown(after)) return found;
    // The operators, "=", the memory changes and the mode keys never touch a failure.
    if (is_failure_text(before.entry_line) && after.entry_line != before.entry_line && !effect.may_start_over) {
        return violation{invariant::failure_stays_until_a_new_start,
                         "lb_input " + quoted(before.entry_line) + " -> " + quoted(after.entry_line)};
    }
    if (auto found = check_operator(before, after, effect)) return found;
    if (auto found = check_notepad(before, after, effect)) return found;
    if (auto found = check_statistics(before, after, effect)) return found;
    // The memory check comes last; its result, a violation or none, is the result of the whole
    // event check.
    return check_memory(before, after, effect);
}

}  // namespace soak

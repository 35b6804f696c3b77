// A soak session: each event checked against the state before it, replays of a list
// of events on a fresh window, the seeded run with its tally, the shrinking of a
// failing run, and the report of either.

#include "soak/soak_session.h"

#include "soak/soak_shrink.h"

#include <sstream>

namespace soak {

namespace {

// Replayed events a shrink may spend; plenty for failures that need a few hundred
// events, and a bound for ones that need the whole run.
constexpr std::size_t shrink_budget = 3'000'000;

// Counts an event only when the effect predicted it and the snapshots show it happened. A key
// expected to act that changed nothing adds nothing.
void count(soak_tally& tally, const soak_event& event, const event_effect& effect, const window_snapshot& before,
           const window_snapshot& after)
{
    // Either the value or the mark counts, so storing the value already held still counts if it
    // sets the mark.
    const bool memory_changed = before.memory_value != after.memory_value || before.memory_marked != after.memory_marked;
    if (event.kind == event_kind::press && effect.memory_key && memory_changed) ++tally.memory_changes_by_shortcut;
    if (event.kind == event_kind::paste && before.calculator_in_front && !effect.typed_into_notepad &&
        after.input_text != before.input_text) {
        ++tally.calculator_pastes_taken;
    }
    // Adds the rows gained; for example, 3 rows before and 7 after adds 4. The difference is known
    // to be positive before the cast.
    if (effect.pastes_numbers && after.list_rows > before.list_rows) {
        tally.items_pasted += static_cast<std::uint64_t>(after.list_rows - before.list_rows);
    }
    // Adds one per event, however many rows the event removed.
    if (effect.removes_selected_item && after.list_rows < before.list_rows) ++tally.items_deleted;
    if (effect.tape && !after.notepad_edits.empty()) ++tally.tapes_written;
    // before_undo is set only on the snapshot after an undo, so this counts a redo that comes
    // right after an undo.
    if (effect.redid && before.before_undo) ++tally.undos_then_redos;
    if (event.kind == event_kind::paste && effect.typed_into_notepad && !after.notepad_edits.empty()) {
        ++tally.pastes_into_the_notepad;
    }
    // Counts a restart only when the new window started with the memory mark, history, list items
    // or notepad text.
    if (after.restart) {
        const kept_view& kept = after.restart->started;
        if (kept.memory_marked || !kept.history_lines.empty() || !kept.list_items.empty() ||
            !kept.notepad_text.empty()) {
            ++tally.restarts_with_something_kept;
        }
    }
}

}  // namespace

std::optional<violation> step(soak_window& window, window_snapshot& state, const soak_event& event,
                              const event_check& check, soak_tally* tally)
{
    // The effect must be worked out from the state before apply, since apply changes the window it
    // reads.
    const event_effect effect = effect_of(event, state, window.context_for(event));
    window.apply(event);
    // Records only the list rows from the old count on, the tail where new items appear.
    window_snapshot after = window.snapshot(static_cast<std::size_t>(state.list_rows));
    // Taking these empties them, so each event's edits, restart and boxes are its own.
    after.notepad_edits = window.take_notepad_edits();
    after.restart = window.take_restart();
    // A redo right after this undo must show everything as it was before it.
    if (effect.undid) after.before_undo = shown_parts_of(state);
    const std::vector<shown_box> boxes = window.take_boxes();
    std::optional<violation> found = check(state, after, effect, boxes);
    // The store is compared only when the invariants held. store_check_due is then not called, so
    // its count skips the event; the run stops there anyway.
    if (!found && window.store_check_due()) {
        if (std::optional<std::string> differs = window.store_differs()) {
            found = violation{invariant::store_holds_what_is_shown, std::move(*differs)};
        }
    }
    // The tally still sees the old state, before it is replaced.
    if (tally != nullptr) count(*tally, event, effect, state, after);
    state = std::move(after);
    return found;
}

// A fresh window makes the outcome depend on the events alone. No tally is kept, and the index of
// the first failing event is returned.
std::optional<soak_failure> replay(std::span<const soak_event> events, const event_check& check)
{
    soak_window window;
    window_snapshot state = window.snapshot();
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (std::optional<violation> found = step(window, state, events[i], check)) return soak_failure{i, *found};
    }
    return std::nullopt;
}

soak_report run_soak(std::uint64_t seed, std::size_t count, const event_check& check)
{
    soak_report report;
    report.seed = seed;
    std::vector<soak_event> events;
    {
        soak_window window;
        window_snapshot state = window.snapshot();
        event_stream stream(seed);
        for (std::size_t i = 0; i < count; ++i) {
            // The next event depends on which panel is in front, so events are drawn one at a time
            // against the live window.
            events.push_back(stream.next(window.calculator_in_front()));
            ++report.events_run;
            if (std::optional<violation> found = step(window, state, events.back(), check, &report.tally)) {
                report.failure = soak_failure{i, *found};
                break;
            }
        }
        report.boxes_shown = window.boxes_shown();
    }
    if (!report.failure) return report;

    const std::string_view failed = report.failure->what.invariant;
    // A candidate fails only if it breaks the same invariant. It returns the length of the prefix
    // up to and including the failing event: a failure at index 4 gives 5, and 0 means no failure.
    const auto failing_prefix = [&](const std::vector<soak_event>& candidate) -> std::size_t {
        const std::optional<soak_failure> again = replay(candidate, check);
        return again && again->what.invariant == failed ? again->index + 1 : 0;
    };
    report.shortest = shrink_sequence(std::move(events), failing_prefix, report.replays, shrink_budget);
    return report;
}

std::string describe(const soak_report& report)
{
    std::ostringstream out;
    out << "soak seed " << report.seed << ": ";
    if (!report.failure) {
        const soak_tally& t = report.tally;
        out << report.events_run << " events, every invariant held (" << t.memory_changes_by_shortcut
            << " memory changes by shortcut, " << t.calculator_pastes_taken << " calculator pastes taken, "
            << t.items_pasted << " items pasted, " << t.items_deleted << " deleted, " << t.tapes_written
            << " tapes written, " << t.pastes_into_the_notepad << " pastes into the notepad, "
            << t.restarts_with_something_kept << " restarts with something kept, " << t.undos_then_redos
            << " undos followed by a redo)";
        return out.str();
    }
    const soak_failure& failure = *report.failure;
    // The index is zero-based. Both the event number and SOAK_EVENTS are index + 1, the count of
    // events up to and including the failing one.
    out << "after event " << failure.index + 1 << " \"" << failure.what.invariant << "\" failed: " << failure.what.detail
        << "\nshortest sequence found (" << report.shortest.size() << " events, " << report.replays
        << " replays), from a fresh window:\n  " << describe(report.shortest)
        << "\nwhole run again: SOAK_SEED=" << report.seed << " SOAK_EVENTS=" << failure.index + 1;
    return out.str();
}

}  // namespace soak

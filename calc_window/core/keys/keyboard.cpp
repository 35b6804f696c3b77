/*
 * Turns one key_stroke into a key_decision. Fixed chords are tested first, in priority order; then
 * the front panel's table is searched, by shortcut and then by the typed character. The small
 * helpers build the three kinds of decision and compare chords against lists of names.
 */
#include "keys/keyboard.h"

#include "keys/key_table.h"
#include "keys/stats_key_table.h"

#include <array>
#include <string_view>

namespace {

constexpr key_decision leave()
{
    return {};
}

constexpr key_decision run(window_command command)
{
    return {key_decision::kind::run_command, {}, command};
}

constexpr key_decision press(const keypad_key& key)
{
    return {key_decision::kind::press_key, key, {}};
}

// The match is exact and case-sensitive, so "ctrl+c" matches none of the lists.
bool is_one_of(std::string_view chord, std::initializer_list<std::string_view> chords)
{
    for (const std::string_view known : chords) {
        if (chord == known) return true;
    }
    return false;
}

// Copy and Paste are also keys of their own on some keyboards.
bool is_copy(std::string_view chord)
{
    return is_one_of(chord, {"Ctrl+C", "Ctrl+Ins", "Copy"});
}

bool is_paste(std::string_view chord)
{
    return is_one_of(chord, {"Ctrl+V", "Shift+Ins", "Paste"});
}

bool is_return(std::string_view chord)
{
    return is_one_of(chord, {"Return", "Enter"});
}

std::span<const key_row> rows_of(panel front)
{
    switch (front) {
    case panel::calculator: return calculator_keys();
    case panel::statistics: return statistics_keys();
    }
    // An out-of-range panel value gets an empty table, so neither search finds a row.
    return {};
}

}  // namespace

key_decision decide_key(const key_stroke& stroke, panel front)
{
    const std::string_view chord = stroke.chord;
    // The window's own keys work everywhere, in the notepad too.
    if (chord == "Ctrl+S") return run(window_command::save_notepad);
    if (chord == "Ctrl+Q") return run(window_command::close_window);
    if (stroke.focus == key_focus::notepad) return leave();

    if (is_one_of(chord, {"Menu", "Shift+F10"})) return run(window_command::open_menu);
    if (is_one_of(chord, {"Ctrl+Z", "Undo"})) return run(window_command::undo);
    if (is_one_of(chord, {"Ctrl+Y", "Ctrl+Shift+Z", "Redo"})) return run(window_command::redo);
    // Only the history grid copies its rows. Any other focus copies the entry, the data list
    // included.
    if (is_copy(chord)) {
        return run(stroke.focus == key_focus::history_grid ? window_command::copy_history_rows
                                                           : window_command::copy_entry);
    }
    if (is_paste(chord)) return run(window_command::paste);
    // Elsewhere Return falls through to the table, where '\r' can match a typed character, such as
    // the statistics panel's Add.
    if (stroke.focus == key_focus::history_grid && is_return(chord)) return run(window_command::recall_history_row);
    if (front == panel::statistics && chord == "Del") return run(window_command::remove_list_item);

    const std::span<const key_row> rows = rows_of(front);
    // Shortcuts come before typed characters, so a chord listed as a shortcut wins over whatever
    // row its character would find.
    if (const key_row* row = find_row_for_shortcut(rows, chord)) return press(row->key);
    const bool printable = stroke.typed >= ' ';
    // Alt+S types 's' with a command modifier, so it is left to the widget. Ctrl+M types '\r',
    // which is below ' ', so it still reaches the character search.
    if (stroke.typed == '\0' || (printable && stroke.command_modifier)) return leave();
    if (const key_row* row = find_row_for_character(rows, stroke.typed)) return press(row->key);
    return leave();
}

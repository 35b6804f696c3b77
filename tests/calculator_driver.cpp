/*
 * Presses calculator keys by the objectNames of their controls, so tests can write key sequences
 * as text. press splits a blank-separated list and looks each name up in the main key table, then
 * in the statistics table. It then presses the keys on calc in order.
 */
#include "calculator_driver.h"

#include "key_table.h"
#include "stats_key_table.h"

// The main table is searched first, so a name that is in both tables maps to its main key.
std::optional<keypad_key> key_of_control(std::string_view name)
{
    if (const key_row* row = find_key(name)) return row->key;
    if (const key_row* row = find_stats_key(name)) return row->key;
    return std::nullopt;
}

// Returns false at the first unknown name, after the keys before it have already been pressed.
// Extra or leading blanks yield empty names, which are skipped.
bool calculator_driver::press(std::string_view names)
{
    while (!names.empty()) {
        const std::size_t blank = names.find(' ');
        const std::string_view name = names.substr(0, blank);
        names = blank == std::string_view::npos ? std::string_view{} : names.substr(blank + 1);
        if (name.empty()) continue;
        const std::optional<keypad_key> key = key_of_control(name);
        if (!key) return false;
        calc.press(*key);
    }
    return true;
}

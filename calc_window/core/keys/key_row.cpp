/*
 * Linear lookups over a panel's key rows; each returns the first matching row or null.
 */
#include "keys/key_row.h"

const key_row* find_row_by_name(std::span<const key_row> rows, std::string_view name) noexcept
{
    for (const key_row& row : rows) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

const key_row* find_row_for_character(std::span<const key_row> rows, char typed) noexcept
{
    for (const key_row& row : rows) {
        if (row.enabled && row.keyboard.find(typed) != std::string_view::npos) return &row;
    }
    return nullptr;
}

// An empty chord returns null at once, so a row without a shortcut is never found this way;
// disabled rows never match.
const key_row* find_row_for_shortcut(std::span<const key_row> rows, std::string_view chord) noexcept
{
    if (chord.empty()) return nullptr;
    for (const key_row& row : rows) {
        if (row.enabled && row.shortcut == chord) return &row;
    }
    return nullptr;
}

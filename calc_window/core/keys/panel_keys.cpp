/*
 * Picks a panel's table by its enum and hands the lookups to the key_row searches. An unknown
 * panel value yields an empty table, so nothing is found.
 */
#include "keys/panel_keys.h"

#include "keys/key_table.h"
#include "keys/stats_key_table.h"

std::span<const key_row> keys_of(panel which) noexcept
{
    switch (which) {
    case panel::calculator: return calculator_keys();
    case panel::statistics: return statistics_keys();
    }
    return {};
}

const key_row* find_key(panel which, std::string_view name) noexcept
{
    return find_row_by_name(keys_of(which), name);
}

const key_row* find_key_for_character(panel which, char typed) noexcept
{
    return find_row_for_character(keys_of(which), typed);
}

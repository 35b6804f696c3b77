#pragma once
// Lookups that both panels' key tables offer: a row by its control's name, and the
// row a typed character acts as.

#include <span>
#include <string_view>

template <class Key>
[[nodiscard]] const Key* find_row_by_name(std::span<const Key> rows, std::string_view name) noexcept
{
    for (const Key& row : rows) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

template <class Key>
[[nodiscard]] const Key* find_row_for_character(std::span<const Key> rows, char typed) noexcept
{
    for (const Key& row : rows) {
        if (row.keyboard.find(typed) != std::string_view::npos) return &row;
    }
    return nullptr;
}

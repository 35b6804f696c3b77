#pragma once
// Why a kept file could not be used. The loader reports it with the file, and the
// readers of each file kind return it instead of a value.

#include <cstdint>
#include <variant>

enum class file_fault : std::uint8_t {
    none,
    unreadable,         // not a regular file, or it cannot be opened
    too_large,          // larger than its bound: not read at all
    malformed,          // not this file kind at all, or cut short
    wrong_version,      // this kind, but a format version this program does not know
    bad_field,          // a field missing, of the wrong type, or with a value outside its range
    bad_number,         // a kept number that does not read
    bad_text,           // text that is not valid UTF-8 (or UTF-16), or holds a control character
    field_too_long,     // one field beyond its cap
    too_many_entries,   // more history rows or list items than the calculator holds
    wrong_length,       // fewer or more lines or bytes than the header says: cut short or added to
    damaged,            // the store's database fails SQLite's own check of its structure
};

// What a reader returns: the value, or why there is none.
template <typename T>
using read_result = std::variant<T, file_fault>;

#pragma once
// What a row of the store holds, checked as it is read back: the database is only as
// trustworthy as the disk and whoever else writes to it, so each field read goes
// through the same bounds as the kept files had (kept_limits.h), and a row that fails
// them makes its part unreadable rather than reaching the calculator.

#include "file_fault.h"
#include "history/history.h"
#include "kept_state.h"

#include <QtGlobal>

#include <string>
#include <string_view>

// A statistics item: at most item_bytes of UTF-8 without control characters, and not a
// number beyond the list's bound.
[[nodiscard]] read_result<std::string> decode_item_row(std::string_view text);

[[nodiscard]] read_result<history_row> decode_history_row(std::string_view expression, std::string_view result,
                                                          std::string_view value);

// marked is 0 or 1; value a kept number text (kept_number.h).
[[nodiscard]] read_result<kept_memory> decode_memory_row(qint64 marked, std::string_view value);

[[nodiscard]] read_result<std::string> decode_notepad_row(std::string_view text);

#pragma once
// The bounds of every kept file, shared by the reader and the writer: a file is read
// only if it is no larger than its bound, every field is capped, and the writer keeps
// nothing the reader would refuse. Reading any file therefore costs bounded time and
// memory, whatever lies on the disk.

#include "history/history.h"
#include "paste/paste_plan.h"

#include <QtGlobal>

#include <cstddef>

// The format version every kept file names; a reader refuses any other.
inline constexpr int kept_format_version = 1;

namespace kept_limits {

// The history holds this many rows; a file with more was not written by it.
inline constexpr std::size_t history_rows = history::capacity;
// An expression the engine accepts is at most its working text after the blanks go
// and the operator words shrink; as the keypad writes it, each of those bytes may stand
// for up to seven (" yroot" for "#"). A row the keys can make always fits, so that no
// history is left unwritten for one long row.
inline constexpr std::size_t expression_bytes = 7 * cad_cal::working_text_capacity;
inline constexpr std::size_t result_bytes = 256;
// A kept number text: exact_text writes about 30 characters at most.
inline constexpr std::size_t number_text_bytes = 64;

// A paste adds at most this many numbers; a list of more is not taken either.
inline constexpr std::size_t statistics_items = statistics_paste_max_numbers;
inline constexpr std::size_t item_bytes = 4096;

inline constexpr std::size_t notepad_bytes = std::size_t{8} << 20;

// Whole files, checked before anything is read.
inline constexpr qint64 settings_file_bytes = qint64{64} << 10;
inline constexpr qint64 memory_file_bytes = qint64{4} << 10;
// Room for a full history of the longest rows; a sanity bound, not a size to expect.
inline constexpr qint64 history_file_bytes =
    static_cast<qint64>(history_rows) * static_cast<qint64>(expression_bytes + 1024);
inline constexpr qint64 statistics_file_bytes = qint64{64} << 20;
inline constexpr qint64 notepad_file_bytes = static_cast<qint64>(notepad_bytes) + 256;

}  // namespace kept_limits

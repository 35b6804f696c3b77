#pragma once
// The results of the session's calculations, newest last: each successful "=" adds the
// expression it evaluated and the result as the entry line showed it. The oldest rows
// go once the history holds its capacity.

#include "cad_cal.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <utility>

struct history_row {
    std::string expression;  // "12 + 3 *2", or "a op b" for a repeated "="
    std::string result;      // as the entry line showed it
    cad_cal::extended value = 0;  // the result's full value, for recalling it

    friend bool operator==(const history_row&, const history_row&) = default;
};

class history {
public:
    static constexpr std::size_t capacity = 1000;

    // Adds a row; the oldest row when it had to go to make room.
    std::optional<history_row> add(history_row row);
    void clear() noexcept { rows_.clear(); }

    // Undo moves rows out and back instead of copying the history (undo/undo_step.h).
    // The newest row, out of the history; there must be one.
    history_row take_newest();
    // A row that went to make room, back at the front.
    void put_back_oldest(history_row row);
    // Every row, out of the history, and all of them back into an empty history.
    [[nodiscard]] std::deque<history_row> take_all() noexcept { return std::exchange(rows_, {}); }
    void put_back_all(std::deque<history_row> rows) noexcept { rows_ = std::move(rows); }

    [[nodiscard]] const std::deque<history_row>& rows() const noexcept { return rows_; }
    [[nodiscard]] std::size_t size() const noexcept { return rows_.size(); }

    // The rows as lines of text, "expression = result", one a line: the given rows in
    // their order in the history, or every row when none is given. Indices beyond the
    // history are ignored.
    [[nodiscard]] std::string lines(std::span<const std::size_t> selected = {}) const;

private:
    std::deque<history_row> rows_;
};

// One row as the grid, the tape and a copy show it: "expression = result", the
// expression readable (readable_expression.h): "(2 + 3) × 4 = 20".
[[nodiscard]] std::string history_line(const history_row& row);

#pragma once
// The results of the session's calculations, newest last: each successful "=" adds the
// expression it evaluated and the result as the entry line showed it. The oldest rows
// go once the history holds its capacity.

#include "cad_cal.h"

#include <cstddef>
#include <deque>
#include <span>
#include <string>

struct history_row {
    std::string expression;  // "12 + 3 *2", or "a op b" for a repeated "="
    std::string result;      // as the entry line showed it
    cad_cal::extended value = 0;  // the result's full value, for recalling it
};

class history {
public:
    static constexpr std::size_t capacity = 1000;

    // Adds a row; true when the oldest row had to go to make room.
    bool add(history_row row);
    void clear() noexcept { rows_.clear(); }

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

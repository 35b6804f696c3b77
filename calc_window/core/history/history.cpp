#include "history/history.h"

#include "formatting/readable_expression.h"

#include <algorithm>
#include <vector>

std::optional<history_row> history::add(history_row row)
{
    std::optional<history_row> dropped;
    if (rows_.size() >= capacity) {
        dropped = std::move(rows_.front());
        rows_.pop_front();
    }
    rows_.push_back(std::move(row));
    return dropped;
}

history_row history::take_newest()
{
    history_row row = std::move(rows_.back());
    rows_.pop_back();
    return row;
}

void history::put_back_oldest(history_row row)
{
    rows_.push_front(std::move(row));
}

std::string history_line(const history_row& row)
{
    return readable_expression(row.expression) + " = " + row.result;
}

std::string history::lines(std::span<const std::size_t> selected) const
{
    std::vector<std::size_t> order(selected.begin(), selected.end());
    if (order.empty()) {
        for (std::size_t i = 0; i < rows_.size(); ++i) order.push_back(i);
    }
    // A selection made by clicking may come in any order; the tape keeps the history's.
    // The classic algorithms rather than std::ranges: clang 14 cannot compile the
    // latter against GCC 12's standard library, and the fuzzers build with clang.
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    std::string text;
    for (const std::size_t i : order) {
        if (i >= rows_.size()) continue;
        text += history_line(rows_[i]);
        text += '\n';
    }
    return text;
}

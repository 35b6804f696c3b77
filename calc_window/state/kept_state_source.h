#pragma once
// Where the writer finds what to write: the window's state of the moment, asked for
// only when a marked part is written, so that a thousand changes cost one read.

#include "history/history.h"
#include "kept_state.h"

#include <deque>
#include <string>
#include <vector>

class kept_state_source {
public:
    virtual ~kept_state_source() = default;

    [[nodiscard]] virtual kept_settings settings() const = 0;
    [[nodiscard]] virtual kept_memory memory() const = 0;
    [[nodiscard]] virtual const std::deque<history_row>& history() const = 0;
    [[nodiscard]] virtual const std::vector<std::string>& statistics() const = 0;
    [[nodiscard]] virtual std::string notepad() const = 0;  // UTF-8
};

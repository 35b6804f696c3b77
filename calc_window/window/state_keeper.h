#pragma once
// The window's side of the kept state: what the calculator, the notepad and the window
// hold at the moment, handed to the state_writer when a part is written, and the writer
// itself. The window tells it which part changed; it writes within about a second and
// at once on flush() (when the window closes).

#include "kept_state.h"
#include "kept_state_source.h"
#include "state_places.h"
#include "state_writer.h"

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class QPlainTextEdit;
class calculator;

class state_keeper final : private kept_state_source {
public:
    // The window's own settings of the moment (shown parts, place, keeping the history);
    // the angle unit and the F-E form are read from the calculator.
    using window_settings = std::function<kept_settings()>;

    state_keeper(const state_places& places, const calculator& core, const QPlainTextEdit& notepad,
                 window_settings settings, kept_part_set not_to_write, state_writer::problem_handler report,
                 std::chrono::milliseconds delay);

    void mark(kept_part part) { writer_.mark(part); }
    void flush() { writer_.flush(); }

private:
    [[nodiscard]] kept_settings settings() const override;
    [[nodiscard]] kept_memory memory() const override;
    [[nodiscard]] const std::deque<history_row>& history() const override;
    [[nodiscard]] const std::vector<std::string>& statistics() const override;
    [[nodiscard]] std::string notepad() const override;

    const calculator& core_;
    const QPlainTextEdit& notepad_;
    window_settings window_settings_;
    // Last: it reads the members above.
    state_writer writer_;
};

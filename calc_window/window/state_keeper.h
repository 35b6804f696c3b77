#pragma once
// The window's side of the kept state. The settings go to settings.ini through the
// coalescing state_writer, which reads them from here when it writes. The memory, the
// history, the statistics list and the notepad go to the store (store/kept_store.h)
// as the calculator reports each change: one row per change, all of a key's changes
// in one transaction, committed when the window has handled the key (end_of_key) or,
// for a change that came another way (the notepad, the history grid's menu), on a
// zero timer, before the next key can be handled.

#include "kept_state.h"
#include "kept_state_source.h"
#include "state_places.h"
#include "state_writer.h"
#include "store/kept_store.h"

#include <QTimer>

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QPlainTextEdit;
class calculator;

class state_keeper final : private kept_state_source {
public:
    // The window's own settings of the moment (shown parts, place, keeping the history);
    // the angle unit and the F-E form are read from the calculator.
    using window_settings = std::function<kept_settings()>;

    // store: null when nothing is kept this session (another window keeps it, or its
    // place cannot be written).
    state_keeper(const state_places& places, const calculator& core, const QPlainTextEdit& notepad,
                 window_settings settings, kept_part_set not_to_write, std::unique_ptr<kept_store> store,
                 state_writer::problem_handler report, std::chrono::milliseconds delay);
    state_keeper(const state_keeper&) = delete;
    state_keeper& operator=(const state_keeper&) = delete;

    void settings_changed() { writer_.mark(kept_part::settings); }

    // The calculator's reports, each one row of the store.
    void items_appended(std::span<const std::string> added);
    void item_removed(std::size_t index);
    // An item back at index (undo of a Delete), every item from index on one place down.
    void item_inserted(std::size_t index, std::string_view text);
    void items_cleared();
    void history_row_appended(const history_row& row);
    void oldest_history_row_removed();
    void history_cleared();
    void memory_changed() { commit_soon(); }
    void notepad_changed();
    // Off: the kept rows go and none is written; on: the session's rows are written.
    void keep_history(bool on);

    // The key is handled: the memory if it changed, the notepad if it did, committed.
    void end_of_key();
    // end_of_key and the settings written at once (the window closes).
    void flush();

    [[nodiscard]] const kept_store* store() const noexcept { return store_.get(); }

private:
    [[nodiscard]] kept_store* writing_store() noexcept;
    void commit_soon();

    [[nodiscard]] kept_settings settings() const override;
    [[nodiscard]] kept_memory memory() const override;
    [[nodiscard]] const std::deque<history_row>& history() const override;
    [[nodiscard]] const std::vector<std::string>& statistics() const override;
    [[nodiscard]] std::string notepad() const override;

    const calculator& core_;
    const QPlainTextEdit& notepad_;
    window_settings window_settings_;
    std::unique_ptr<kept_store> store_;
    bool keep_history_ = true;
    bool notepad_changed_ = false;
    QTimer commit_timer_;
    // Last: it reads the members above.
    state_writer writer_;
};

#pragma once
// Writes the parts of the kept state that changed, coalescing: mark() notes a part and
// starts a single-shot timer unless it runs already, so the parts marked meanwhile are
// written together when it fires, at most one delay after the first change. Typing in
// the notepad or pasting 100,000 numbers writes each file once; flush() writes what is
// marked at once (when the window closes).
//
// Each part is one whole file (state_files.h). A part that cannot be written stays in
// memory and marked: it is tried again with the next write, never in a loop of its own,
// and its place is reported once until a write there works again. With keep_history
// off the history file is removed instead of written.

#include "kept_state.h"
#include "kept_state_source.h"
#include "state_places.h"
#include "state_problem.h"

#include <QByteArray>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

class state_writer {
public:
    static constexpr std::chrono::milliseconds default_delay{800};
    using problem_handler = std::function<void(const state_problem&)>;

    // not_to_write: the loader's parts whose bad file is still in place. The source must
    // outlive the writer; call flush() while it is whole (the destructor writes nothing,
    // since a window that is the source is half destroyed by then).
    state_writer(state_places places, const kept_state_source& source, kept_part_set not_to_write,
                 problem_handler report, std::chrono::milliseconds delay = default_delay);
    state_writer(const state_writer&) = delete;
    state_writer& operator=(const state_writer&) = delete;

    // The part changed: it is written when the timer fires (needs Qt's event loop).
    void mark(kept_part part);
    // Writes every marked part now.
    void flush();

    [[nodiscard]] bool pending() const noexcept { return !marked_.empty(); }
    // Whole files written for the part since the writer started (removals not counted).
    [[nodiscard]] std::size_t files_written(kept_part part) const noexcept;

private:
    enum class place : std::uint8_t { config, data };

    void write(kept_part part);
    void write_settings();
    void write_data(kept_part part);
    void remove_for(kept_part part, const QString& path);
    [[nodiscard]] std::optional<QByteArray> encode(kept_part part) const;
    void written(kept_part part, bool counts_as_file);
    void failed(kept_part part, const QString& path, const QString& detail);
    void report(const state_problem& problem) const;
    [[nodiscard]] static place place_of(kept_part part) noexcept;

    state_places places_;
    const kept_state_source& source_;
    kept_part_set not_to_write_;
    problem_handler report_;
    kept_part_set marked_;
    kept_part_set reported_too_large_;
    std::array<bool, 2> reported_failure_{};  // per place
    std::array<std::size_t, all_kept_parts.size()> files_written_{};
    QTimer timer_;
};

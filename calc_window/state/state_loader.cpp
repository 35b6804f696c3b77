/*
 * Reads each kept part's file into a loaded_state at start-up. Settings are read first, because
 * their keep_history decides whether the history file is read at all. Every part goes through
 * load_part: a missing file leaves the part at its default, and a read that yields a file_fault
 * goes to report_bad_file. report_bad_file tries to move the file aside and, when that fails, puts
 * the part in not_to_write so the writer leaves the file alone. Data files pass through
 * data_reader, which bounds the bytes before the decoder sees them.
 */
#include "state_loader.h"

#include "history_file.h"
#include "kept_limits.h"
#include "memory_file.h"
#include "notepad_file.h"
#include "settings_file.h"
#include "state_files.h"
#include "statistics_file.h"

#include <QByteArray>

#include <utility>

namespace {

void report_bad_file(kept_part part, const QString& path, file_fault fault, loaded_state& loaded)
{
    state_problem problem;
    problem.part = part;
    problem.path = path;
    problem.fault = fault;
    // A path back means the bad file now lives there and the part may be written afresh; no path
    // means it still sits at path, so writing the part would replace it.
    if (std::optional<QString> moved = set_aside(path)) {
        problem.kind = problem_kind::bad_file_set_aside;
        problem.set_aside_path = std::move(*moved);
    } else {
        problem.kind = problem_kind::bad_file_in_place;
        loaded.not_to_write.insert(part);
    }
    loaded.problems.push_back(std::move(problem));
}

// Reads one part's file into value with read(path); leaves value as it is when the file
// is missing or bad.
template <typename T, typename Reader>
void load_part(const state_places& places, kept_part part, Reader read, T& value, loaded_state& loaded)
{
    const QString path = kept_file_path(places, part);
    // A missing file is no problem: value keeps its default and nothing is reported.
    if (!something_at(path)) return;
    read_result<T> result = read(path);
    if (T* read_value = std::get_if<T>(&result)) {
        value = std::move(*read_value);
    } else {
        // result holds either the value or a file_fault, so when get_if finds no T the fault
        // alternative is there to take.
        report_bad_file(part, path, std::get<file_fault>(result), loaded);
    }
}

// A data file's reader: its bytes within the bound, then its decoder.
template <typename Decoder>
auto data_reader(qint64 max_bytes, Decoder decode)
{
    // The lambda returns the decoder's read_result type, so a fault from reading converts to it
    // just as a decoded value does; an unreadable or oversized file never reaches the decoder.
    return [max_bytes, decode](const QString& path) -> decltype(decode(QByteArray())) {
        const read_result<QByteArray> bytes = read_bounded(path, max_bytes);
        if (const file_fault* fault = std::get_if<file_fault>(&bytes)) return *fault;
        return decode(std::get<QByteArray>(bytes));
    };
}

}  // namespace

loaded_state load_state(const state_places& places)
{
    loaded_state loaded;
    // Order matters: load_data_files checks state.settings.keep_history, which holds the loaded
    // value only after this call.
    load_settings(places, loaded);
    load_data_files(places, loaded);
    return loaded;
}

void load_settings(const state_places& places, loaded_state& loaded)
{
    load_part(places, kept_part::settings, read_settings_file, loaded.state.settings, loaded);
}

void load_data_files(const state_places& places, loaded_state& loaded)
{
    kept_state& state = loaded.state;
    load_part(places, kept_part::memory, data_reader(kept_limits::memory_file_bytes, decode_memory), state.memory,
              loaded);
    // With keep_history off, state.history keeps its default and any history file is neither read
    // nor reported.
    if (state.settings.keep_history) {
        load_part(places, kept_part::history, data_reader(kept_limits::history_file_bytes, decode_history),
                  state.history, loaded);
    }
    load_part(places, kept_part::statistics, data_reader(kept_limits::statistics_file_bytes, decode_statistics),
              state.statistics, loaded);
    load_part(places, kept_part::notepad, data_reader(kept_limits::notepad_file_bytes, decode_notepad),
              state.notepad, loaded);
}

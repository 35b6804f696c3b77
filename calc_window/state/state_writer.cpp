/*
 * Implements state_writer. mark records a part in marked_ and starts the single-shot timer, whose
 * timeout calls flush, which writes each marked part in all_kept_parts order. write first makes
 * the part's directory, then sends settings to write_settings and every other part to write_data,
 * which encodes and writes the file or removes it. Every attempt ends in written, which unmarks
 * the part, re-arms its place's failure report and counts whole files, or in failed, which leaves
 * the part marked and reports its place once.
 */
#include "state_writer.h"

#include "history_file.h"
#include "memory_file.h"
#include "notepad_file.h"
#include "settings_file.h"
#include "state_files.h"
#include "statistics_file.h"

#include <QObject>

#include <utility>

state_writer::state_writer(state_places places, const kept_state_source& source, kept_part_set not_to_write,
                           problem_handler report, std::chrono::milliseconds delay)
    : places_(std::move(places)), source_(source), not_to_write_(not_to_write), report_(std::move(report))
{
    timer_.setSingleShot(true);
    timer_.setInterval(delay);
    // The timer is the connection's context, so the connection ends with the timer, which is a
    // member destroyed with the writer.
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { flush(); });
}

void state_writer::mark(kept_part part)
{
    // A part whose bad file stayed in place is never marked, so nothing is ever written over that
    // file.
    if (not_to_write_.contains(part)) return;
    marked_.insert(part);
    // Not restarted while it runs: steady typing must not put the write off forever.
    if (!timer_.isActive()) timer_.start();
}

void state_writer::flush()
{
    // Stopped first, so a timeout already pending does not write again right after a direct flush.
    timer_.stop();
    // Settings first: turning keep_history off marks the history, to remove its file.
    for (const kept_part part : all_kept_parts) {
        if (marked_.contains(part)) write(part);
    }
}

std::size_t state_writer::files_written(kept_part part) const noexcept
{
    return files_written_[static_cast<std::size_t>(part)];
}

void state_writer::write(kept_part part)
{
    const QString dir = kept_file_dir(places_, part);
    // A directory that cannot be made is reported with the directory as the path; the part stays
    // marked.
    if (const write_outcome made = make_directory(dir); !made.done) {
        failed(part, dir, made.error);
        return;
    }
    if (part == kept_part::settings) {
        write_settings();
    } else {
        write_data(part);
    }
}

void state_writer::write_settings()
{
    const kept_settings settings = source_.settings();
    const QString path = kept_file_path(places_, kept_part::settings);
    // On failure this returns before the history is marked, so a keep_history change not yet on
    // disk removes nothing.
    if (const write_outcome outcome = write_settings_file(path, settings); !outcome.done) {
        failed(kept_part::settings, path, outcome.error);
        return;
    }
    written(kept_part::settings, true);
    // History is marked only once settings with keep_history off are written, so a later write
    // removes the history file (write_data checks keep_history again); a part in not_to_write is
    // still left alone.
    if (!settings.keep_history && !not_to_write_.contains(kept_part::history)) marked_.insert(kept_part::history);
}

void state_writer::write_data(kept_part part)
{
    const QString path = kept_file_path(places_, part);
    // keep_history off: the file is removed, so the history can't come back at the next start.
    if (part == kept_part::history && !source_.settings().keep_history) {
        remove_for(part, path);
        return;
    }
    const std::optional<QByteArray> bytes = encode(part);
    if (!bytes) {
        // An older copy must not come back at the next start as if it were this one.
        remove_for(part, path);
        if (!reported_too_large_.contains(part)) {
            reported_too_large_.insert(part);
            // Reported once per part: the entry leaves reported_too_large_ only after the part
            // writes again, so the part growing too large once more gives a fresh notice.
            report(state_problem{problem_kind::too_large_to_keep, part, path, file_fault::none, {}, {}});
        }
        return;
    }
    if (const write_outcome outcome = write_whole_file(path, *bytes); !outcome.done) {
        failed(part, path, outcome.error);
        return;
    }
    reported_too_large_.erase(part);
    written(part, true);
}

void state_writer::remove_for(kept_part part, const QString& path)
{
    if (const write_outcome outcome = remove_file(path); !outcome.done) {
        failed(part, path, outcome.error);
        return;
    }
    // A removal succeeds like a write (the part is unmarked, its place re-armed) but counts as no
    // file written.
    written(part, false);
}

std::optional<QByteArray> state_writer::encode(kept_part part) const
{
    switch (part) {
    // Never reached for settings: write sends them to write_settings.
    case kept_part::settings: return std::nullopt;  // QSettings writes its own file
    case kept_part::memory: return encode_memory(source_.memory());
    case kept_part::history: return encode_history(source_.history());
    case kept_part::statistics: return encode_statistics(source_.statistics());
    case kept_part::notepad: return encode_notepad(source_.notepad());
    }
    return std::nullopt;
}

void state_writer::written(kept_part part, bool counts_as_file)
{
    marked_.erase(part);
    // Per place, not per part: a success for any data part re-arms failure reports for every data
    // part.
    reported_failure_[static_cast<std::size_t>(place_of(part))] = false;
    if (counts_as_file) ++files_written_[static_cast<std::size_t>(part)];
}

void state_writer::failed(kept_part part, const QString& path, const QString& detail)
{
    // The part stays marked: the next write tries it again.
    bool& reported = reported_failure_[static_cast<std::size_t>(place_of(part))];
    // A place already reported stays quiet until a write there works.
    if (reported) return;
    reported = true;
    report(state_problem{problem_kind::cannot_write, part, path, file_fault::none, {}, detail});
}

state_writer::place state_writer::place_of(kept_part part) noexcept
{
    return part == kept_part::settings ? place::config : place::data;
}

void state_writer::report(const state_problem& problem) const
{
    // The handler is optional; an empty std::function is skipped.
    if (report_) report_(problem);
}

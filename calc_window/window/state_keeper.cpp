/*
 * Forwards each change the calculator reports to the store as one row and gives the coalescing
 * settings writer what it reads through the private kept_state_source overrides. Every store
 * change goes through writing_store, which yields null when nothing is kept and otherwise arms a
 * zero-interval single-shot timer. The timer, or an earlier direct call, runs end_of_key, which
 * writes the memory, the notepad if marked, and commits. While keeping the history is off, the
 * history reports reach no store.
 */
#include "window/state_keeper.h"

#include "calculator.h"

#include <QPlainTextEdit>

#include <utility>

state_keeper::state_keeper(const state_places& places, const calculator& core, const QPlainTextEdit& notepad,
                           window_settings settings, kept_part_set not_to_write, std::unique_ptr<kept_store> store,
                           state_writer::problem_handler report, std::chrono::milliseconds delay)
    : core_(core),
      notepad_(notepad),
      window_settings_(std::move(settings)),
      store_(std::move(store)),
      keep_history_(window_settings_().keep_history),
      writer_(places, *this, not_to_write, report, delay)
{
    // A failing store reports a cannot_keep problem at the data directory through the writer's own
    // handler, which may be empty.
    if (store_) {
        store_->on_failure([report, places](const QString& detail) {
            state_problem problem;
            problem.kind = problem_kind::cannot_keep;
            problem.path = places.data_dir;
            problem.detail = detail;
            if (report) report(problem);
        });
    }
    // Zero: after the event being handled, before the next key's.
    commit_timer_.setSingleShot(true);
    commit_timer_.setInterval(0);
    QObject::connect(&commit_timer_, &QTimer::timeout, &commit_timer_, [this] { end_of_key(); });
}

kept_store* state_keeper::writing_store() noexcept
{
    if (!store_) return nullptr;
    // Arming the commit here means a change written through the returned store is always followed
    // by a commit once the current event is handled.
    commit_soon();
    return store_.get();
}

void state_keeper::commit_soon()
{
    // Only started when idle, so several changes within one event share one timeout.
    if (!commit_timer_.isActive()) commit_timer_.start();
}

void state_keeper::items_appended(std::span<const std::string> added)
{
    if (kept_store* store = writing_store()) store->append_items(added);
}

void state_keeper::item_removed(std::size_t index)
{
    if (kept_store* store = writing_store()) store->remove_item(index);
}

void state_keeper::item_inserted(std::size_t index, std::string_view text)
{
    if (kept_store* store = writing_store()) store->insert_item(index, text);
}

void state_keeper::items_cleared()
{
    if (kept_store* store = writing_store()) store->clear_items();
}

void state_keeper::history_row_appended(const history_row& row)
{
    if (!keep_history_) return;
    if (kept_store* store = writing_store()) store->append_history_row(row);
}

void state_keeper::oldest_history_row_removed()
{
    if (!keep_history_) return;
    if (kept_store* store = writing_store()) store->remove_oldest_history_row();
}

void state_keeper::history_cleared()
{
    if (!keep_history_) return;
    if (kept_store* store = writing_store()) store->clear_history_rows();
}

void state_keeper::notepad_changed()
{
    notepad_changed_ = true;
    commit_soon();
}

void state_keeper::keep_history(bool on)
{
    keep_history_ = on;
    writer_.mark(kept_part::settings);
    // The kept rows are dropped whether turning on or off; turning on then writes the calculator's
    // current rows anew, so the store holds the session's history.
    kept_store* store = writing_store();
    if (store == nullptr) return;
    store->clear_history_rows();
    if (!on) return;
    for (const history_row& row : core_.results().rows()) store->append_history_row(row);
}

void state_keeper::end_of_key()
{
    // Stopped first, so a direct call leaves no pending timeout to commit a second time.
    commit_timer_.stop();
    if (!store_) return;
    // The memory is written at every commit, whether or not it changed.
    store_->write_memory(memory());
    if (notepad_changed_) {
        notepad_changed_ = false;
        store_->write_notepad(notepad());
    }
    (void)store_->commit();
}

void state_keeper::flush()
{
    // The store's rows are committed before the settings writer flushes.
    end_of_key();
    writer_.flush();
}

kept_settings state_keeper::settings() const
{
    kept_settings settings = window_settings_();
    settings.angle_unit = kept_angle_unit_of(core_.keypad().angle_unit());
    settings.fe_mode = core_.keypad().fe_mode();
    return settings;
}

kept_memory state_keeper::memory() const
{
    const memory_register& memory = core_.memory();
    return kept_memory{.value = memory.value(), .marked = memory.marked()};
}

const std::deque<history_row>& state_keeper::history() const
{
    return core_.results().rows();
}

const std::vector<std::string>& state_keeper::statistics() const
{
    return core_.statistics().items();
}

std::string state_keeper::notepad() const
{
    return notepad_.toPlainText().toStdString();
}

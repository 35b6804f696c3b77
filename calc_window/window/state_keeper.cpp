#include "window/state_keeper.h"

#include "calculator.h"

#include <QPlainTextEdit>

#include <utility>

state_keeper::state_keeper(const state_places& places, const calculator& core, const QPlainTextEdit& notepad,
                           window_settings settings, kept_part_set not_to_write,
                           state_writer::problem_handler report, std::chrono::milliseconds delay)
    : core_(core),
      notepad_(notepad),
      window_settings_(std::move(settings)),
      writer_(places, *this, not_to_write, std::move(report), delay)
{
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

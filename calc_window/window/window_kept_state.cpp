// The window's part in keeping the calculator across restarts: what an earlier session
// kept is shown at start-up, each change goes to the store (or marks the settings for
// their writer), and the window places itself where it last stood.

#include "Unit_calc_main.h"

#include "state_loader.h"
#include "state_problem.h"
#include "store/store_opening.h"
#include "views/history_view.h"
#include "views/notepad_view.h"
#include "window/state_keeper.h"

#include <QGuiApplication>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QTimer>

void Tfm_calc_main::keep_state(const state_places& places, std::chrono::milliseconds delay)
{
    if (keeper_) return;
    loaded_state loaded;
    load_settings(places, loaded);
    opened_store opened = open_store(places, loaded.state.settings);
    // Shown before the keeper exists: the calculator's reports of what it restores are
    // not written back.
    restore(opened.state);
    keeper_ = std::make_unique<state_keeper>(
        places, *calculator_, notepad_->editor(), [this] { return window_settings(); }, loaded.not_to_write,
        std::move(opened.store), [this](const state_problem& problem) { show_problems(problem_notice(problem)); },
        delay);
    QStringList lines;
    for (const state_problem& problem : loaded.problems) lines << problem_notice(problem);
    for (const state_problem& problem : opened.problems) lines << problem_notice(problem);
    if (!lines.isEmpty()) show_problems(lines.join(QLatin1Char('\n')));
}

void Tfm_calc_main::restore(const kept_state& state)
{
    const kept_settings& settings = state.settings;
    calculator_->restore_modes(engine_angle_unit(settings.angle_unit), settings.fe_mode);
    if (state.memory.marked) calculator_->restore_memory(state.memory.value);
    keep_history_ = settings.keep_history;
    history_->show_keep_history(keep_history_);
    if (keep_history_) calculator_->restore_history(state.history);
    calculator_->restore_items(state.statistics);
    notepad_->editor().setPlainText(QString::fromStdString(state.notepad));
    if (settings.history_shown != history_visible_) toggle_history();
    if (settings.notepad_shown != note_visible_) toggle_notepad();
    kept_position_ = settings.window_position;
}

void Tfm_calc_main::settings_changed()
{
    if (keeper_) keeper_->settings_changed();
}

void Tfm_calc_main::end_of_key()
{
    if (keeper_) keeper_->end_of_key();
}

kept_settings Tfm_calc_main::window_settings() const
{
    kept_settings settings;
    settings.history_shown = history_visible_;
    settings.notepad_shown = note_visible_;
    settings.keep_history = keep_history_;
    // Where the user left it; a window never shown has no place of its own yet.
    settings.window_position = isVisible() ? std::optional<QPoint>(pos()) : kept_position_;
    return settings;
}

void Tfm_calc_main::set_keep_history(bool on)
{
    keep_history_ = on;
    history_->show_keep_history(on);
    // Off, the kept rows go at once; on, the session's rows are written again.
    if (keeper_) keeper_->keep_history(on);
}

void Tfm_calc_main::show_problems(const QString& text)
{
    if (isVisible()) {
        show_notice(text.toStdString());
    } else {
        last_notice_ = text;
        notice_on_show_ = text;
    }
}

void Tfm_calc_main::place_on_screen()
{
    QRect frame = frameGeometry();
    if (kept_position_) {
        frame.moveTopLeft(*kept_position_);
        // The middle of the title bar: where the user grabs the window to move it.
        const QPoint grip(frame.center().x(), frame.top() + 8);
        if (QGuiApplication::screenAt(grip) != nullptr) {
            move(frame.topLeft());
            return;
        }
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void Tfm_calc_main::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (isVisible()) settings_changed();
}

void Tfm_calc_main::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (notice_on_show_.isEmpty()) return;
    // Once the window is on the screen, where the notice can point at it.
    QTimer::singleShot(0, this, [this, text = notice_on_show_] { show_notice(text.toStdString()); });
    notice_on_show_.clear();
}

#include "soak_session.h"

#include "Unit_calc_main.h"
#include "cad_cal.h"
#include "soak_shrink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <sstream>
#include <stdexcept>

namespace soak {

namespace {

// Replayed events a shrink may spend; plenty for failures that need a few hundred
// events, and a bound for ones that need the whole run.
constexpr std::size_t shrink_budget = 3'000'000;

template <typename Control>
Control* control(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr) throw std::runtime_error(std::string("the window has no control ") + name);
    return found;
}

std::string text_of(const QWidget& window, const char* name)
{
    return control<QLabel>(window, name)->text().toStdString();
}

// A spot of the window where a click reaches no control: a panel's background, a
// label or the display's frame.
bool is_blank(const QWidget* target)
{
    return target == nullptr || qobject_cast<const QLabel*>(target) != nullptr ||
           qobject_cast<const QGroupBox*>(target) != nullptr || target->objectName().startsWith(QStringLiteral("pnl"));
}

// The offscreen platform warns about every message box it shows; a soak shows
// thousands. Only that warning is dropped.
QtMessageHandler previous_handler = nullptr;

void drop_size_hint_warnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QStringLiteral("This plugin does not support propagateSizeHints()")) return;
    if (previous_handler != nullptr) previous_handler(type, context, message);
}

}  // namespace

box_recorder::box_recorder()
{
    QCoreApplication::instance()->installEventFilter(this);
}

box_recorder::~box_recorder()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool box_recorder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show) return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box == nullptr) return false;
    boxes_.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
    ++total_;
    // Queued: it runs in the box's own event loop, which starts right after the show.
    QTimer::singleShot(0, box, [box] {
        if (QAbstractButton* ok = box->button(QMessageBox::Ok); ok != nullptr) {
            ok->click();
        } else {
            box->reject();
        }
    });
    return false;
}

std::vector<shown_box> box_recorder::take()
{
    std::vector<shown_box> taken;
    taken.swap(boxes_);
    return taken;
}

soak_window::soak_window() : engine_(std::make_unique<cad_cal::Engine>())
{
    static const bool filter_installed = [] {
        previous_handler = qInstallMessageHandler(drop_size_hint_warnings);
        return true;
    }();
    (void)filter_installed;
    // A panel switch of an earlier window renamed the application.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("计算器"));
    window_ = std::make_unique<Tfm_calc_main>(*engine_);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) throw std::runtime_error("the window was never exposed");
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get())) throw std::runtime_error("the window never became active");
    note_ = window_->notepad();
    auto* note = qobject_cast<QPlainTextEdit*>(note_);
    if (note == nullptr) throw std::runtime_error("the notepad is no QPlainTextEdit");
    QObject::connect(note, &QPlainTextEdit::textChanged, window_.get(), [this] { ++notepad_changes_; });
}

soak_window::~soak_window() = default;

bool soak_window::calculator_in_front() const
{
    return window_->calc_mode();
}

window_snapshot soak_window::snapshot() const
{
    const QWidget& w = *window_;
    window_snapshot s;
    s.calculator_in_front = window_->calc_mode();
    const QWidget* focus = QApplication::focusWidget();
    s.notepad_has_focus = focus != nullptr && (focus == note_ || note_->isAncestorOf(focus));

    const calc_keypad& keypad = window_->calculator_state();
    s.entry_line = text_of(w, "lb_input");
    s.input_text = keypad.input_text();
    s.open_parens = keypad.open_parens();
    s.closed_parens = keypad.closed_parens();
    s.deepest_nesting = engine_->deepest_nesting();
    s.nested_evaluations = engine_->nested_evaluations();

    const stats_keypad& stats = window_->statistics_state();
    s.stats_entry_box = control<QLineEdit>(w, "edt1")->text().toStdString();
    s.stats_entry = stats.entry();
    s.list_rows = control<QListWidget>(w, "lst1")->count();
    s.stats_items = stats.items().size();
    s.count_label = text_of(w, "lb_sta");

    s.memory_value = window_->memory().value();
    s.memory_marked = window_->memory().marked();
    s.calculator_mark = text_of(w, "lb_mem");
    s.statistics_mark = text_of(w, "lb_m_sta");
    s.notepad_changes = notepad_changes_;
    return s;
}

void soak_window::apply(const soak_event& event)
{
    switch (event.kind) {
    case event_kind::click:
    case event_kind::enter_notepad: click_control(event.control); break;
    case event_kind::type: type_key(event.typed); break;
    case event_kind::leave_notepad: click_blank_spot(); break;
    }
    // Paint and run whatever the event posted, as the event loop does between two
    // user actions.
    QCoreApplication::processEvents();
}

// Through the platform window at the control's place, as the window system delivers
// a click: Qt's own hit test picks the widget, exactly as for a user.
void soak_window::click_control(std::string_view name)
{
    auto* target = window_->findChild<QWidget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (target == nullptr) throw std::runtime_error("the window has no control " + std::string(name));
    if (!target->isVisible()) return;
    if (auto* note = qobject_cast<QPlainTextEdit*>(target); note != nullptr) target = note->viewport();
    QPoint where = target->rect().center();
    // A radio button takes clicks on its indicator and caption; the indicator is at the left.
    if (qobject_cast<QRadioButton*>(target) != nullptr) where = QPoint(6, target->height() / 2);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, target->mapTo(window_.get(), where));
}

void soak_window::type_key(char typed)
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus != nullptr ? focus : window_.get();
    if (typed == '\r') {
        QTest::keyClick(target, Qt::Key_Return);
    } else if (typed == '\b') {
        QTest::keyClick(target, Qt::Key_Backspace);
    } else {
        QTest::keyClick(target, typed);
    }
}

void soak_window::click_blank_spot()
{
    constexpr int step = 4;
    for (int y = step; y < window_->height(); y += step) {
        for (int x = step; x < window_->width(); x += step) {
            if (is_blank(window_->childAt(x, y))) {
                QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
                return;
            }
        }
    }
}

std::optional<violation> step(soak_window& window, window_snapshot& state, const soak_event& event,
                              const event_check& check)
{
    const event_effect effect = effect_of(event, state);
    window.apply(event);
    window_snapshot after = window.snapshot();
    const std::vector<shown_box> boxes = window.take_boxes();
    std::optional<violation> found = check(state, after, effect, boxes);
    state = std::move(after);
    return found;
}

std::optional<soak_failure> replay(std::span<const soak_event> events, const event_check& check)
{
    soak_window window;
    window_snapshot state = window.snapshot();
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (std::optional<violation> found = step(window, state, events[i], check)) return soak_failure{i, *found};
    }
    return std::nullopt;
}

soak_report run_soak(std::uint64_t seed, std::size_t count, const event_check& check)
{
    soak_report report;
    report.seed = seed;
    std::vector<soak_event> events;
    {
        soak_window window;
        window_snapshot state = window.snapshot();
        event_stream stream(seed);
        for (std::size_t i = 0; i < count; ++i) {
            events.push_back(stream.next(window.calculator_in_front()));
            ++report.events_run;
            if (std::optional<violation> found = step(window, state, events.back(), check)) {
                report.failure = soak_failure{i, *found};
                break;
            }
        }
        report.boxes_shown = window.boxes_shown();
    }
    if (!report.failure) return report;

    const std::string_view failed = report.failure->what.invariant;
    const auto failing_prefix = [&](const std::vector<soak_event>& candidate) -> std::size_t {
        const std::optional<soak_failure> again = replay(candidate, check);
        return again && again->what.invariant == failed ? again->index + 1 : 0;
    };
    report.shortest = shrink_sequence(std::move(events), failing_prefix, report.replays, shrink_budget);
    return report;
}

std::string describe(const soak_report& report)
{
    std::ostringstream out;
    out << "soak seed " << report.seed << ": ";
    if (!report.failure) {
        out << report.events_run << " events, every invariant held";
        return out.str();
    }
    const soak_failure& failure = *report.failure;
    out << "after event " << failure.index + 1 << " \"" << failure.what.invariant << "\" failed: " << failure.what.detail
        << "\nshortest sequence found (" << report.shortest.size() << " events, " << report.replays
        << " replays), from a fresh window:\n  " << describe(report.shortest)
        << "\nwhole run again: SOAK_SEED=" << report.seed << " SOAK_EVENTS=" << failure.index + 1;
    return out.str();
}

}  // namespace soak

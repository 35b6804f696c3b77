/*
 * Drives a live calculator main window with user events and checks invariants between them.
 * soak_window builds the engine and window, logs each notepad edit from the document's signals,
 * and turns every soak_event into real mouse and key input sent through the platform window, while
 * its box_recorder answers message boxes as they appear. step() works out the expected effect from
 * the state before the event, applies the event, takes a fresh snapshot along with the drained
 * notepad edits and boxes, and hands both snapshots to the check. replay() runs a fixed list on a
 * fresh window. run_soak() generates the list from a seed and, on a violation, shrinks it with
 * replays that must fail on the same invariant.
 */
#include "soak_session.h"

#include "Unit_calc_main.h"
#include "cad_cal.h"
#include "qt_text.h"
#include "soak_shrink.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace soak {

namespace {

// Replayed events a shrink may spend; plenty for failures that need a few hundred
// events, and a bound for ones that need the whole run.
constexpr std::size_t shrink_budget = 3'000'000;

// Finds a child by object name and type, and throws instead of returning null, so a missing
// control stops the soak with its name rather than letting a caller dereference null.
template <typename Control>
Control* control(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr) throw std::runtime_error(std::string("the window has no control ") + name);
    return found;
}

// The named QLabel's text, converted with toStdString (UTF-8).
std::string text_of(const QWidget& window, const char* name)
{
    return control<QLabel>(window, name)->text().toStdString();
}

// A spot of the window where a click reaches no control: a panel's background, a
// label or the display's frame.
bool is_blank(const QWidget* target)
{
    // A null target means the point hit the window itself with no child there. Labels, group boxes
    // and any object whose name starts with "pnl" also count as blank.
    return target == nullptr || qobject_cast<const QLabel*>(target) != nullptr ||
           qobject_cast<const QGroupBox*>(target) != nullptr || target->objectName().startsWith(QStringLiteral("pnl"));
}

// The offscreen platform warns about every message box it shows, and about every
// pop-up menu (it raises it and grabs the keyboard for it); a soak shows thousands.
// Only those warnings are dropped.
QtMessageHandler previous_handler = nullptr;

// Matches the three messages exactly by text. Every other message goes on to the handler it
// replaced, if there was one.
void drop_platform_warnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QStringLiteral("This plugin does not support propagateSizeHints()") ||
        message == QStringLiteral("This plugin does not support raise()") ||
        message == QStringLiteral("This plugin does not support grabbing the keyboard")) {
        return;
    }
    if (previous_handler != nullptr) previous_handler(type, context, message);
}

}  // namespace

box_recorder::box_recorder()
{
    // Installed on the application, so every object's events pass through it and a box is seen
    // whatever its parent. The destructor removes it again.
    QCoreApplication::instance()->installEventFilter(this);
}

box_recorder::~box_recorder()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool box_recorder::eventFilter(QObject* watched, QEvent* event)
{
    // Only Show events of QMessageBox objects are recorded. Returning false lets the box go on
    // showing as usual.
    if (event->type() != QEvent::Show) return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box == nullptr) return false;
    boxes_.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
    ++total_;
    // Queued: it runs in the box's own event loop, which starts right after the show.
    QTimer::singleShot(0, box, [box] {
        // Boxes without an Ok button are rejected instead, which closes them as cancelled.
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
    // The swap empties the list, so each take returns only the boxes shown since the previous
    // take; total_ keeps counting across takes.
    taken.swap(boxes_);
    return taken;
}

// Members are destroyed in reverse order of declaration, so window_ goes before the engine it was
// given by reference, and boxes_ goes last.
soak_window::soak_window() : engine_(std::make_unique<cad_cal::Engine>())
{
    // A function-local static runs its initializer once per process, so later windows do not wrap
    // the handler around itself.
    static const bool filter_installed = [] {
        previous_handler = qInstallMessageHandler(drop_platform_warnings);
        return true;
    }();
    (void)filter_installed;
    // A panel switch of an earlier window renamed the application.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("计算器"));
    window_ = std::make_unique<Tfm_calc_main>(*engine_);
    window_->show();
    // Later clicks and keys need a mapped, active window; each wait that times out throws.
    if (!QTest::qWaitForWindowExposed(window_.get())) throw std::runtime_error("the window was never exposed");
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get())) throw std::runtime_error("the window never became active");
    note_ = window_->notepad();
    auto* note = qobject_cast<QPlainTextEdit*>(note_);
    if (note == nullptr) throw std::runtime_error("the notepad is no QPlainTextEdit");
    // Counts textChanged signals; snapshot copies the count so a check can compare it across one
    // event.
    QObject::connect(note, &QPlainTextEdit::textChanged, window_.get(), [this] { ++notepad_changes_; });
    QTextDocument* document = note->document();
    // Each contentsChange is recorded as position, removed count and inserted text, read back from
    // the document over [position, position + added). For example, typing "7" at position 3
    // records {3, 0, "7"}. selectedText reports line breaks as U+2029, so they are turned into
    // '\n'.
    QObject::connect(document, &QTextDocument::contentsChange, window_.get(),
                     [this, document](int position, int removed, int added) {
                         QTextCursor cursor(document);
                         cursor.setPosition(position);
                         cursor.setPosition(position + added, QTextCursor::KeepAnchor);
                         QString text = cursor.selectedText();
                         text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
                         notepad_edits_.push_back({static_cast<std::size_t>(position),
                                                   static_cast<std::size_t>(removed), text.toStdString()});
                     });
    menu_ = control<QMenu>(*window_, "pm1");
    history_ = control<QTableWidget>(*window_, "sg_his");
    list_ = control<QListWidget>(*window_, "lst1");
    // Ctrl+S and the menu's save item ask for a file: the soak always cancels.
    window_->set_save_file_chooser([] { return QString(); });
    // The clipboard outlives the window: a replay starts from the same empty one.
    QGuiApplication::clipboard()->clear();
    // Drops edits made while the window was built and shown, so the first take holds only the
    // first event's edits.
    notepad_edits_.clear();
}

soak_window::~soak_window() = default;

bool soak_window::calculator_in_front() const
{
    return window_->calc_mode();
}

// list_tail copies the statistics items from list_tail_from onward. step passes the row count from
// before the event, so with 5 rows before and 7 after, the tail holds items 5 and 6.
window_snapshot soak_window::snapshot(std::size_t list_tail_from) const
{
    const QWidget& w = *window_;
    window_snapshot s;
    s.calculator_in_front = window_->calc_mode();
    const QWidget* focus = QApplication::focusWidget();
    // The notepad has focus when focus is on it or on any descendant, such as its viewport.
    s.notepad_has_focus = focus != nullptr && (focus == note_ || note_->isAncestorOf(focus));
    s.history_has_focus = focus == history_;

    const calc_keypad& keypad = window_->calculator_state();
    s.entry_line = text_of(w, "lb_input");
    s.expression_line = text_of(w, "lb_title");
    s.input_text = keypad.input_text();
    s.fe_mode = keypad.fe_mode();
    s.angle_unit = engine_->angle_unit;
    s.open_parens = keypad.open_parens();
    s.closed_parens = keypad.closed_parens();
    s.deepest_nesting = engine_->deepest_nesting();
    s.nested_evaluations = engine_->nested_evaluations();

    const stats_keypad& stats = window_->statistics_state();
    s.stats_entry_box = control<QLineEdit>(w, "edt1")->text().toStdString();
    s.stats_entry = stats.entry();
    s.list_rows = control<QListWidget>(w, "lst1")->count();
    s.stats_items = stats.items().size();
    // currentItem() is dereferenced only after currentRow() shows there is a current row.
    s.list_item_selected = list_->currentRow() >= 0 && list_->currentItem()->isSelected();
    s.list_tail_from = list_tail_from;
    for (std::size_t i = list_tail_from; i < stats.items().size(); ++i) s.list_tail.push_back(stats.items()[i]);
    s.count_label = text_of(w, "lb_sta");

    s.memory_value = window_->memory().value();
    s.memory_marked = window_->memory().marked();
    s.calculator_mark = text_of(w, "lb_mem");
    s.statistics_mark = text_of(w, "lb_m_sta");
    s.notepad_changes = notepad_changes_;
    const QTextDocument* document = qobject_cast<const QPlainTextEdit*>(note_)->document();
    // The document counts a paragraph separator after its last line.
    s.notepad_length = static_cast<std::size_t>(document->characterCount() - 1);
    // The last real character sits at characterCount() - 2. The length test keeps that index from
    // falling below 0.
    s.notepad_ends_with_line_break =
        s.notepad_length > 0 && document->characterAt(document->characterCount() - 2) == QChar::ParagraphSeparator;
    return s;
}

std::vector<notepad_edit> soak_window::take_notepad_edits()
{
    std::vector<notepad_edit> taken;
    taken.swap(notepad_edits_);
    return taken;
}

// Gathers only what effect_of needs for this event, and reads it before the event runs: the
// clipboard text for events that read it, and the history lines for events that write the tape.
event_context soak_window::context_for(const soak_event& event) const
{
    event_context context;
    if (reads_clipboard(event)) context.clipboard = QGuiApplication::clipboard()->text().toStdString();
    if (writes_tape(event)) {
        // The grid shows each history row as the tape writes it; the selected rows, or
        // all of them, in the grid's order.
        std::vector<int> rows;
        // The rows are sorted so the lines come out in grid order whatever order the selection
        // model reports them in. Rows whose column-0 cell is null are skipped, and each line ends
        // in '\n'.
        for (const QModelIndex& index : history_->selectionModel()->selectedRows()) rows.push_back(index.row());
        std::ranges::sort(rows);
        if (rows.empty()) {
            for (int row = 0; row < history_->rowCount(); ++row) rows.push_back(row);
        }
        for (const int row : rows) {
            if (const QTableWidgetItem* item = history_->item(row, 0); item != nullptr) {
                context.tape_lines += item->text().toStdString() + "\n";
            }
        }
    }
    return context;
}

void soak_window::apply(const soak_event& event)
{
    // enter_notepad is a click on the named control; leave_notepad clicks a blank spot so that
    // focus leaves the notepad.
    switch (event.kind) {
    case event_kind::click:
    case event_kind::enter_notepad: click_control(event.control); break;
    case event_kind::type: type_key(event.typed); break;
    case event_kind::leave_notepad: click_blank_spot(); break;
    case event_kind::press: press_chord(event.control); break;
    case event_kind::paste: paste_text(event.text); break;
    case event_kind::menu: choose_menu_item(event.control, event.opener); break;
    case event_kind::history_row: click_history_row(event.row); break;
    }
    // Paint and run whatever the event posted, as the event loop does between two
    // user actions.
    QCoreApplication::processEvents();
}

// Through the platform window at the control's place, as the window system delivers
// a click: Qt's own hit test picks the widget, exactly as for a user.
void soak_window::click_control(std::string_view name)
{
    // An unknown name throws, while a hidden control is skipped without any input.
    auto* target = window_->findChild<QWidget*>(to_qstring(name));
    if (target == nullptr) throw std::runtime_error("the window has no control " + std::string(name));
    if (!target->isVisible()) return;
    // A QPlainTextEdit receives mouse input on its viewport, so the click point is taken from the
    // viewport.
    if (auto* note = qobject_cast<QPlainTextEdit*>(target); note != nullptr) target = note->viewport();
    QPoint where = target->rect().center();
    // A radio button takes clicks on its indicator and caption; the indicator is at the left.
    if (qobject_cast<QRadioButton*>(target) != nullptr) where = QPoint(6, target->height() / 2);
    // mapTo turns the widget's point into window coordinates. Because the click goes to the window
    // handle, a widget covering that spot would receive it instead.
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, target->mapTo(window_.get(), where));
}

void soak_window::type_key(char typed)
{
    QWidget* focus = QApplication::focusWidget();
    // With no focus widget, the key goes to the window itself.
    QWidget* target = focus != nullptr ? focus : window_.get();
    // '\r' and '\b' become the Return and Backspace keys; any other character goes through QTest's
    // character overload.
    if (typed == '\r') {
        QTest::keyClick(target, Qt::Key_Return);
    } else if (typed == '\b') {
        QTest::keyClick(target, Qt::Key_Backspace);
    } else {
        QTest::keyClick(target, typed);
    }
}

namespace {

// Splits a QKeyCombination into the key and modifiers that QTest::keyClick takes.
void key_click(QWidget* target, QKeyCombination chord)
{
    QTest::keyClick(target, chord.key(), chord.keyboardModifiers());
}

QWidget* focus_or(QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : window;
}

}  // namespace

// To the focused widget, as the keyboard delivers it.
void soak_window::press_chord(std::string_view chord)
{
    // PortableText parses strings such as "Ctrl+M". Anything other than exactly one combination
    // throws.
    const QKeySequence sequence = QKeySequence::fromString(to_qstring(chord), QKeySequence::PortableText);
    if (sequence.count() != 1) throw std::runtime_error("no single key: " + std::string(chord));
    key_click(focus_or(window_.get()), sequence[0]);
}

void soak_window::paste_text(const std::string& text)
{
    // The text replaces whatever the clipboard held, and Ctrl+V then goes to the focused widget,
    // so that widget decides what the paste does.
    QGuiApplication::clipboard()->setText(to_qstring(text));
    key_click(focus_or(window_.get()), QKeyCombination(Qt::ControlModifier, Qt::Key_V));
}

// Opens the menu, then clicks the item where the menu shows it.
void soak_window::choose_menu_item(std::string_view item, menu_opener opener)
{
    // The menu key and Shift+F10 go to the focused widget; a right click is aimed at the entry
    // line.
    switch (opener) {
    case menu_opener::menu_key: key_click(focus_or(window_.get()), QKeyCombination(Qt::Key_Menu)); break;
    case menu_opener::shift_f10:
        key_click(focus_or(window_.get()), QKeyCombination(Qt::ShiftModifier, Qt::Key_F10));
        break;
    case menu_opener::right_click: {
        const QWidget* line = control<QLabel>(*window_, "lb_input");
        // Hidden with the calculator panel's header: there is nothing to right-click.
        if (!line->isVisible()) return;
        QTest::mouseClick(window_->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          line->mapTo(window_.get(), line->rect().center()));
        break;
    }
    }
    // Lets the menu open before its visibility is tested.
    QCoreApplication::processEvents();
    if (!menu_->isVisible()) return;  // the key went to the notepad
    // Items are found by their QAction object name and clicked at the centre of their geometry, in
    // the menu window's own coordinates.
    auto* action = menu_->findChild<QAction*>(to_qstring(item));
    if (action == nullptr) throw std::runtime_error("the pop-up menu has no item " + std::string(item));
    QTest::mouseClick(menu_->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu_->actionGeometry(action).center());
    QCoreApplication::processEvents();
    // A menu left open would take every later click and key: the session would be lost.
    if (menu_->isVisible()) throw std::runtime_error("the pop-up menu stayed open after a click on " + std::string(item));
}

// Scrolled into view as a user would, then clicked.
void soak_window::click_history_row(std::uint32_t row)
{
    // Does nothing when the grid is hidden or empty.
    if (!history_->isVisible() || history_->rowCount() == 0) return;
    // Taking the row modulo the row count turns any generated number into an existing row; for
    // example, row 17 with 5 rows picks row 2.
    QTableWidgetItem* item = history_->item(static_cast<int>(row % static_cast<std::uint32_t>(history_->rowCount())), 0);
    if (item == nullptr) return;
    history_->scrollToItem(item);
    const QRect place = history_->visualItemRect(item);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      history_->viewport()->mapTo(window_.get(), place.center()));
}

void soak_window::click_blank_spot()
{
    // Scans every 4 pixels, row by row from the top left, and clicks the first blank point it
    // meets; if it finds none, there is no click.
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

namespace {

// Tallies effects for the summary. Each counter rises only when the expected effect and an
// observed change agree, e.g. a paste counts as taken only if input_text changed.
void count(soak_tally& tally, const soak_event& event, const event_effect& effect, const window_snapshot& before,
           const window_snapshot& after)
{
    const bool memory_changed = before.memory_value != after.memory_value || before.memory_marked != after.memory_marked;
    if (event.kind == event_kind::press && effect.memory_key && memory_changed) ++tally.memory_changes_by_shortcut;
    if (event.kind == event_kind::paste && before.calculator_in_front && !effect.typed_into_notepad &&
        after.input_text != before.input_text) {
        ++tally.calculator_pastes_taken;
    }
    // Adds the growth in rows: going from 3 rows to 6 adds 3.
    if (effect.pastes_numbers && after.list_rows > before.list_rows) {
        tally.items_pasted += static_cast<std::uint64_t>(after.list_rows - before.list_rows);
    }
    if (effect.removes_selected_item && after.list_rows < before.list_rows) ++tally.items_deleted;
    if (effect.tape && !after.notepad_edits.empty()) ++tally.tapes_written;
    if (event.kind == event_kind::paste && effect.typed_into_notepad && !after.notepad_edits.empty()) {
        ++tally.pastes_into_the_notepad;
    }
}

}  // namespace

std::optional<violation> step(soak_window& window, window_snapshot& state, const soak_event& event,
                              const event_check& check, soak_tally* tally)
{
    // The effect is computed before apply, because the event itself can change the clipboard and
    // history that context_for reads.
    const event_effect effect = effect_of(event, state, window.context_for(event));
    window.apply(event);
    // The row count before the event makes list_tail hold just the items this event added.
    window_snapshot after = window.snapshot(static_cast<std::size_t>(state.list_rows));
    after.notepad_edits = window.take_notepad_edits();
    const std::vector<shown_box> boxes = window.take_boxes();
    // The check runs before state is replaced, so it sees both snapshots; the tally is counted
    // only when one is passed.
    std::optional<violation> found = check(state, after, effect, boxes);
    if (tally != nullptr) count(*tally, event, effect, state, after);
    state = std::move(after);
    return found;
}

std::optional<soak_failure> replay(std::span<const soak_event> events, const event_check& check)
{
    soak_window window;
    // Each replay builds a fresh window, so a failure's index is a position in events counted from
    // a clean start.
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
        // The window lives only in this block, so it is destroyed before the shrink's replays
        // build windows of their own.
        soak_window window;
        window_snapshot state = window.snapshot();
        event_stream stream(seed);
        for (std::size_t i = 0; i < count; ++i) {
            // The next event depends on which panel is in front, so events are generated in step
            // with the window and stored for replay.
            events.push_back(stream.next(window.calculator_in_front()));
            ++report.events_run;
            if (std::optional<violation> found = step(window, state, events.back(), check, &report.tally)) {
                report.failure = soak_failure{i, *found};
                break;
            }
        }
        report.boxes_shown = window.boxes_shown();
    }
    if (!report.failure) return report;

    const std::string_view failed = report.failure->what.invariant;
    // Returns the length of the failing prefix, including the failing event, when the replay fails
    // on the same invariant, and 0 otherwise. A failure at index 41 gives 42.
    const auto failing_prefix = [&](const std::vector<soak_event>& candidate) -> std::size_t {
        const std::optional<soak_failure> again = replay(candidate, check);
        return again && again->what.invariant == failed ? again->index + 1 : 0;
    };
    // The events are moved into shrink_sequence, which also receives the replay counter and the
    // budget; its result becomes the shortest sequence.
    report.shortest = shrink_sequence(std::move(events), failing_prefix, report.replays, shrink_budget);
    return report;
}

std::string describe(const soak_report& report)
{
    std::ostringstream out;
    out << "soak seed " << report.seed << ": ";
    if (!report.failure) {
        const soak_tally& t = report.tally;
        out << report.events_run << " events, every invariant held (" << t.memory_changes_by_shortcut
            << " memory changes by shortcut, " << t.calculator_pastes_taken << " calculator pastes taken, "
            << t.items_pasted << " items pasted, " << t.items_deleted << " deleted, " << t.tapes_written
            << " tapes written, " << t.pastes_into_the_notepad << " pastes into the notepad)";
        return out.str();
    }
    const soak_failure& failure = *report.failure;
    // index + 1 makes the event number 1-based, and SOAK_EVENTS=index+1 reruns the stream through
    // exactly the failing event.
    out << "after event " << failure.index + 1 << " \"" << failure.what.invariant << "\" failed: " << failure.what.detail
        << "\nshortest sequence found (" << report.shortest.size() << " events, " << report.replays
        << " replays), from a fresh window:\n  " << describe(report.shortest)
        << "\nwhole run again: SOAK_SEED=" << report.seed << " SOAK_EVENTS=" << failure.index + 1;
    return out.str();
}

}  // namespace soak

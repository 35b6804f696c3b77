// The soak's window: a fresh engine and main window shown on the offscreen platform,
// the recorder that answers every message box at once, the snapshot of what the
// window shows, and what an event's effect depends on beyond it.

#include "soak/soak_session.h"

#include "cad_cal.h"
#include "controls/window_fonts.h"
#include "soak/soak_window_controls.h"
#include "state_places.h"
#include "Unit_calc_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QListView>
#include <QModelIndex>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace soak {

namespace {

std::string text_of(const QWidget& window, const char* name)
{
    return control<QLabel>(window, name)->text().toStdString();
}

// The offscreen platform warns about every message box it shows, and about every
// pop-up menu (it raises it and grabs the keyboard for it); a soak shows thousands.
// Only those warnings are dropped.
QtMessageHandler previous_handler = nullptr;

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

soak_window::soak_window()
{
    static const bool filter_installed = [] {
        previous_handler = qInstallMessageHandler(drop_platform_warnings);
        return true;
    }();
    (void)filter_installed;
    if (!kept_folder_.isValid()) throw std::runtime_error("no temporary folder for the kept state");
    // The clipboard outlives the window: a replay starts from the same empty one.
    QGuiApplication::clipboard()->clear();
    open_window();
}

// A new engine and window on what the soak's folder keeps, shown and active, the
// notepad's changes watched from here on (the text it starts with is no edit).
void soak_window::open_window()
{
    engine_ = std::make_unique<cad_cal::Engine>();
    // A panel switch of an earlier window renamed the application.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("计算器"));
    // The design's families, left to Qt's matching, as in the other window tests.
    window_ = std::make_unique<Tfm_calc_main>(*engine_, window_fonts{});
    // Written when the window closes; the writer's timer never comes round in a soak,
    // where a file per event would cost more than the events.
    window_->keep_state(state_places{kept_folder_.filePath(QStringLiteral("config")),
                                     kept_folder_.filePath(QStringLiteral("data"))},
                        std::chrono::hours(24));
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) throw std::runtime_error("the window was never exposed");
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get())) throw std::runtime_error("the window never became active");
    note_ = window_->notepad();
    auto* note = qobject_cast<QPlainTextEdit*>(note_);
    if (note == nullptr) throw std::runtime_error("the notepad is no QPlainTextEdit");
    QObject::connect(note, &QPlainTextEdit::textChanged, window_.get(), [this] { ++notepad_changes_; });
    QTextDocument* document = note->document();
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
    list_ = control<QListView>(*window_, "lst1");
    if (list_->model() == nullptr) throw std::runtime_error("lst1 shows no model");
    // Ctrl+S and the menu's save item ask for a file: the soak always cancels.
    window_->set_save_file_chooser([] { return QString(); });
    notepad_edits_.clear();
}

// Closed as the user closes it (which writes what changed), then started again.
void soak_window::restart_program()
{
    restart_record record;
    record.closed = kept();
    window_->close();
    window_.reset();
    open_window();
    record.started = kept();
    restart_ = std::move(record);
}

std::optional<restart_record> soak_window::take_restart()
{
    std::optional<restart_record> taken;
    taken.swap(restart_);
    return taken;
}

kept_view soak_window::kept() const
{
    kept_view view;
    const calc_keypad& keypad = window_->calculator_state();
    view.angle_unit = keypad.angle_unit();
    view.fe_mode = keypad.fe_mode();
    // Shown by the layout, even while the statistics panel covers the grid.
    view.history_shown = !history_->isHidden();
    view.notepad_shown = !note_->isHidden();
    view.keeps_history = window_->keeps_history();
    view.memory_value = window_->memory().value();
    view.memory_marked = window_->memory().marked();
    for (int row = 0; row < history_->rowCount(); ++row) {
        if (const QTableWidgetItem* item = history_->item(row, 0); item != nullptr) {
            view.history_lines.push_back(item->text().toStdString());
        }
    }
    const QAbstractItemModel& rows = *list_->model();
    for (int row = 0; row < rows.rowCount(); ++row) {
        view.list_items.push_back(rows.index(row, 0).data().toString().toStdString());
    }
    view.notepad_text = qobject_cast<const QPlainTextEdit*>(note_)->toPlainText().toStdString();
    return view;
}

soak_window::~soak_window() = default;

bool soak_window::calculator_in_front() const
{
    return window_->calc_mode();
}

window_snapshot soak_window::snapshot(std::size_t list_tail_from) const
{
    const QWidget& w = *window_;
    window_snapshot s;
    s.calculator_in_front = window_->calc_mode();
    const QWidget* focus = QApplication::focusWidget();
    s.notepad_has_focus = focus != nullptr && (focus == note_ || note_->isAncestorOf(focus));
    s.history_has_focus = focus == history_;

    const calc_keypad& keypad = window_->calculator_state();
    s.entry_line = text_of(w, "lb_input");
    s.expression_line = text_of(w, "lb_title");
    s.input_text = keypad.input_text();
    s.entry_value = keypad.entry_value();
    s.fe_mode = keypad.fe_mode();
    s.angle_unit = engine_->angle_unit;
    s.open_parens = keypad.open_parens();
    s.closed_parens = keypad.closed_parens();
    s.deepest_nesting = engine_->deepest_nesting();
    s.nested_evaluations = engine_->nested_evaluations();

    const stats_keypad& stats = window_->statistics_state();
    s.stats_entry_box = control<QLineEdit>(w, "edt1")->text().toStdString();
    s.stats_entry = stats.entry();
    // The list as the view shows it, through its model.
    const QAbstractItemModel& rows = *list_->model();
    s.list_rows = rows.rowCount();
    s.stats_items = stats.items().size();
    const QModelIndex current = list_->currentIndex();
    s.list_item_selected = current.isValid() && list_->selectionModel()->isSelected(current);
    s.list_tail_from = list_tail_from;
    for (int row = static_cast<int>(list_tail_from); row < s.list_rows; ++row) {
        s.list_tail.push_back(rows.index(row, 0).data().toString().toStdString());
    }
    s.count_label = text_of(w, "lb_sta");
    if (s.list_rows > 0) s.last_list_item = rows.index(s.list_rows - 1, 0).data().toString().toStdString();
    s.inv_mode = keypad.inv_mode();
    s.history_rows = history_->rowCount();
    if (s.history_rows > 0) {
        if (const QTableWidgetItem* item = history_->item(s.history_rows - 1, 0); item != nullptr) {
            s.last_history_row = item->text().toStdString();
        }
    }

    s.memory_value = window_->memory().value();
    s.memory_marked = window_->memory().marked();
    s.calculator_mark = text_of(w, "lb_mem");
    s.statistics_mark = text_of(w, "lb_m_sta");
    s.notepad_changes = notepad_changes_;
    const QTextDocument* document = qobject_cast<const QPlainTextEdit*>(note_)->document();
    // The document counts a paragraph separator after its last line.
    s.notepad_length = static_cast<std::size_t>(document->characterCount() - 1);
    s.notepad_ends_with_line_break =
        s.notepad_length > 0 && document->characterAt(document->characterCount() - 2) == QChar::ParagraphSeparator;
    const QWidget* notice = window_->findChild<QWidget*>(QStringLiteral("lb_notice"));
    s.notice_shown = notice != nullptr && notice->isVisible();
    if (s.notice_shown) s.notice_text = window_->last_notice().toStdString();
    if (s.notice_shown) {
        const QRect area(notice->mapTo(window_.get(), QPoint(0, 0)), notice->size());
        for (const QAbstractButton* key : window_->findChildren<QAbstractButton*>()) {
            if (key->isVisible() && area.intersects(QRect(key->mapTo(window_.get(), QPoint(0, 0)), key->size()))) {
                s.keys_under_notice += key->objectName().toStdString() + " ";
            }
        }
    }
    return s;
}

std::vector<notepad_edit> soak_window::take_notepad_edits()
{
    std::vector<notepad_edit> taken;
    taken.swap(notepad_edits_);
    return taken;
}

event_context soak_window::context_for(const soak_event& event) const
{
    event_context context;
    context.can_undo = window_->can_undo();
    context.can_redo = window_->can_redo();
    if (reads_clipboard(event)) context.clipboard = QGuiApplication::clipboard()->text().toStdString();
    if (writes_tape(event)) {
        // The grid shows each history row as the tape writes it; the selected rows, or
        // all of them, in the grid's order.
        std::vector<int> rows;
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

}  // namespace soak

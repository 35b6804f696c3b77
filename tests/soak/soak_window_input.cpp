// The soak's events performed on its window as a user performs them: clicks through
// the platform window at a control's place, keys to the focused widget, pastes through
// the clipboard, pop-up menu items clicked where the menu shows them.

#include "soak/soak_session.h"

#include "qt_text.h"

#include "soak/soak_window_controls.h"
#include "Unit_calc_main.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <stdexcept>

namespace soak {

namespace {

// A spot of the window where a click reaches no control: a panel's background, a
// label or the display's frame.
bool is_blank(const QWidget* target)
{
    return target == nullptr || qobject_cast<const QLabel*>(target) != nullptr ||
           qobject_cast<const QGroupBox*>(target) != nullptr || target->objectName().startsWith(QStringLiteral("pnl"));
}

}  // namespace

void soak_window::apply(const soak_event& event)
{
    switch (event.kind) {
    case event_kind::click:
    case event_kind::enter_notepad: click_control(event.control); break;
    case event_kind::type: type_key(event.typed); break;
    case event_kind::leave_notepad: click_blank_spot(); break;
    case event_kind::press: press_chord(event.control); break;
    case event_kind::paste: paste_text(event.text); break;
    case event_kind::menu: choose_menu_item(event.control, event.opener); break;
    case event_kind::history_row: click_history_row(event.row); break;
    case event_kind::restart: restart_program(); break;
    }
    // Paint and run whatever the event posted, as the event loop does between two
    // user actions.
    QCoreApplication::processEvents();
}

// Through the platform window at the control's place, as the window system delivers
// a click: Qt's own hit test picks the widget, exactly as for a user.
void soak_window::click_control(std::string_view name)
{
    auto* target = window_->findChild<QWidget*>(to_qstring(name));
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

namespace {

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
    const QKeySequence sequence = QKeySequence::fromString(to_qstring(chord), QKeySequence::PortableText);
    if (sequence.count() != 1) throw std::runtime_error("no single key: " + std::string(chord));
    key_click(focus_or(window_.get()), sequence[0]);
}

void soak_window::paste_text(const std::string& text)
{
    QGuiApplication::clipboard()->setText(to_qstring(text));
    key_click(focus_or(window_.get()), QKeyCombination(Qt::ControlModifier, Qt::Key_V));
}

// Opens the menu, then clicks the item where the menu shows it.
void soak_window::choose_menu_item(std::string_view item, menu_opener opener)
{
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
    QCoreApplication::processEvents();
    if (!menu_->isVisible()) return;  // the key went to the notepad
    auto* action = menu_->findChild<QAction*>(to_qstring(item));
    if (action == nullptr) throw std::runtime_error("the pop-up menu has no item " + std::string(item));
    // A grey item (nothing to undo) takes no click: the user closes the menu instead.
    if (!action->isEnabled()) {
        key_click(menu_, QKeyCombination(Qt::Key_Escape));
        QCoreApplication::processEvents();
        if (menu_->isVisible()) throw std::runtime_error("Esc left the pop-up menu open");
        return;
    }
    QTest::mouseClick(menu_->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu_->actionGeometry(action).center());
    QCoreApplication::processEvents();
    // A menu left open would take every later click and key: the session would be lost.
    if (menu_->isVisible()) throw std::runtime_error("the pop-up menu stayed open after a click on " + std::string(item));
}

// Scrolled into view as a user would, then clicked.
void soak_window::click_history_row(std::uint32_t row)
{
    if (!history_->isVisible() || history_->rowCount() == 0) return;
    QTableWidgetItem* item = history_->item(static_cast<int>(row % static_cast<std::uint32_t>(history_->rowCount())), 0);
    if (item == nullptr) return;
    history_->scrollToItem(item);
    const QRect place = history_->visualItemRect(item);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      history_->viewport()->mapTo(window_.get(), place.center()));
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

}  // namespace soak

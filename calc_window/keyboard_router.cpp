#include "keyboard_router.h"

#include "Unit_calc_main.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

keyboard_router::keyboard_router(Tfm_calc_main& window) : QObject(&window), window_(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

keyboard_router::~keyboard_router()
{
    if (QCoreApplication* application = QCoreApplication::instance(); application != nullptr) {
        application->removeEventFilter(this);
    }
}

// The main window's platform window, the window itself or a widget inside it; a box
// the window opened has a window of its own and keeps its keys.
bool keyboard_router::is_in_window(const QObject* watched) const
{
    if (watched->isWidgetType()) {
        const auto* widget = static_cast<const QWidget*>(watched);
        return widget == &window_ || window_.isAncestorOf(widget);
    }
    const QWindow* platform_window = window_.windowHandle();
    return platform_window != nullptr && watched == platform_window;
}

bool keyboard_router::notepad_has_focus() const
{
    const QWidget* notepad = window_.notepad();
    const QWidget* focus = QApplication::focusWidget();
    return notepad != nullptr && focus != nullptr && (focus == notepad || notepad->isAncestorOf(focus));
}

// Return and the keypad's Enter act as carriage return, whatever text they carry.
char keyboard_router::typed_character(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return '\r';
    const QString text = key.text();
    if (text.size() != 1 || text.front().unicode() > 0x7F) return '\0';
    return static_cast<char>(text.front().unicode());
}

bool keyboard_router::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !is_in_window(watched) || notepad_has_focus()) return false;
    const char typed = typed_character(*static_cast<const QKeyEvent*>(event));
    return typed != '\0' && window_.press_typed_key(typed);
}

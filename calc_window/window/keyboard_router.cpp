#include "window/keyboard_router.h"

#include "Unit_calc_main.h"

#include <QCoreApplication>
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

bool keyboard_router::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !is_in_window(watched)) return false;
    return window_.handle_key_press(*static_cast<const QKeyEvent*>(event));
}

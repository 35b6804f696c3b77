// Start-up: the engine exists before any window; then the application, its identity,
// icon and fonts; then the one main window, whose creation ends by putting the
// floating-point unit in the state the engine relies on. The program runs until that
// window is closed and writes nothing.

#include "Unit_calc_main.h"
#include "application_setup.h"
#include "cad_cal.h"
#include "floating_point.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

int main(int argc, char* argv[])
{
    cad_cal::Engine engine;

    prepare_application();
    QApplication application(argc, argv);
    // Before the window: its controls resolve their fonts as they are built.
    set_up_application();

    Tfm_calc_main window(engine);
    // Last step of the window's creation, before any key can be pressed. Qt's start-up
    // above may have left flags or its own settings behind; nothing after this traps.
    set_floating_point_environment();

    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
        // Centred on the desktop when first shown.
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    return QApplication::exec();
}
